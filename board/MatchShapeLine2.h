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
    bool SwapTestIn(const MatchWindow&, BoardPoint, BoardPoint, std::int32_t,
                    SwapCandidateList&) const override {
        return false;
    }

protected:
    void BuildPatterns() override;
};

}  // namespace kx
