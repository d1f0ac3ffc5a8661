/*
 * Plays a block's recorded fall path frame by frame. HandleParam copies the path and resets the
 * flags, then OnUpdate leads from the freeze through Stepdown to the end freeze. Run turns elapsed
 * time into a fractional turn t, and Advance gives the frame to a straight run, a single straight
 * step or a side step. A single or side step already begun has first claim on the frame; when it
 * returns false, the segment at t is handled instead. Land or the end of the path starts the end
 * freeze, and OnExit puts the actor on the last cell.
 */
#include "boardview/actions/BlockActionState_FullStepDown.h"

#include <cmath>

#include "board/kinds/BlockKinds.h"
#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/feedback/IIngameSoundSystem.h"
#include "boardview/render/IUIBoard.h"
#include "boardview/tuning/BoardViewTuning.h"

namespace kx {

namespace {

// Rounds toward zero, so turn 2 covers t from 2.0 up to but not including 3.0.
std::int32_t Trunc(float t) {
    return static_cast<std::int32_t>(t);
}

// The side-step tests compare columns only, whatever the fall direction.
bool KeepsColumn(const FallPathSegment& segment) {
    return segment.From.X == segment.To.X;
}

}  // namespace

void BlockActionState_FullStepDown::OnInit() {
    SetUseSmoothDelta(true);
}

// A record of another type or without a path is refused before any field changes. The per-path
// flags and last-turn markers are cleared here because OnExit leaves them as they were.
bool BlockActionState_FullStepDown::HandleParam(BlockActionParam* record) {
    auto* param = dynamic_cast<BlockActionParam_FullStepDown*>(record);
    if (param == nullptr || param->segments == nullptr) {
        return false;
    }
    ownSegments_.assign(param->segments->begin(), param->segments->end());
    segments_ = &ownSegments_;
    uiBoard_ = param->uiBoard;
    position_ = {-1.0f, -1.0f};
    turnOffset_ = 0.0f;
    animate_ = viewShown_ = landed_ = depthRaised_ = false;
    straightActive_ = singlePending_ = sideActive_ = chained_ = false;
    lastLandingCell_ = {-1, -1};
    lastPortalTurn_ = -1;
    lastLandingTurn_ = -1;
    const FallPathSegment first = BoardMoveUtil::FirstSegment(*segments_);
    actor_->SetBoardPosition(static_cast<float>(first.From.X), static_cast<float>(first.From.Y));
    landingDir_ = BoardMoveUtil::LastSegment(*segments_).ExitSide;
    actor_->fallStarted = true;
    actor_->SetViewVisible(param->wasVisible);
    viewShown_ = param->wasVisible;
    animate_ = param->animate;
    SetTimeScale(param->timeScale);
    board_ = param->board;
    const GamePropertyValues& tuning = BoardViewTuning();
    freezeTime_ = tuning.m_BlockFulldownstepFreezeTime;
    endFreezeTime_ = tuning.m_BlockFulldownstepEndFreezeTime;
    secondsPerTurn_ = tuning.m_BlockFulldownstepMoveSecondPerTurn;
    phase_ = FullStepDownPhase::Freeze;
    return true;
}

// Places the actor on the path's last cell wherever the fall had got to, so segments_ must be read
// before it is cleared. If the last segment is none, the actor stays put.
void BlockActionState_FullStepDown::OnExit() {
    uiBoard_ = nullptr;
    if (depthRaised_) {
        actor_->ResetViewDepth();
    }
    if (segments_ != nullptr) {
        const FallPathSegment last = BoardMoveUtil::LastSegment(*segments_);
        if (!BoardMoveUtil::IsNone(last)) {
            actor_->SetBoardPosition(static_cast<float>(last.To.X), static_cast<float>(last.To.Y));
        }
    }
    actor_->StopViewScaleTween();
    board_ = nullptr;
    segments_ = nullptr;
}

void BlockActionState_FullStepDown::OnUpdate() {
    // Without animation the first update finishes the step. Setting landed_ first keeps FinishStep
    // from bouncing, and OnExit supplies the final position.
    if (!animate_) {
        landed_ = true;
        FinishStep();
        return;
    }
    switch (phase_) {
        case FullStepDownPhase::Freeze:
            if (GetElapsed() >= freezeTime_) {
                // Subtracting instead of resetting keeps the overshoot: with a freeze of 0.10 and
                // 0.12 elapsed, the fall starts at 0.02.
                AddElapsed(-freezeTime_);
                phase_ = FullStepDownPhase::Stepdown;
            }
            break;
        case FullStepDownPhase::Stepdown:
            Run(GetElapsed());
            break;
        case FullStepDownPhase::EndFreeze:
            if (GetElapsed() - endFreezeStart_ >= endFreezeTime_) {
                FinishStep();
            }
            break;
    }
}

void BlockActionState_FullStepDown::Run(float elapsed) {
    // At 0.1 seconds per turn, 0.25 elapsed gives t = 2.5, halfway through turn 2. A zero or
    // negative duration gives a huge t instead of a division by zero.
    float t = secondsPerTurn_ > 0.0f ? elapsed / secondsPerTurn_ : 1.0e6f;
    if (turnOffset_ > 0.0f) {
        t += turnOffset_;
    }
    Advance(t);
    // Advance may already have landed and set endFreezeStart_, hence the phase test. A path that
    // runs out without landing gets its bounce in FinishStep.
    if (phase_ == FullStepDownPhase::Stepdown && !BoardMoveUtil::IsPathRunning(*segments_, Trunc(t))) {
        phase_ = FullStepDownPhase::EndFreeze;
        endFreezeStart_ = elapsed;
    }
}

void BlockActionState_FullStepDown::Advance(float t) {
    const FallPathSegment segment = BoardMoveUtil::SegmentAtTurn(*segments_, Trunc(t));
    if (ContinueSingle(segment, t) || ContinueSide(segment, t)) {
        straightActive_ = false;
        return;
    }
    // A turn without a segment is a gap in the path; an active run keeps falling through it
    // between its stored ends.
    if (BoardMoveUtil::IsNone(segment)) {
        if (straightActive_) {
            MoveAlongRun(runStart_, runEnd_, t);
        }
        return;
    }
    actor_->SetViewVisible(true);
    if (!viewShown_) {
        actor_->PlayFallFadeIn();
        viewShown_ = true;
    }
    if (BoardMoveUtil::IsStraightStep(segment)) {
        EnterStraight(segment, t);
        return;
    }
    if (sideActive_) {
        chained_ = false;
    }
    sideActive_ = true;
    sideSegment_ = segment;
    ContinueSide(segment, t);
}

void BlockActionState_FullStepDown::EnterStraight(const FallPathSegment& segment, float t) {
    straightActive_ = true;
    chained_ = false;
    const FallPathSegment runStart = BoardMoveUtil::StraightRunStart(*segments_, segment, board_);
    const FallPathSegment runEnd = BoardMoveUtil::StraightRunEnd(*segments_, segment);
    // A run of a single turn is left to ContinueSingle from the next frame on; this frame still
    // moves through MoveAlongRun.
    if (runStart.Turn == runEnd.Turn) {
        singlePending_ = true;
        straightActive_ = false;
        singleSegment_ = runEnd;
    }
    MoveAlongRun(runStart, runEnd, t);
    if (straightActive_) {
        runStart_ = runStart;
        runEnd_ = runEnd;
    }
}

void BlockActionState_FullStepDown::MoveAlongRun(const FallPathSegment& runStart,
                                                 const FallPathSegment& runEnd, float t) {
    const RunSample sample = BoardMoveUtil::StraightRunPosition(*segments_, runStart, runEnd, t);
    if (BoardMoveUtil::IsAtCell(sample.position, runEnd.To)) {
        if (straightActive_) {
            const FallPathSegment next = BoardMoveUtil::NextWaitDoneSegment(*segments_, runEnd);
            if (!BoardMoveUtil::IsNone(next)) {
                // The run ended early: the next (sideways) move starts now instead of idling until its turn.
                straightActive_ = false;
                // Run adds this offset to t on later frames, so it brings forward all later turns,
                // not just the next move.
                turnOffset_ += BoardMoveUtil::GetWaitSkip(next, runEnd, t);
            }
        }
        if (BoardMoveUtil::IsAtOrPastLastTurn(*segments_, runEnd.Turn)) {
            straightActive_ = false;
            // The count includes both ends: a run over turns 3 to 6 bounces as a fall of 4.
            Land(runEnd.To, runEnd.Turn, runEnd.Turn - runStart.Turn + 1, runEnd.ExitSide);
        }
    }
    SetPosition(sample.position);
    PortalEffect(sample.segment);
}

// A single step has up to two turns: one recorded for turn 3 may run while t is below 5. After
// that it is put on its end and false is returned, so the current segment is handled in the same
// frame. A sideways segment takes over at once.
bool BlockActionState_FullStepDown::ContinueSingle(const FallPathSegment& segment, float t) {
    if (!singlePending_) {
        return false;
    }
    if (BoardMoveUtil::IsNone(segment) || BoardMoveUtil::IsStraightStep(segment)) {
        chained_ = true;
        const std::int32_t u = Trunc(t);
        const bool lastTurn = BoardMoveUtil::IsAtOrPastLastTurn(*segments_, singleSegment_.Turn);
        if (u - singleSegment_.Turn < 2) {
            const BoardVector p = BoardMoveUtil::AcceleratedStepPosition(singleSegment_, t);
            SetPosition(p);
            PortalEffect(singleSegment_);
            if (BoardMoveUtil::IsAtCell(p, singleSegment_.To)) {
                if (lastTurn) {
                    Land(singleSegment_.To, u, 1, singleSegment_.ExitSide);
                }
                singlePending_ = false;
            }
            return true;
        }
        SetPosition(BoardMoveUtil::SideStepPosition(singleSegment_, 0.0f, 1.0f));
        if (lastTurn) {
            Land(singleSegment_.To, u, 1, singleSegment_.ExitSide);
        }
    }
    singlePending_ = false;
    return false;
}

bool BlockActionState_FullStepDown::ContinueSide(const FallPathSegment& segment, float t) {
    if (!sideActive_) {
        return false;
    }
    // A step into column 4 goes on while the current segment keeps its column or also ends in
    // column 4. A segment from 4 to 5 does neither, so this step is dropped and Advance starts the
    // new one in the same frame.
    if (!(KeepsColumn(segment) || segment.To.X == sideSegment_.To.X)) {
        sideActive_ = depthRaised_ = chained_ = false;
        lastLandingCell_ = {-1, -1};
        return false;
    }
    const std::int32_t u = Trunc(t);
    const bool lastTurn = BoardMoveUtil::IsAtOrPastLastTurn(*segments_, sideSegment_.Turn);
    if (u - sideSegment_.Turn < 1) {
        if (!depthRaised_) {
            depthRaised_ = true;
            actor_->AddViewDepth(50);
        }
        // After a single straight step, the side step starts ahead by whatever a one-turn fall
        // covers beyond one cell.
        const float lead = chained_ ? BoardMoveUtil::FallDistanceAfter(1.0f) - 1.0f : 0.0f;
        const BoardVector p =
            BoardMoveUtil::SideStepPosition(sideSegment_, lead, t - static_cast<float>(sideSegment_.Turn));
        SetPosition(p);
        PortalEffect(sideSegment_);
        if (p.Y != static_cast<float>(sideSegment_.To.Y)) {
            return true;
        }
        if (lastTurn) {
            Land(sideSegment_.To, u, 1, sideSegment_.ExitSide);
        } else {
            lastLandingCell_ = {-1, -1};
        }
        sideActive_ = chained_ = false;
        return true;
    }
    sideActive_ = chained_ = false;
    SetPosition(BoardMoveUtil::SideStepPosition(sideSegment_, 0.0f, 1.0f));
    if (lastTurn) {
        Land(sideSegment_.To, u, 1, sideSegment_.ExitSide);
    } else {
        lastLandingCell_ = {-1, -1};
    }
    return false;
}

bool BlockActionState_FullStepDown::Land(BoardPoint cell, std::int32_t turn, std::int32_t count,
                                         FulldownDirType direction) {
    // Refuses a second landing in the same turn or in the column of the last one, so repeated
    // arrivals do not bounce again.
    if (turn == lastLandingTurn_ || cell.X == lastLandingCell_.X) {
        return false;
    }
    landed_ = true;
    lastLandingTurn_ = turn;
    lastLandingCell_ = cell;
    BounceWithSound(count, direction);
    phase_ = FullStepDownPhase::EndFreeze;
    endFreezeStart_ = GetElapsed();
    return true;
}

void BlockActionState_FullStepDown::BounceWithSound(std::int32_t count, FulldownDirType direction) {
    // The bounce is tested first so that it starts even without a sound system; the sound needs a
    // bounce that reports true and a colour block.
    if (actor_->StartLandingBounce(static_cast<float>(count), direction) && soundSystem_ != nullptr &&
        IsColourBlockType(actor_->GetBlockType())) {
        soundSystem_->Play(IngameSoundType::Block_Drop01);
    }
}

void BlockActionState_FullStepDown::PortalEffect(const FallPathSegment& segment) {
    // The movers call this every frame; the turn check plays the effects once per hop.
    if (!segment.ThroughPortal || uiBoard_ == nullptr || segment.Turn == lastPortalTurn_) {
        return;
    }
    uiBoard_->PlayPortalEffect(segment.From.X, segment.From.Y, CellTypeObjectType::PortalSrc);
    uiBoard_->PlayPortalEffect(segment.To.X, segment.To.Y, CellTypeObjectType::PortalDest);
    lastPortalTurn_ = segment.Turn;
}

void BlockActionState_FullStepDown::SetPosition(BoardVector position) {
    position_ = position;
    actor_->SetBoardPosition(position.X, position.Y);
}

void BlockActionState_FullStepDown::FinishStep() {
    if (!viewShown_) {
        actor_->SetViewVisible(true);
    }
    if (!landed_) {
        BounceWithSound(1, landingDir_);
        landed_ = true;
    }
    Finish();
}

}  // namespace kx
