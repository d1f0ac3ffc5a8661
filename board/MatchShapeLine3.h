#pragma once

#include "board/MatchShape.h"

namespace kx {

// Three in a line; the shape that decides whether any move is possible.
class MatchShapeLine3 final : public MatchShape {
public:
    MatchShapeLine3() : MatchShape(MatchShapeType::Line3) { BuildPatterns(); }

    bool UsedInMoveSearch() const override { return true; }

protected:
    void BuildPatterns() override;
};

}  // namespace kx
