/*
 * Works out where a falling block stands at a fractional turn time, using the path segments
 * recorded for it, and how long scripted moves take. The lookups pick segments by turn and answer
 * with a none segment when nothing fits; several of them need the list in rising turn order.
 * StraightRunStart and StraightRunEnd find the limits of an unbroken straight run, and
 * StraightRunPosition samples that run along one acceleration curve. The remaining position
 * functions deal with a single segment: steady, accelerated, sideways or through a hidden hop.
 */
#include "boardview/moves/BoardMoveUtil.h"

#include <algorithm>
#include <cmath>

#include "board/BoardModel.h"
#include "boardview/tuning/BoardViewTuning.h"

namespace kx {

namespace {

bool IsVertical(FulldownDirType direction) {
    return direction == FulldownDirType::Top || direction == FulldownDirType::Bottom;
}

// Straight means that the coordinate across the exit side does not change: leaving by Top, (2,3)
// to (2,4) is straight and (2,3) to (3,4) is not.
bool IsStraightFor(const FallPathSegment& segment) {
    return IsVertical(segment.ExitSide) ? segment.To.X == segment.From.X : segment.To.Y == segment.From.Y;
}

// Top and Left move toward growing coordinates.
bool MovesForward(FulldownDirType direction) {
    return direction == FulldownDirType::Top || direction == FulldownDirType::Left;
}

BoardVector Lerp(BoardVector a, BoardVector b, float k) {
    return {a.X + (b.X - a.X) * k, a.Y + (b.Y - a.Y) * k};
}

}  // namespace

FallPathSegment BoardMoveUtil::NoneSegment() {
    FallPathSegment none;
    // A turn of -1 marks the absence of a segment, which lets the lookups return by value in every
    // case.
    none.Turn = -1;
    return none;
}

FallPathSegment BoardMoveUtil::FirstSegment(const Segments& list) {
    return list.empty() ? NoneSegment() : list.front();
}

FallPathSegment BoardMoveUtil::LastSegment(const Segments& list) {
    return list.empty() ? NoneSegment() : list.back();
}

FallPathSegment BoardMoveUtil::SegmentAtTurn(const Segments& list, std::int32_t turn) {
    for (const FallPathSegment& segment : list) {
        if (segment.Turn == turn) {
            return segment;
        }
    }
    return NoneSegment();
}

// Stops at the first later turn, so the list must be in rising order: with turns 2, 3 and 6,
// asking for 5 gives 3. If all are later, the result is none.
FallPathSegment BoardMoveUtil::LastSegmentNotAfter(const Segments& list, std::int32_t turn) {
    FallPathSegment found = NoneSegment();
    for (const FallPathSegment& segment : list) {
        if (segment.Turn > turn) {
            break;
        }
        found = segment;
    }
    return found;
}

FallPathSegment BoardMoveUtil::FirstWaitSegment(const Segments& list) {
    for (const FallPathSegment& segment : list) {
        if (segment.Wait) {
            return segment;
        }
    }
    return NoneSegment();
}

// A none segment as the starting point has turn -1, so the search then covers the whole list.
FallPathSegment BoardMoveUtil::NextWaitDoneSegment(const Segments& list, const FallPathSegment& after) {
    for (const FallPathSegment& segment : list) {
        if (segment.Turn >= 0 && segment.Turn > after.Turn && segment.IsWaitDone()) {
            return segment;
        }
    }
    return NoneSegment();
}

bool BoardMoveUtil::IsPathRunning(const Segments& list, std::int32_t turn) {
    // The last step takes a full turn, so a path whose last turn is 7 still runs at turn 8.
    return !list.empty() && list.back().Turn + 1 >= turn;
}

bool BoardMoveUtil::IsAtOrPastLastTurn(const Segments& list, std::int32_t turn) {
    return list.empty() || turn >= list.back().Turn;
}

bool BoardMoveUtil::IsStraightStep(const FallPathSegment& segment) {
    // A portal step counts as straight wherever its two cells lie.
    return segment.ThroughPortal || IsStraightFor(segment);
}

bool BoardMoveUtil::IsAtCell(BoardVector position, BoardPoint cell) {
    // The exact comparison suits positions that were snapped to a cell through ToVector; one still
    // on its way does not match.
    return position.X == static_cast<float>(cell.X) && position.Y == static_cast<float>(cell.Y);
}

// Gives the time left until the next step's turn when that step leaves from the row, or for a
// sideways exit the column, where the run ended: turn 9 at time 7.5 gives 1.5. Otherwise nothing
// is skipped.
float BoardMoveUtil::GetWaitSkip(const FallPathSegment& next, const FallPathSegment& runEnd, float turnTime) {
    const bool sameLine = IsVertical(next.ExitSide) ? next.From.Y == runEnd.To.Y : next.From.X == runEnd.To.X;
    return sameLine ? static_cast<float>(next.Turn) - turnTime : 0.0f;
}

// Distance in cells after a time in turns: with gravity 8 and power 2, half a turn gives 0.5 * 8 *
// 0.25 = 1 cell. Negative times are raised to zero, as a negative base with a fractional power has
// no real result.
float BoardMoveUtil::FallDistance(float turns) {
    const GamePropertyValues& tuning = BoardViewTuning();
    return 0.5f * tuning.m_BlockFulldownstepGravity *
           std::pow(std::max(0.0f, turns), tuning.m_BlockFulldownStraightPowFactor);
}

// The inverse of FallDistance: with gravity 8 and power 2, one cell takes the root of 2 / 8, half
// a turn. The distance must not be negative.
float BoardMoveUtil::TimeForFallDistance(float distance) {
    const GamePropertyValues& tuning = BoardViewTuning();
    return std::pow(2.0f * distance / tuning.m_BlockFulldownstepGravity,
                    1.0f / tuning.m_BlockFulldownStraightPowFactor);
}

BoardVector BoardMoveUtil::Advance(BoardVector position, FulldownDirType direction, float amount) {
    switch (direction) {
        case FulldownDirType::Top:
            position.Y += amount;
            break;
        case FulldownDirType::Bottom:
            position.Y -= amount;
            break;
        case FulldownDirType::Left:
            position.X += amount;
            break;
        case FulldownDirType::Right:
            position.X -= amount;
            break;
    }
    return position;
}

BoardVector BoardMoveUtil::ToVector(BoardPoint cell) {
    return {static_cast<float>(cell.X), static_cast<float>(cell.Y)};
}

BoardPoint BoardMoveUtil::CellBehind(BoardPoint cell, FulldownDirType direction) {
    // Moves one cell against the direction: behind (2,5) for Top lies (2,4). The values stay
    // whole, so the casts lose nothing.
    const BoardVector back = Advance(ToVector(cell), direction, -1.0f);
    return {static_cast<std::int32_t>(back.X), static_cast<std::int32_t>(back.Y)};
}

BoardVector BoardMoveUtil::PositionOnStep(const FallPathSegment& segment, float turnTime) {
    const float u = turnTime - static_cast<float>(segment.Turn);
    // Advance only follows the exit side from the start cell, so this snap is what puts a diagonal
    // or portal step in its target cell.
    if (u >= 1.0f) {
        return ToVector(segment.To);
    }
    return Advance(ToVector(segment.From), segment.ExitSide, u);
}

BoardVector BoardMoveUtil::AcceleratedStepPosition(const FallPathSegment& segment, float turnTime) {
    const float u = turnTime - static_cast<float>(segment.Turn);
    // Once one cell's worth of fall time has passed the step is over, which with strong gravity is
    // earlier than a full turn.
    if (u > TimeForFallDistance(1.0f)) {
        return ToVector(segment.To);
    }
    const float distance = FallDistance(u);
    BoardVector base = ToVector(segment.From);
    FulldownDirType direction = segment.ExitSide;
    if (segment.ThroughPortal) {
        // A portal step is split at half a cell: the block first leaves the start along the enter
        // side, then comes out from behind the target. At distance 0.7 toward (4,6) with exit Top
        // it stands at (4,5.7).
        if (distance >= 0.5f) {
            base = ToVector(CellBehind(segment.To, segment.ExitSide));
        } else {
            direction = segment.EnterSide;
        }
    }
    return Advance(base, direction, distance);
}

// Walks back from the given segment and keeps the earliest one that still joins the run. The given
// segment itself is not tested for being straight.
FallPathSegment BoardMoveUtil::StraightRunStart(const Segments& list, const FallPathSegment& segment,
                                                const BoardModel* board) {
    FallPathSegment result = segment;
    std::int32_t current = segment.Turn;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const FallPathSegment& e = *it;
        if (e.Turn >= segment.Turn) {
            continue;
        }
        // Moves through cells outside the window (spawn rows) neither join nor break the run.
        if (board != nullptr && !board->IsInActiveArea(e.To.X, e.To.Y)) {
            continue;
        }
        if (!e.ThroughPortal && !IsStraightFor(e)) {
            break;
        }
        // A gap in the turns means that the block paused, which ends the run: with turns 3, 4 and
        // 6, a run through 6 starts at 6.
        if (current - e.Turn > 1) {
            break;
        }
        result = e;
        current = e.Turn;
    }
    return result;
}

