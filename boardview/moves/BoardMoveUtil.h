#pragma once

#include <cstdint>
#include <vector>

#include "board/FallPathSegment.h"
#include "board/kinds/BoardPoint.h"
#include "board/kinds/BoardVector.h"
#include "board/kinds/CellLayoutKinds.h"
#include "engine/Math.h"

namespace kx {

class BoardModel;

// One point of a straight run: where the block is, the segment it lies on (or the none-segment) and how
// far it is into the cell beyond the whole cells.
struct RunSample {
    BoardVector position;
    FallPathSegment segment;
    float fraction = 0.0f;
};

// The position law of moving blocks (positions in board cells: x right, y down, integers at centres),
// replayed from the one-cell moves the rules recorded. A direction names the side a block comes from (Top
// moves down). Queries that find nothing answer the none-segment, whose turn is -1.
class BoardMoveUtil {
public:
    using Segments = std::vector<FallPathSegment>;

    static FallPathSegment NoneSegment();
    static bool IsNone(const FallPathSegment& segment) { return segment.Turn == -1; }

    static FallPathSegment FirstSegment(const Segments& list);
    static FallPathSegment LastSegment(const Segments& list);
    static FallPathSegment SegmentAtTurn(const Segments& list, std::int32_t turn);
    static FallPathSegment LastSegmentNotAfter(const Segments& list, std::int32_t turn);
    static FallPathSegment FirstWaitSegment(const Segments& list);
    static FallPathSegment NextWaitDoneSegment(const Segments& list, const FallPathSegment& after);
    static bool IsPathRunning(const Segments& list, std::int32_t turn);
    static bool IsAtOrPastLastTurn(const Segments& list, std::int32_t turn);
    static bool IsStraightStep(const FallPathSegment& segment);
    static bool IsSameTurn(const FallPathSegment& a, const FallPathSegment& b) { return a.Turn == b.Turn; }
    static bool IsAtCell(BoardVector position, BoardPoint cell);
    static float GetWaitSkip(const FallPathSegment& next, const FallPathSegment& runEnd, float turnTime);

    // Cells covered after `turns` turns of a straight fall, and its inverse.
    static float FallDistance(float turns);
    static float TimeForFallDistance(float distance);
    static float FallDistanceAfter(float turns) { return FallDistance(turns); }

    static BoardVector Advance(BoardVector position, FulldownDirType direction, float amount);
    static BoardVector ToVector(BoardPoint cell);
    // The cell a block entering `cell` along `direction` came from.
    static BoardPoint CellBehind(BoardPoint cell, FulldownDirType direction);

    static BoardVector PositionOnStep(const FallPathSegment& segment, float turnTime);
    static BoardVector AcceleratedStepPosition(const FallPathSegment& segment, float turnTime);
    static FallPathSegment StraightRunStart(const Segments& list, const FallPathSegment& segment,
                                            const BoardModel* board);
    static FallPathSegment StraightRunEnd(const Segments& list, const FallPathSegment& segment);
    static RunSample StraightRunPosition(const Segments& list, const FallPathSegment& runStart,
                                         const FallPathSegment& runEnd, float turnTime);
    static BoardVector SideStepPosition(const FallPathSegment& segment, float lead, float progress);
    static BoardVector PositionThroughHiddenHop(const FallPathSegment& segment, float turnTime,
                                                BoardVector entry, BoardVector exit);

    static FulldownDirType GetEntrySide(BoardPoint from, BoardPoint to);
    static bool IsNotOpposite(FulldownDirType a, FulldownDirType b);
    static BoardPoint GetNeighbour(BoardPoint cell, FulldownDirType direction, std::int32_t sideOffset);

    // A flight (in x and y) as long as the standard distance takes `duration`; every flight takes `minTime`
    // more. A
    // standard distance that is not positive counts every flight as standard.
    static float GetMoveDuration(engine::Vec3 from, engine::Vec3 to, float minTime, float standardDistance,
                                 float duration);
};

}  // namespace kx
