#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "board/BlockCreateSpec.h"
#include "board/MatchShapeType.h"
#include "board/SwapCandidate.h"
#include "board/kinds/BoardPoint.h"

namespace kx {

// One possible swap, or one found match. The cells are the one at From (the block that moves) and those at
// Anchor + each offset. Records come from one process-wide queue and are reused without clearing.
class MatchGroup {
public:
    MatchShapeType Shape = MatchShapeType::MaxCount;
    std::optional<BlockCreateSpec> CreateSpec;
    std::int32_t MergeCount = 0;
    BoardPoint From;
    BoardPoint To;
    BoardPoint Anchor;
    const MatchPattern* Offsets = nullptr;  // the shape's own pattern, never changed
    bool Discarded = false;

    void Set(MatchShapeType shape, const std::optional<BlockCreateSpec>& createSpec, std::int32_t mergeCount,
             BoardPoint from, BoardPoint to, const MatchPattern* offsets);
    void AddMergeCount(std::int32_t delta) { MergeCount += delta; }
    SwapCandidate AsCandidate() const {
        return {Shape,     From, To, Offsets, CreateSpec ? std::optional(CreateSpec->Level) : std::nullopt,
                MergeCount};
    }

    static std::unique_ptr<MatchGroup> Take();
    // False for none.
    static bool Release(std::unique_ptr<MatchGroup> group);
    static void ClearPool();
    static std::size_t PoolCount();
};

}  // namespace kx