// The forward counterpart of StraightRunStart, with the same stops at a diagonal step or a turn
// gap, but without the window test.
FallPathSegment BoardMoveUtil::StraightRunEnd(const Segments& list, const FallPathSegment& segment) {
    FallPathSegment result = segment;
    std::int32_t current = segment.Turn;
    for (const FallPathSegment& e : list) {
        if (e.Turn <= segment.Turn) {
            continue;
        }
        if (!e.ThroughPortal && !IsStraightFor(e)) {
            break;
        }
        if (e.Turn - current > 1) {
            break;
        }
        result = e;
        current = e.Turn;
    }
    return result;
}

RunSample BoardMoveUtil::StraightRunPosition(const Segments& list, const FallPathSegment& runStart,
                                             const FallPathSegment& runEnd, float turnTime) {
    RunSample sample;
    const float distance = FallDistance(turnTime - static_cast<float>(runStart.Turn));
    const float whole = std::floor(distance);
    // Each whole cell fallen stands for one step of the run: starting at turn 4, a distance of 2.3
    // lands 0.3 into the step of turn 6. This needs a run without turn gaps, as the run searches
    // deliver.
    const std::int32_t turn = runStart.Turn + static_cast<std::int32_t>(whole);
    const float fraction = distance - whole;
    sample.fraction = fraction;
    const FallPathSegment current = SegmentAtTurn(list, turn);
    if (IsNone(current)) {
        // With no step for this turn, a hole inside the run holds the block at the last cell
        // reached, while anything from the run's end on holds it at the end cell with a none
        // segment.
        if (turn < runEnd.Turn) {
            sample.segment = LastSegmentNotAfter(list, turn);
            sample.position = ToVector(sample.segment.To);
        } else {
            sample.segment = NoneSegment();
            sample.position = ToVector(runEnd.To);
        }
        return sample;
    }
    sample.segment = current;
    // The fall has passed the run: the position holds at its end, though the sample still names
    // the later step.
    if (current.Turn > runEnd.Turn) {
        sample.position = ToVector(runEnd.To);
        return sample;
    }
    BoardVector base = ToVector(current.From);
    FulldownDirType direction = current.ExitSide;
    if (current.ThroughPortal) {
        if (fraction >= 0.5f) {
            base = ToVector(CellBehind(current.To, current.ExitSide));
        } else {
            direction = current.EnterSide;
        }
    }
    BoardVector position = Advance(base, direction, fraction);
    // On the last step the block may not pass the end cell. The limit applies only if it is
    // already in line with that cell; otherwise the position is left alone.
    if (current.Turn == runEnd.Turn) {
        const BoardVector end = ToVector(runEnd.To);
        if (IsVertical(current.ExitSide)) {
            if (position.X == end.X) {
                position.Y = MovesForward(current.ExitSide) ? std::min(position.Y, end.Y)
                                                            : std::max(position.Y, end.Y);
            }
        } else if (position.Y == end.Y) {
            position.X =
                MovesForward(current.ExitSide) ? std::min(position.X, end.X) : std::max(position.X, end.X);
        }
    }
    sample.position = position;
    return sample;
}

