/*
 * Carries a block along a recorded moving-walk path. HandleParam copies the path and works out
 * where a hidden hop enters and leaves, and OnUpdate goes through Wait, Moving and EndDelay. While
 * moving, Hop looks up the segment for the current turn and sets position and scale, with
 * PipeScale handling the pipe mouths of visible hops. When Hop finds no segment, the block is put
 * on the last cell at full scale and the end delay begins.
 */
#include "boardview/actions/BlockActionState_MovingwalkMove.h"

#include <algorithm>

#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/tuning/BoardViewTuning.h"

namespace kx {

namespace {

// Shifts a point by one cell; rows grow downward, so (3, 4) moved to Top becomes (3, 3). None
// leaves it unchanged.
BoardVector MovedBySide(BoardVector point, MovingWalkFarType side) {
    switch (side) {
        case MovingWalkFarType::Left:
            point.X -= 1.0f;
            break;
        case MovingWalkFarType::Right:
            point.X += 1.0f;
            break;
        case MovingWalkFarType::Top:
            point.Y -= 1.0f;
            break;
        case MovingWalkFarType::Bottom:
            point.Y += 1.0f;
            break;
        case MovingWalkFarType::None:
            break;
    }
    return point;
}

}  // namespace

bool BlockActionState_MovingwalkMove::HandleParam(BlockActionParam* record) {
    auto* param = dynamic_cast<BlockActionParam_MovingwalkMove*>(record);
    if (param == nullptr || param->segments == nullptr) {
        return false;
    }
    lastScaleTurn_ = -1;
    secondsPerTurn_ = BoardViewTuning().m_BlockMovingwalkMoveSecondPerTurn;
    ownSegments_.assign(param->segments->begin(), param->segments->end());
    segments_ = &ownSegments_;
    // The points lie one cell beyond the ends of the first wait segment. Hop uses them only for
    // wait segments, so they have no effect on a path without one.
    const FallPathSegment hidden = BoardMoveUtil::FirstWaitSegment(*segments_);
    entryPoint_ = MovedBySide(BoardMoveUtil::ToVector(hidden.From), param->entrySide);
    exitPoint_ = MovedBySide(BoardMoveUtil::ToVector(hidden.To), param->exitSide);
    // Moving raises the time scale, so it is put back to 1 for the wait of a new run.
    SetTimeScale(1.0f);
    phase_ = MovingWalkPhase::Wait;
    return true;
}

void BlockActionState_MovingwalkMove::OnExit() {
    // The tween is stopped before the scale is restored, or it could go on changing the scale.
    // This also covers a state left in the middle of a shrink.
    actor_->StopViewScaleTween();
    actor_->SetViewScale(1.0f);
    segments_ = nullptr;
}

void BlockActionState_MovingwalkMove::OnUpdate() {
    const GamePropertyValues& tuning = BoardViewTuning();
    switch (phase_) {
        case MovingWalkPhase::Wait:
            if (GetElapsed() >= tuning.m_BlockMovingwalkWaitTime) {
                phase_ = MovingWalkPhase::Moving;
                // The clock runs as many times faster as there are segments: 4 hops of 0.2 seconds
                // still take 0.2 in all. The lower bound of 1 keeps an empty path from stopping
                // the clock.
                SetTimeScale(std::max(1.0f, static_cast<float>(segments_->size())));
                ResetElapsed();
            }
            break;
        case MovingWalkPhase::Moving: {
            // A turn time of zero or less gives a huge t, so the division is avoided and a path of
            // ordinary length counts as over.
            const float t = secondsPerTurn_ > 0.0f ? GetElapsed() / secondsPerTurn_ : 1.0e6f;
            if (!Hop(t)) {
                const FallPathSegment last = BoardMoveUtil::LastSegment(*segments_);
                if (!BoardMoveUtil::IsNone(last)) {
                    actor_->SetBoardPosition(static_cast<float>(last.To.X), static_cast<float>(last.To.Y));
                }
                actor_->StopViewScaleTween();
                actor_->SetViewScale(1.0f);
                ResetElapsed();
                phase_ = MovingWalkPhase::EndDelay;
            }
            break;
        }
        case MovingWalkPhase::EndDelay:
            if (GetElapsed() >= tuning.m_BlockMovingwalkEndDelayTime) {
                Finish();
            }
            break;
    }
}

bool BlockActionState_MovingwalkMove::Hop(float t) {
    const FallPathSegment segment = BoardMoveUtil::SegmentAtTurn(*segments_, static_cast<std::int32_t>(t));
    if (BoardMoveUtil::IsNone(segment)) {
        return false;
    }
    // The share of the hop already done: t = 2.3 on turn 2 gives 0.3.
    const float progress = t - static_cast<float>(segment.Turn);
    BoardVector position;
    if (segment.Wait) {
        position = BoardMoveUtil::PositionThroughHiddenHop(segment, t, entryPoint_, exitPoint_);
        // Hidden hops take their scale straight from the curve every frame, whereas visible hops
        // start a tween; the curve input is capped at 1.
        actor_->SetViewScale(
            BoardViewTuning().m_BlockMovingWalkScaleAnimCurveOutside.Evaluate(std::min(progress, 1.0f)));
    } else {
        PipeScale(segment, progress);
        position = BoardMoveUtil::PositionOnStep(segment, t);
    }
    actor_->SetBoardPosition(position.X, position.Y);
    return true;
}

void BlockActionState_MovingwalkMove::PipeScale(const FallPathSegment& segment, float progress) {
    const GamePropertyValues& tuning = BoardViewTuning();
    float target = 1.0f;
    switch (segment.Pipe) {
        case PipeType::PipeSrc:
            // Returning before the interval is reached leaves lastScaleTurn_ alone, so the next
            // frame tries again. PipeSrc then grows to full scale, while PipeDest waits in the
            // same way and shrinks.
            if (progress < tuning.m_FullstepdownPipeSrcStartTurnInterval) {
                return;
            }
            break;
        case PipeType::PipeAll:
            target = tuning.m_FullstepdownPipeScale;
            break;
        case PipeType::PipeDest:
            if (progress < tuning.m_FullstepdownPipeDestStartTurnInterval) {
                return;
            }
            target = tuning.m_FullstepdownPipeScale;
            break;
        default:
            break;
    }
    // Hop calls this every frame; without the turn check the tween would restart each time and not
    // get to run its course.
    if (segment.Turn != lastScaleTurn_) {
        actor_->PlayViewScaleTween(tuning.m_BlockMovingwalkPipeScaleDuration, target);
        lastScaleTurn_ = segment.Turn;
    }
}

}  // namespace kx
