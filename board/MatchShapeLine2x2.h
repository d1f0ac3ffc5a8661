/*
 * Builds its patterns in its own constructor, where the override is in effect, and answers yes to
 * UsedInMoveSearch.
 */
#pragma once

#include "board/MatchShape.h"

namespace kx {

// A 2 by 2 square.
class MatchShapeLine2x2 final : public MatchShape {
public:
    MatchShapeLine2x2() : MatchShape(MatchShapeType::Line2x2) { BuildPatterns(); }

    bool UsedInMoveSearch() const override { return true; }

protected:
    void BuildPatterns() override;
};

}  // namespace kx
