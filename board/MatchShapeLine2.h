#pragma once

#include "board/MatchShape.h"

namespace kx {

// Registered first and takes part in the move search, but never yields a pattern or a group.
class MatchShapeLine2 final : public MatchShape {
public:
    MatchShapeLine2() : MatchShape(MatchShapeType::Line2) { BuildPatterns(); }

    bool UsedInMoveSearch() const override { return true; }
    const MatchPattern* FindPatternAt(BoardPoint, BlockType) const override { return nullptr; }
    bool SwapTest(BoardPoint, BoardPoint, const BoardCell*, const BoardCell*,
                  MatchGroupList&) const override {
        return false;
    }
    const MatchPattern* FindPatternIn(const MatchWindow&) const override { return nullptr; }
    void SwapTestIn(std::span<const SwapMove>, SwapCandidateList&) const override {}

protected:
    void BuildPatterns() override;
};

}  // namespace kx
