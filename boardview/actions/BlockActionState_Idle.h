/*
 * Declares the looping state of a resting block, which swaps between waiting and playing an
 * emotion.
 */
#pragma once

#include "boardview/actions/BlockActionState.h"

namespace kx {

// Idle emotions at random intervals; never finishes, ends only when replaced.
class BlockActionState_Idle final : public BlockActionState {
public:
    BlockActionState_Idle() : BlockActionState(BlockActionStateType::Idle) {}
    // Reports not busy although the state runs on without an end of its own.
    bool IsBusy() const override { return false; }

    enum class IdlePhase { NextEmotionImmediatePlay = 0, NextEmotionPlay = 1, WaitEndEmotion = 2 };
    IdlePhase GetPhase() const { return phase_; }
    float GetNextEmotionTime() const { return nextEmotionTime_; }

protected:
    bool HandleParam(BlockActionParam* record) override;
    void OnExit() override;
    void OnUpdate() override;

private:
    void NewEmotionTime();
    void PlayEmotion();
    void StartEmotion();

    // Compared with the elapsed time since the pause began; redrawn for each pause.
    float nextEmotionTime_ = 0.0f;
    float emotionLength_ = 0.0f;
    IdlePhase phase_ = IdlePhase::WaitEndEmotion;
};

}  // namespace kx