// Moves evenly across the fall direction while the main axis follows a power curve. The lead, a
// head start along the fall direction, fades out as progress nears 1. From 3 to 4 with lead 0.2,
// progress 0.5 and power 2, the main coordinate is 0.1 + 3 + 0.25 = 3.35.
BoardVector BoardMoveUtil::SideStepPosition(const FallPathSegment& segment, float lead, float progress) {
    const bool vertical = IsVertical(segment.ExitSide);
    const float fromMain = static_cast<float>(vertical ? segment.From.Y : segment.From.X);
    const float toMain = static_cast<float>(vertical ? segment.To.Y : segment.To.X);
    const float fromCross = static_cast<float>(vertical ? segment.From.X : segment.From.Y);
    const float toCross = static_cast<float>(vertical ? segment.To.X : segment.To.Y);

    const float cross = fromCross + (toCross - fromCross) * progress;
    const float delta = toMain - fromMain;
    float bump = 0.0f;
    // Skipped when both cells share the main coordinate, since the division would be by zero.
    if (std::fabs(delta) > 0.01f) {
        bump = std::pow(progress / std::fabs(delta), BoardViewTuning().m_BlockFulldownstepDiagonalPow);
        if (delta < 0.0f) {
            bump = -bump;
        }
    }
    const bool forward = MovesForward(segment.ExitSide);
    float main = (1.0f - progress) * (forward ? lead : -lead) + fromMain + bump;
    // Lead and curve together could pass the target; with equal main coordinates any positive lead
    // would.
    main = forward ? std::min(main, toMain) : std::max(main, toMain);
    return vertical ? BoardVector{cross, main} : BoardVector{main, cross};
}

