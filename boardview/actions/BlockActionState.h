#pragma once

#include "boardview/actions/BlockActionStateType.h"

namespace kx {

struct BlockActionParam;
class BoardCoordMapper;
class IIngameEffectManager;
class IIngameSoundSystem;
class IngameBlockActor;

// One action of a block actor. An actor keeps one object per action type and re-enters it for every
// action of that type, so each HandleParam sets every field its action reads.
class BlockActionState {
public:
    explicit BlockActionState(BlockActionStateType type) : stateType_(type) {}
    virtual ~BlockActionState() = default;

    bool Init(IngameBlockActor* actor, BoardCoordMapper* mapper, IIngameSoundSystem* soundSystem,
              IIngameEffectManager* effectManager);
    void Release();
    // Resets the clock and hands the record over; false refuses the action.
    bool Enter(BlockActionParam* record);
    void Exit() { OnExit(); }
    void Tick();

    void Finish() { finished_ = true; }
    bool IsFinished() const { return finished_; }
    void ResetElapsed() { elapsed_ = 0.0f; }
    void AddElapsed(float seconds) { elapsed_ += seconds; }
    float GetElapsed() const { return elapsed_; }
    // Actions may be sped up, never slowed down.
    void SetTimeScale(float scale) { timeScale_ = scale < 1.0f ? 1.0f : scale; }
    float GetTimeScale() const { return timeScale_; }
    void SetUseSmoothDelta(bool use) { useSmoothDelta_ = use; }
    BlockActionStateType GetStateType() const { return stateType_; }

    // True while the game logic must wait for this action.
    virtual bool IsBusy() const { return true; }

protected:
    virtual void OnInit() {}
    virtual void OnRelease() {}
    virtual bool HandleParam(BlockActionParam* record) = 0;
    virtual void OnExit() = 0;
    virtual void OnUpdate() = 0;

    IngameBlockActor* actor_ = nullptr;
    BoardCoordMapper* mapper_ = nullptr;
    IIngameSoundSystem* soundSystem_ = nullptr;
    IIngameEffectManager* effectManager_ = nullptr;

private:
    BlockActionStateType stateType_;
    bool finished_ = false;
    float elapsed_ = 0.0f;
    float timeScale_ = 1.0f;
    bool useSmoothDelta_ = false;
};

}  // namespace kx
