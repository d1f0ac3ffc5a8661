/*
 * Declares one block's view as the front through which the board drives it. Calls on IBlockView
 * either go straight to a UIBlockObjectSet, which handles the drawn parts by kind, or act on the
 * view's own nodes, tweens and collider. A view is obtained from CreateAndActive, told its block
 * through SetInfo and handed back with EnqueueCache. Bounces and virtual nudges are started by one
 * call and shown by later update calls, so they depend on state the view keeps in between.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "boardview/actors/IBlockView.h"
#include "boardview/views/BlockVirtualTweens.h"
#include "boardview/views/UIBlockObjectSet.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace kx {

// The view of one block on the board: stacked nodes through which the block is placed, nudged, bounced,
// scaled and faded, the drag collider that turns touches into swap requests, and the block objects that
// draw it. Views are pooled (UIBlockPool) and lent to block actors while their block is on screen.
class KXUIBlock final : public engine::Cloneable<KXUIBlock>, public IBlockView {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/Block/UIBlockObject";
    static constexpr engine::Vec3 kHiddenPosition{3000, 3000, 0};
    static constexpr int kColliderSize = 78;
    static constexpr int kColliderDepth = 21;

    // Movements have separate nodes so that they add up instead of overwriting each other: 10
    // units on one node and 5 on an unscaled node below it show the block 15 units away. An effect
    // can then be reset on its own node without losing the block's place.
    engine::Ref<engine::Node> m_RootObject;
    engine::Ref<engine::Node> m_BlockObjectRootTransform;
    engine::Ref<engine::Node> m_VisibleTransform;
    engine::Ref<engine::Node> m_TransferRoot;
    engine::Ref<engine::Node> m_ReserveSwapTransferRoot;
    engine::Ref<engine::ui::TweenPosition> m_twReserveSwapTransferRoot;
    engine::Ref<engine::Node> m_BlockObjectParent;
    engine::Ref<engine::Node> m_BounceParent;
    engine::Ref<engine::Node> m_BounceParentHeightScale;
    engine::Ref<engine::ui::TweenPosition> m_twBounceParentVirtualHeightScalePos;
    engine::Ref<engine::ui::TweenPosition> m_twBounceParentVirtualPos;
    engine::Ref<engine::ui::TweenScale> m_twBounceParentVirtualScale;
    engine::Ref<engine::ui::Animation> m_FakeBounceAnimHeightScale;
    engine::Ref<engine::Node> m_FakeBounceAnimHeightScaleTransform;
    engine::Ref<engine::ui::Animation> m_FakeBounceAnim;
    engine::Ref<engine::Node> m_FakeBounceAnimTransform;
    engine::Ref<engine::Node> m_VirtualPositionTransform;
    engine::Ref<engine::Node> m_BounceParentVirtualHeightScalePosTransform;
    engine::Ref<engine::Node> m_BounceParentVirtualPosAndScaleTransform;
    engine::Ref<engine::ui::BoxCollider> m_DragCollider;
    engine::Ref<engine::ui::UIWidget> m_DragColliderWidget;
    engine::Ref<engine::ui::TweenAlpha> m_twAlpha;
    engine::Ref<engine::Node> m_BounceGroup;
    engine::Ref<engine::ui::TweenScale> m_twScale;

    // A pooled view, active, else a new one; none when the template is missing.
    static KXUIBlock* CreateAndActive();
    static KXUIBlock* CreateInstance();
    // Counterpart of CreateAndActive. The caller must drop its pointer afterwards, since the pool
    // may lend the same view to another block.
    void EnqueueCache();

    // IBlockView.
    void SetInfo(std::uint32_t blockId, IngameInputSelection* inputSelection) override;
    void SetParent(engine::Node* parent) override;
    void SetActive(bool active) override;
    void SetVisible(bool visible) override;
    void Clear() override;
    void DeactiveBlockObjectAll() override { objects_.HideAll(); }
    void ResetInfo() override;
    // Grey state is kept by the block objects, not here. KXUIBlockObject's ResetInfo and
    // Initialzie both end grey mode, so grey must be switched on after a reset, not before it.
    void ActiveGrayMode() override { objects_.ActiveGrayModes(); }
    void DeactiveGrayMode() override { objects_.DeactiveGrayModes(); }
    void SetColliderEnable(bool enabled) override;
    // Hides objects and does not destroy them, so their kinds can be shown again later;
    // DestroyBlockObjectAll is the call that destroys.
    void ClearBlockObjectExcludeTypeInRange(BlockObjectType keep, BlockObjectType first,
                                            BlockObjectType end) override {
        objects_.HideKindsInRange(keep, first, end);
    }
    void ShowBlockObjectType(BlockObjectType kind, bool create) override {
        objects_.ShowObject(kind, create);
    }
    void SetNormalBlockInfo(BlockType type) override;
    void PlayObjectScaleTween(BlockObjectType kind) override;
    void StopObjectScaleTween(BlockObjectType kind) override;
    void SetObjectHp(BlockObjectType kind, int hp, VezidErereBlockType level) override;
    void SetObjectValue(BlockObjectType kind, int value) override;
    bool GetActiveRootObject() const override;
    void PlayBlockObjectAnimation(BlockObjectType kind, BlockAnimationType animation, float speed,
                                  bool stopFirst) override {
        objects_.PlayAnimation(kind, animation, speed, stopFirst);
    }
    // No speed is passed, so the length cannot allow for one. A clip of 1.2 seconds played at
    // speed 2 is over after 0.6 seconds, and a caller that waits for its end must do that division
    // itself.
    float GetObjectAnimationLength(BlockObjectType kind, BlockAnimationType animation) const override {
        return objects_.GetAnimationLength(kind, animation);
    }
    void PlayBlockObjectAnimationAll(BlockAnimationType animation, float speed, bool stopFirst) override {
        objects_.PlayAnimationAll(animation, speed, stopFirst);
    }
    float GetBlockObjectAnimationLength(BlockAnimationType animation) const override {
        return objects_.GetAnimationLength(animation);
    }
    void StopAnimation() override;
    void ResetBlockObjectAnimInfo() override { objects_.ResetAnimInfos(); }
    void PlayAlphaShowDirect(float duration, const engine::ui::AnimationCurve& curve) override;
    // The offset is flat: (4, -6) comes back as (4, -6, 0), so adding it to a position leaves the
    // depth along z as it was.
    engine::Vec3 GetOffsetPos() const override { return {offset_.x, offset_.y, 0}; }
    void SetTransferRootPosition(engine::Vec3 world) override;
    engine::Vec3 GetTransferRootPosition() const override;
    engine::Vec3 GetMainIconWorldTopPos() const override { return objects_.GetMainIconWorldTopPos(); }
    void PlayScaleTween(float duration, float scale) override;
    void StopScaleTween() override;
    void SetScale(float scale) override;
    void AddSpriteDepth(int depth) override { objects_.SetAddDepths(depth); }
    void ModSpriteDepth(int offset) override { objects_.ModSpriteDepths(offset); }
    void ResetSpriteDepth() override { objects_.ResetSpriteDepths(); }
    void PlayReserveSwapLocalPosition(float duration, engine::Vec3 offset) override;
    void ResetReserveSwapTransferRoot() override;
    bool IsReserveSwapPlaying() const override;
    // UpdateBounce takes no arguments, so the power and side given here have to stay in the view,
    // in bouncePower_ and bounceSide_, until EndBounce.
    void StartBounce(float power, FulldownDirType side) override;
    void UpdateBounce() override;
    void EndBounce() override;

    // Additive nudges for effects (made at creation while the settings record is loaded): up to
    // BlockVirtualTweens::kCount of each kind play at once, and the block shows their sum meanwhile.
    void PlayVirtualPos(engine::Vec3 from, engine::Vec3 to, float delay, float duration);
    void PlayVirtualScale(engine::Vec3 from, engine::Vec3 to, float delay, float duration);
    // Starting a nudge and showing it are separate steps, and position and scale are applied by
    // separate calls. An effect that uses both kinds needs both updates while it runs.
    void UpdateVirtualPos() { virtualTweens_.ApplyPosition(); }
    void UpdateVirtualScale() { virtualTweens_.ApplyScale(); }
    // Calls the single Reset of the container that also holds the scale tweens, so do not count on
    // scale nudges surviving it.
    void ResetVirtualPos() { virtualTweens_.Reset(); }
    bool IsExistDeactivePossibleVirtualTweenContainer() const { return virtualTweens_.HasIdle(); }
    float GetBestVirtuslPosDuration() const { return virtualTweens_.LongestPositionTime(); }

    // Also offered.
    void PlayAlphaHideDirect(float duration, const engine::ui::AnimationCurve& curve);
    void ResetAlphaDirectInfo();
    // Answers from the view's own flag, which starts false, and does not look at the nodes.
    // IsActive is a separate question.
    bool IsVisible() const { return visible_; }
    bool IsActive() const;
    void SetActiveRootObject(bool on);
    void SetActiveBlockObjectRootObject(bool on);
    void CalcOffsetPosition(GimmickType gimmick);
    void DestroyBlockObjectAll() { objects_.DestroyAll(); }
    // Hands out the view's own set for direct changes; the reference is good only as long as the
    // view exists.
    UIBlockObjectSet& Objects() { return objects_; }
    std::uint32_t GetBlockId() const { return blockId_; }
    float GetAlpha() const;

    // Drag-collider handlers.
    void OnDragStartBlock();
    void OnDragOverBlock();
    void OnClickEnter();
    // Releasing a drag needs no work in the view, so this handler is deliberately empty.
    void OnDragEndBlock() {}

    void Awake() override;
    void LateUpdate() override;
    // References copied from a template still point at the template's nodes. Each must be swapped
    // for its counterpart in the clone here, or the new view would move the template instead of
    // itself; a new Ref field needs its own line in this method.
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void StopBounceAnimations();
    void ApplyAlpha(float alpha, bool shownOnly);

    // Mutable so that const queries such as GetObjectAnimationLength and GetMainIconWorldTopPos
    // can use the set without being limited to its const members.
    mutable UIBlockObjectSet objects_;
    BlockVirtualTweens virtualTweens_;
    // Plain pointers that own nothing, unlike the Ref fields above. An entry must not be used once
    // its sprite has been destroyed.
    std::vector<engine::ui::UISprite*> fadeSprites_;
    engine::Ref<engine::Node> parent_;
    // Null in a fresh view; it is supplied through SetInfo, so input handling has no target before
    // that call.
    IngameInputSelection* inputSelection_ = nullptr;
    std::uint32_t blockId_ = 0;
    engine::ui::Vec2 offset_{};
    FulldownDirType bounceSide_ = FulldownDirType::Top;
    float bouncePower_ = 1.0f;
    float appliedAlpha_ = 1.0f;
    bool visible_ = false;
};

}  // namespace kx
