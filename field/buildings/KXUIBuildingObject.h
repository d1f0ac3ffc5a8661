#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UIDragDropItem.h"
#include "field/buildings/BuildingPicture.h"

namespace engine {
class Node;
}
namespace engine::ui {
class BoxCollider;
class TweenPosition;
class TweenScale;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine::ui

namespace kx {

class KXUIWidgetDepthController;

// The building on one land cell, or its empty slot. A building on an owned land can be carried and put
// down anywhere on the map; the nearest owned land decides whether the server is asked to move, swap or
// merge, and a refused drop flies back to where it was picked up.
class KXUIBuildingObject : public engine::Cloneable<KXUIBuildingObject, engine::ui::UIDragDropItem> {
public:
    static constexpr float kReturnSeconds = 0.2f;
    static constexpr float kFlySeconds = 0.25f;
    static constexpr float kGoldFlySeconds = 0.25f;
    static constexpr int kDragDepthBoost = 1000;
    static constexpr const char* kMoveLockName = "BuildingMove";
    static constexpr const char* kTutorialFocusName = "TutorialBuildingFocus";

    // Parts, set by Build.
    engine::Node* m_TransferRoot = nullptr;
    engine::Node* m_BuildingRootGroup = nullptr;
    engine::ui::BoxCollider* m_DragCollider = nullptr;
    engine::ui::UIWidget* m_DragColliderWidget = nullptr;
    engine::ui::UISprite* m_DragTargetSprite = nullptr;
    engine::ui::UISprite* m_BuildingIndicatorSprite = nullptr;
    engine::Node* m_BlockObjectParent = nullptr;
    engine::Node* m_BlockScale = nullptr;
    engine::ui::TweenScale* m_twScale = nullptr;
    engine::ui::TweenPosition* m_twPos = nullptr;
    // The picture and its gold-ready and gold-full badges.
    BuildingPicture m_Picture;
    engine::Node* m_GoldGetGroup = nullptr;
    engine::Node* m_GoldMaxGroup = nullptr;
    // Shifts every widget of the object from its own depth: to the land's depth, and over the field
    // while the building is carried.
    KXUIWidgetDepthController* m_DepthController = nullptr;

    // A building slot of `landSize` units under the parent.
    static KXUIBuildingObject* Build(engine::Node& parent, int landSize);
    // Every live building object, in creation order.
    static const std::vector<KXUIBuildingObject*>& Registry();

    bool IsOwn() const { return isOwn_; }
    int32_t LandID() const { return landId_; }
    uint32_t BuildingID() const { return buildingId_; }
    int64_t MakeGoldStartTimeSec() const { return makeGoldStartTimeSec_; }
    bool IsDragging() const { return dragging_; }
    int GetBaseDepth() const { return baseDepth_; }
    // Empty while the object carries no tutorial focus object.
    const std::string& GetTutorialFocusName() const;

    bool Set(bool isOwn, int32_t landId, uint32_t buildingId, int64_t makeGoldStartTimeSec);
    void UpdateUI();
    void Initialize();
    void ResetPos();
    void SetActive(bool active);
    void SetActiveRoot(bool active);
    void SetDepth(int depth);
    void SetScale(float scale);
    void ResetScale() { SetScale(1); }
    void PlayScaleTween(float from, float to);
    void MoveToDragStartTransform();
    void BackToParentWorldMoveTween(engine::Vec3 worldPosition);
    void SetWidgetScale(float scale, int size);
    // Lets a tutorial step point at this building by that name.
    void SetTutorialFocusName(const std::string& name);
    void SetActiveGoldGetUIGroup(bool active);
    void SetActiveGoldMaxUIGroup(bool active);
    void ActiveDragTargetSprite();
    void DeactiveDragTargetSprite();
    void ActiveBuildingIndicatorSprite();
    void DeactiveBuildingIndicatorSprite();
    engine::Vec3 GetLocalPosition() const;
    engine::Vec3 GetTransferWorldPosition() const;
    engine::Vec3 GetBuildingUIWorldPos() const;
    engine::Vec3 GetGoldGetUIWorldPos() const;
    engine::Vec3 GetMainIconLocalTopPos() const;
    static KXUIBuildingObject* PickUIObject(engine::Vec3 worldPosition);
    // The drop decision onto a target land; false when the drop is refused here.
    bool SwipeBlock(KXUIBuildingObject* target);
    // The nearest owned land to the carried picture (this object's own cell included); none without any.
    KXUIBuildingObject* FindNearestOwnedLand() const;
    // A tap on the cell: the land decides what it means.
    void SetTapHandler(std::function<void()> handler) { tapHandler_ = std::move(handler); }

    void Awake() override;
    void OnDestroy() override;
    void OnClick() override;
    void OnDragStart() override;
    void OnDragEnd() override;

protected:
    void OnDragDropStart() override;
    void OnDragDropMove(engine::ui::Vec2 delta) override;
    void OnDragDropRelease(engine::Node* surface) override;

private:
    void ShiftPictureDepth(int depth);
    void PlayPositionTween(bool worldSpace, engine::Vec3 from, engine::Vec3 to, float seconds);
    engine::Vec3 CellOriginWorld() const;
    static void SetAllDragColliders(bool enabled);

    bool isOwn_ = false;
    int32_t landId_ = 0;
    uint32_t buildingId_ = 0;
    int64_t makeGoldStartTimeSec_ = 0;
    int baseDepth_ = 0;
    bool dragging_ = false;
    engine::Vec3 dragStartPosition_{};
    float dragStartScale_ = 1;
    std::function<void()> tapHandler_;
};

}  // namespace kx
