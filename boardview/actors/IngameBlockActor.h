/*
 * Declares the actor that joins one block's shown data, its cell, a borrowed view and a single
 * running action. InitStateCache comes once and before the first Init; after that each block is
 * bound with Init, fed through SetBlockData and SetCell, and advanced by Tick. The action states
 * work through the public position, depth and animation methods, while the idle timer and action
 * steps stay private behind Tick. ResetActor frees the actor for another block, and ReleaseStates
 * ends its use.
 */
#pragma once

#include <cstdint>

#include "boardview/actions/BlockActionStateCache.h"
#include "boardview/blocks/BlockAnimationType.h"
#include "engine/Math.h"
#include "foundation/kinds/BlockKinds.h"
#include "foundation/kinds/ViewKinds.h"

namespace engine {
class Node;
}

namespace kx {

class BoardCoordMapper;
class IBlockView;
class IIngameEffectManager;
class IIngameSoundSystem;
class IngameInputSelection;

// The presentation twin of one block: the block's data as shown, its cell, a view only while it must be
// drawn, and one action at a time. Pooled by RenderBlockPool; every view call is skipped without a view.
class IngameBlockActor {
public:
    // Direct means a landing bounce is running; StartLandingBounce sets it and UpdateBounce
    // returns it to None.
    enum class ControlMode : int32_t { None = 0, Direct = 1 };

    IngameBlockActor() = default;
    // Copying is barred because the cached states are initialised with this actor's address, and a
    // copy's states would still point at the original.
    IngameBlockActor(const IngameBlockActor&) = delete;
    IngameBlockActor& operator=(const IngameBlockActor&) = delete;

    // Binding and reset.
    void InitStateCache();
    bool Init(std::uint32_t blockId, engine::Node* blockLayer, BoardCoordMapper* mapper,
              IngameInputSelection* inputSelection, IIngameSoundSystem* soundSystem,
              IIngameEffectManager* effectManager);
    void ResetBlockData();
    void ResetActor();
    void ReleaseStates();

    // Block data.
    void SetBlockData(BlockType type, GimmickType extType, PropType propType, int gimmickHp, int propHP,
                      int dataValue01, int dataValue02, int dataValue03, int currValue01, int currValue02,
                      int currValue03);
    // Stores the prop without refreshing; the caller runs RefreshPropObject.
    void SetPropHp(int propHP, PropType propType);
    void RefreshView();
    void RefreshBlockObject();
    void RefreshPropObject();

    std::uint32_t GetBlockId() const { return blockId; }
    BlockType GetBlockType() const { return type; }
    GimmickType GetGimmickType() const { return extType; }
    PropType GetPropType() const { return propType; }
    int GetDataValue01() const { return dataValue01; }
    int GetDataValue03() const { return dataValue03; }
    BlockActionState* GetCurrentAction() const { return currentAction; }
    IBlockView* GetView() const { return view; }

    // Cell, depth and position.
    void SetCell(int x, int y);
    void SetRowDepth(int depth);
    void SetBoardPosition(float x, float y);
    void SnapToCell();
    engine::Vec3 GetViewWorldPosition() const;
    engine::Vec3 GetMainIconWorldTopPos() const;

    // View lifecycle.
    void EnsureView();
    void ReleaseView();
    void SetViewActive(bool active);
    void SetViewVisible(bool visible);
    void SetGrayMode(bool on);
    void SetColliderEnabled(bool enabled);

    // Animation pass-through.
    void PlayObjectAnimation(BlockObjectType kind, BlockAnimationType animation, float speed, bool stopFirst);
    float GetObjectAnimationLength(BlockObjectType kind, BlockAnimationType animation) const;
    void PlayAnimationAll(BlockAnimationType animation, float speed, bool stopFirst);
    float GetAnimationLengthAll(BlockAnimationType animation) const;
    void StopAnimation();
    void ResetAnimInfo();
    void PlayFallFadeIn();
    void PlayViewScaleTween(float duration, float scale);
    void StopViewScaleTween();
    void SetViewScale(float scale);
    void AddViewDepth(int depth);
    void ResetViewDepth();
    void PlayReserveSwapNudge(float duration, float dx, float dy);
    void ResetReserveSwap();
    bool IsReserveSwapPlaying() const;

    // Landing bounce.
    bool StartLandingBounce(float steps, FulldownDirType side);
    void UpdateBounce();

    // Actions.
    template <class T>
    T* GetActionParam(BlockActionStateType actionType) {
        // Yields null when the cached parameter is absent or of another type, so callers test it
        // before writing, as GoIdle does.
        return dynamic_cast<T*>(stateCache.GetParam(actionType));
    }
    void ChangeAction(BlockActionStateType actionType, BlockActionParam* param, bool restart);
    // False without an action, and also for an action that reports itself as not busy, such as a
    // failed swap.
    bool IsActionBusy() const;
    void GoIdle(bool immediate, float delay);
    void ForceIdle(float delay, bool immediate);
    void ResetIdleTimer() { idleTimer = 0.0f; }
    void StopPossibleSwapHint();
    void Tick();

    // -1 means not placed. RenderBlockPool reads the pair to find the grid slot to empty when the
    // actor moves, so change it through SetCell.
    int cellX = -1;
    int cellY = -1;
    std::uint32_t blockId = 0;
    BlockType type = BlockType::Empty;
    GimmickType extType = GimmickType::Normal;
    PropType propType = PropType::None;
    int gimmickHp = 0;
    int propHP = 0;
    int dataValue01 = 0;
    int dataValue02 = 0;
    int dataValue03 = 0;
    // Progress values set beside the data values: a power plant pulses when currValue01 is 1, and
    // a transmission tower subtracts it from dataValue01.
    int currValue01 = 0;
    int currValue02 = 0;
    int currValue03 = 0;
    int hitCount = 0;
    ControlMode controlMode = ControlMode::None;
    float bounceTimer = 0.0f;
    bool visible = false;
    // Allows one landing bounce to begin whatever controlMode says, and is cleared by that bounce
    // or by ResetBlockData.
    bool fallStarted = true;
    bool levelChanging = false;
    // Time spent without any action; it stands still while one is running.
    float idleTimer = 0.0f;

private:
    void UpdateIdleTimer();
    void RunAction();

    // Borrowed from IBlockViewSource and null whenever the block is not drawn, so every use has to
    // test it.
    IBlockView* view = nullptr;
    BoardCoordMapper* mapper = nullptr;
    IngameInputSelection* inputSelection = nullptr;
    // Points into stateCache and owns nothing, so it must be cleared before the cache is, as
    // ReleaseStates does.
    BlockActionState* currentAction = nullptr;
    BlockActionStateCache stateCache;
    engine::Node* blockLayer = nullptr;
};

}  // namespace kx
