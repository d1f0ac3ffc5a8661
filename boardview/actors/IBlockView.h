#pragma once

#include <cstdint>
#include <span>

#include "boardview/blocks/BlockAnimationType.h"
#include "engine/Math.h"
#include "engine/ui/AnimationCurve.h"
#include "foundation/kinds/BlockKinds.h"
#include "foundation/kinds/ViewKinds.h"

namespace engine {
class Node;
}

namespace kx {

class IngameInputSelection;

// The drawn side of one block as its actor drives it. The block view implements it; an actor without a
// view skips every call.
class IBlockView {
public:
    virtual ~IBlockView() = default;

    // Binding to a block: clears the objects, stops the animation, resets and enables the drag collider.
    virtual void SetInfo(std::uint32_t blockId, IngameInputSelection* inputSelection) = 0;
    virtual void SetParent(engine::Node* blockLayer) = 0;
    virtual void SetActive(bool active) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Clear() = 0;
    virtual void DeactiveBlockObjectAll() = 0;
    virtual void ResetInfo() = 0;
    virtual void ActiveGrayMode() = 0;
    virtual void DeactiveGrayMode() = 0;
    virtual void SetColliderEnable(bool enabled) = 0;

    // Block objects.
    virtual void ClearBlockObjectExcludeTypeInRange(BlockObjectType keep, BlockObjectType first,
                                                    BlockObjectType end) = 0;
    virtual void ShowBlockObjectType(BlockObjectType kind, bool show) = 0;
    virtual void SetNormalBlockInfo(BlockType type) = 0;
    virtual void PlayObjectScaleTween(BlockObjectType kind) = 0;
    virtual void StopObjectScaleTween(BlockObjectType kind) = 0;
    // Hit points of a brick, bubble or ice object; the level only matters under ice.
    virtual void SetObjectHp(BlockObjectType kind, int hp, VezidErereBlockType level) = 0;
    virtual void SetObjectValue(BlockObjectType kind, int value) = 0;
    virtual bool GetActiveRootObject() const = 0;

    // Animation.
    virtual void PlayBlockObjectAnimation(BlockObjectType kind, BlockAnimationType animation, float speed,
                                          bool stopFirst) = 0;
    virtual float GetObjectAnimationLength(BlockObjectType kind, BlockAnimationType animation) const = 0;
    virtual void PlayBlockObjectAnimationAll(BlockAnimationType animation, float speed, bool stopFirst) = 0;
    virtual float GetBlockObjectAnimationLength(BlockAnimationType animation) const = 0;
    virtual void StopAnimation() = 0;
    virtual void ResetBlockObjectAnimInfo() = 0;
    virtual void PlayAlphaShowDirect(float duration, const engine::ui::AnimationCurve& curve) = 0;

    // Placement, scale and depth.
    virtual engine::Vec3 GetOffsetPos() const = 0;
    virtual void SetTransferRootPosition(engine::Vec3 world) = 0;
    virtual engine::Vec3 GetTransferRootPosition() const = 0;
    virtual engine::Vec3 GetMainIconWorldTopPos() const = 0;
    virtual void PlayScaleTween(float duration, float scale) = 0;
    virtual void StopScaleTween() = 0;
    virtual void SetScale(float scale) = 0;
    virtual void AddSpriteDepth(int depth) = 0;
    virtual void ModSpriteDepth(int offset) = 0;
    virtual void ResetSpriteDepth() = 0;
    virtual void PlayReserveSwapLocalPosition(float duration, engine::Vec3 offset) = 0;
    virtual void ResetReserveSwapTransferRoot() = 0;
    virtual bool IsReserveSwapPlaying() const = 0;

    // Landing bounce.
    virtual void StartBounce(float height, FulldownDirType side) = 0;
    virtual void UpdateBounce() = 0;
    virtual void EndBounce() = 0;
};

// The process-wide pool of idle block views (published through SingletonHelper<IBlockViewSource>).
class IBlockViewSource {
public:
    virtual ~IBlockViewSource() = default;
    // A pooled view or a new one, active; none when no view can be made.
    virtual IBlockView* CreateAndActive() = 0;
    virtual void EnqueueCache(IBlockView* view) = 0;
    // A stage's set-up: at least viewCount views wait, each holding a hidden object of every listed kind,
    // so that the stage's frames make no view and no block object.
    virtual void PrepareViews(int viewCount, std::span<const BlockObjectType> kinds) = 0;
};

}  // namespace kx
