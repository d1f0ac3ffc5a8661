#pragma once

#include "board/MatchShape.h"

namespace kx {

// Five in a line.
class MatchShapeLine5 final : public MatchShape {
public:
    MatchShapeLine5() : MatchShape(MatchShapeType::Line5) { BuildPatterns(); }

protected:
    void BuildPatterns() override;
};

}  // namespace kx
