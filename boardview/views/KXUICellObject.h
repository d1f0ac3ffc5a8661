/*
 * Declares the view of a single board cell, which combines what is drawn with a small record of
 * cell data that the board writes and reads back. The drawing side goes through the sprite and the
 * type object list, while kind, hit points, moving walk and fall direction are plain values whose
 * setters redraw nothing. Whoever changes a value therefore also has to update the picture. Links
 * to neighbouring cells are stored as board points, not pointers, so they hold no other cell
 * alive.
 */
#pragma once

#include <string>

#include "board/kinds/BoardPoint.h"
#include "board/kinds/CellLayoutKinds.h"
#include "boardview/views/CellTypeObjectList.h"
#include "boardview/views/KXUICellTypeObject.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UISprite.h"

namespace kx {

// One board cell: its background sprite, the cell-type objects of the cell (at most one per kind) and
// the cell's moving-walk data for the moving-walk presentation. The board view decides what it shows.
class KXUICellObject final : public engine::Cloneable<KXUICellObject> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UICellObject";
    enum class CellKind { None };

    engine::Ref<engine::ui::UISprite> m_Sprite;
    // May be empty, in which case type objects are attached to the cell's own node.
    engine::Ref<engine::Node> m_CellTypeObjectParent;

    static KXUICellObject* Create();
    bool Initialize(const std::string& atlasPath, const std::string& spriteName);
    void Clear();

    KXUICellTypeObject* ShowCellTypeObjectType(CellTypeObjectType kind);
    void HideCellTypeObjectType(CellTypeObjectType kind);
    bool IsShowCellTypeObjectType(CellTypeObjectType kind) const;
    template <class T>
    T* GetCellTypeObject(CellTypeObjectType kind) const {
        // The result is null both when the list finds no object of this kind and when the one it
        // finds is not a T, so callers test it before use.
        return dynamic_cast<T*>(typeObjects_.Find(kind));
    }
    void SetActiveHighDepth(bool on);
    void ReturnParentAll();

    void SetActive(bool active);
    void SetActiveSprite(bool on);
    void SetSpriteColor(engine::ui::Color colour);
    void SetParent(engine::Node* parent);
    void SetLocalPosition(engine::Vec3 position);

    void InitMovingWalkType(MovingWalkType type, MovingWalkFarType end, BoardPoint previous, BoardPoint next);
    void SetFulldownDirType(FulldownDirType type) { fulldownDir_ = type; }
    // Takes the next point first, while InitMovingWalkType takes the previous one first. Both
    // arguments have the same type, so the compiler does not notice a swap.
    void SetFulldownCoordInfo(BoardPoint next, BoardPoint previous) {
        nextFulldown_ = next;
        prevFulldown_ = previous;
    }
    void SetCellInfo(CellKind kind, int hp) {
        cellKind_ = kind;
        cellHp_ = hp;
    }
    // Has no lower limit: from 1 it goes to 0, and from 0 to -1. The caller decides when the cell
    // is used up.
    void DecCellHP() { --cellHp_; }
    void StartTweenPosition(const engine::ui::AnimationCurve& curve, engine::Vec3 from, engine::Vec3 to,
                            float duration);
    void StopTweenPosition();

    // Initialize resets this to false. Setting it does not show or hide anything; SetActive and
    // SetActiveSprite do that.
    bool IsShow = false;
    CellKind GetCellType() const { return cellKind_; }
    int GetCellHP() const { return cellHp_; }
    MovingWalkType GetMovingWalkType() const { return movingWalk_; }
    MovingWalkFarType GetMovingWalkFarTypeStart() const { return MovingWalkFarType::None; }
    MovingWalkFarType GetMovingWalkFarTypeEnd() const { return movingWalkEnd_; }
    BoardPoint GetPrevMovingWalkCoord() const { return prevMovingWalk_; }
    BoardPoint GetNextMovingWalkCoord() const { return nextMovingWalk_; }
    FulldownDirType GetFulldownDirType() const { return fulldownDir_; }
    BoardPoint GetPrevFulldownCoord() const { return prevFulldown_; }
    BoardPoint GetNextFulldownCoord() const { return nextFulldown_; }
    int GetTypeObjectCount() const;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    CellTypeObjectList<KXUICellTypeObject, CellTypeObjectType> typeObjects_;
    // Empty until the first StartTweenPosition, so code that stops the tween has to allow for
    // null.
    engine::Ref<engine::ui::TweenPosition> positionTween_;
    CellKind cellKind_ = CellKind::None;
    int cellHp_ = 0;
    // Initialize leaves the moving-walk values alone, so they last until the next
    // InitMovingWalkType.
    MovingWalkType movingWalk_ = MovingWalkType::None;
    MovingWalkFarType movingWalkEnd_ = MovingWalkFarType::None;
    // BoardPoint::None() stands for no neighbour and is the value until a setter supplies a point.
    BoardPoint prevMovingWalk_ = BoardPoint::None();
    BoardPoint nextMovingWalk_ = BoardPoint::None();
    FulldownDirType fulldownDir_ = FulldownDirType::Top;
    BoardPoint prevFulldown_ = BoardPoint::None();
    BoardPoint nextFulldown_ = BoardPoint::None();
};

}  // namespace kx
