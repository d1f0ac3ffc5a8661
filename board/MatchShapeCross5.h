#pragma once

#include "board/MatchShape.h"

namespace kx {

// A plus sign of five.
class MatchShapeCross5 final : public MatchShape {
public:
    MatchShapeCross5() : MatchShape(MatchShapeType::Cross5) { BuildPatterns(); }

protected:
    void BuildPatterns() override;
};

}  // namespace kx
