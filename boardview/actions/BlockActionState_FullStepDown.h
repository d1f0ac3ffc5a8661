#pragma once

#include <cstdint>
#include <vector>

#include "board/FallPathSegment.h"
#include "boardview/actions/BlockActionState.h"
#include "boardview/moves/BoardMoveUtil.h"

namespace kx {

class BoardModel;
class IUIBoard;

// Replays one block's recorded moves of a step-down: a freeze, then straight runs as one accelerating
// fall, sideways steps on a curve and portal hops through the portal, then the landing bounce and the end
// freeze. The logic waits for it.
class BlockActionState_FullStepDown final : public BlockActionState {
public:
    enum class FullStepDownPhase { Freeze = 0, Stepdown = 1, EndFreeze = 2 };

    // Room for a fall across this many cells, made with the actor at the stage's set-up; a longer path
    // grows the copy once.
    static constexpr std::size_t kReservedSegments = 32;

    BlockActionState_FullStepDown() : BlockActionState(BlockActionStateType::FullStepDown) {
        ownSegments_.reserve(kReservedSegments);
    }

    FullStepDownPhase GetPhase() const { return phase_; }
    bool HasLanded() const { return landed_; }

protected:
    void OnInit() override;
    bool HandleParam(BlockActionParam* record) override;
    void OnExit() override;
    void OnUpdate() override;

private:
    using Segments = std::vector<FallPathSegment>;

    void Run(float elapsed);
    void Advance(float t);
    void EnterStraight(const FallPathSegment& segment, float t);
    void MoveAlongRun(const FallPathSegment& runStart, const FallPathSegment& runEnd, float t);
    bool ContinueSingle(const FallPathSegment& segment, float t);
    bool ContinueSide(const FallPathSegment& segment, float t);
    bool Land(BoardPoint cell, std::int32_t turn, std::int32_t count, FulldownDirType direction);
    void BounceWithSound(std::int32_t count, FulldownDirType direction);
    void PortalEffect(const FallPathSegment& segment);
    void SetPosition(BoardVector position);
    void FinishStep();

    FullStepDownPhase phase_ = FullStepDownPhase::Freeze;
    float freezeTime_ = 0.0f;
    float endFreezeTime_ = 0.0f;
    float secondsPerTurn_ = 0.0f;
    float endFreezeStart_ = 0.0f;
    // A copy of the path: the direct's record may go back to its pool while the block still moves.
    Segments ownSegments_;
    const Segments* segments_ = nullptr;
    const BoardModel* board_ = nullptr;
    IUIBoard* uiBoard_ = nullptr;
    bool animate_ = false;
    bool viewShown_ = false;
    bool landed_ = false;
    bool depthRaised_ = false;
    bool straightActive_ = false;
    bool singlePending_ = false;
    bool sideActive_ = false;
    bool chained_ = false;
    FallPathSegment runStart_;
    FallPathSegment runEnd_;
    FallPathSegment singleSegment_;
    FallPathSegment sideSegment_;
    float turnOffset_ = 0.0f;
    BoardVector position_;
    FulldownDirType landingDir_ = FulldownDirType::Top;
    std::int32_t lastLandingTurn_ = -1;
    BoardPoint lastLandingCell_{-1, -1};
    std::int32_t lastPortalTurn_ = -1;
};

}  // namespace kx
