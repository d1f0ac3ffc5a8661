#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/MatchShapeType.h"
#include "board/kinds/BoardPoint.h"

namespace kx {

// One possible swap as the searches find it, in plain storage that is reused from search to search: the
// block at From moves onto To and completes the pattern Offsets (relative to To) of Shape. The finder makes
// a pooled MatchGroup of it only for the callers that ask for groups.
struct SwapCandidate {
    MatchShapeType Shape = MatchShapeType::MaxCount;
    BoardPoint From;
    BoardPoint To;
    const MatchPattern* Offsets = nullptr;  // the shape's own pattern, never changed
    std::optional<std::int32_t> MadeLevel;  // the level of the merge block the match makes
    std::int32_t MergeCount = 0;            // merge blocks among the cells, at most 2
};

using SwapCandidateList = std::vector<SwapCandidate>;

// One index per swap of two neighbours on a board sizeX wide, whichever of them moves: its upper or left end,
// the one with the lower cell index, and whether it goes down or across. Below twice the cell count.
constexpr std::size_t SwapIndexOf(BoardPoint from, BoardPoint to, std::int32_t sizeX) {
    const std::int32_t first =
        from.X + from.Y * sizeX < to.X + to.Y * sizeX ? from.X + from.Y * sizeX : to.X + to.Y * sizeX;
    return static_cast<std::size_t>(first * 2 + (from.X == to.X ? 1 : 0));
}

}  // namespace kx
