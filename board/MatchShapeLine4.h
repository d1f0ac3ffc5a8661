#pragma once

#include "board/MatchShape.h"

namespace kx {

// Four in a line.
class MatchShapeLine4 final : public MatchShape {
public:
    MatchShapeLine4() : MatchShape(MatchShapeType::Line4) { BuildPatterns(); }

protected:
    void BuildPatterns() override;
};

}  // namespace kx