BoardVector BoardMoveUtil::PositionThroughHiddenHop(const FallPathSegment& segment, float turnTime,
                                                    BoardVector entry, BoardVector exit) {
    const float u = turnTime - static_cast<float>(segment.Turn);
    if (u >= 1.0f) {
        return ToVector(segment.To);
    }
    // The first half of the turn leads to the entry point and the second half from the exit to the
    // target, with a jump between them: 0.25 is halfway to the entry, 0.75 halfway from the exit.
    if (u <= 0.5f) {
        return Lerp(ToVector(segment.From), entry, std::min(1.0f, 2.0f * u));
    }
    return Lerp(exit, ToVector(segment.To), std::min(1.0f, (u - 0.5f) * 2.0f));
}

FulldownDirType BoardMoveUtil::GetEntrySide(BoardPoint from, BoardPoint to) {
    // X is compared first, so a diagonal move enters by the left or right side. Equal cells fall
    // through to Top.
    if (to.X < from.X) {
        return FulldownDirType::Right;
    }
    if (from.X < to.X) {
        return FulldownDirType::Left;
    }
    if (to.Y < from.Y) {
        return FulldownDirType::Bottom;
    }
    return FulldownDirType::Top;
}

bool BoardMoveUtil::IsNotOpposite(FulldownDirType a, FulldownDirType b) {
    using D = FulldownDirType;
    return !((a == D::Bottom && b == D::Top) || (a == D::Top && b == D::Bottom) ||
             (a == D::Left && b == D::Right) || (a == D::Right && b == D::Left));
}

// Steps toward the named side, the reverse of Advance: Top lowers Y here, because a block coming
// from there moves toward growing Y. From (3,5), Top with offset 1 gives (4,4).
BoardPoint BoardMoveUtil::GetNeighbour(BoardPoint cell, FulldownDirType direction, std::int32_t sideOffset) {
    switch (direction) {
        case FulldownDirType::Top:
            return {cell.X + sideOffset, cell.Y - 1};
        case FulldownDirType::Bottom:
            return {cell.X + sideOffset, cell.Y + 1};
        case FulldownDirType::Left:
            return {cell.X - 1, cell.Y + sideOffset};
        case FulldownDirType::Right:
            return {cell.X + 1, cell.Y + sideOffset};
    }
    return {0, 0};
}

float BoardMoveUtil::GetMoveDuration(engine::Vec3 from, engine::Vec3 to, float minTime,
                                     float standardDistance, float duration) {
    // Without a standard distance there is nothing to scale by, so the full duration applies at
    // any length.
    if (standardDistance <= 0.0f) {
        return duration + minTime;
    }
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The duration is meant for the standard distance and scales with the real one, depth ignored:
    // distance 5 at standard 10, duration 0.6 and minimum 0.1 gives 0.4.
    return distance / standardDistance * duration + minTime;
}

}  // namespace kx
