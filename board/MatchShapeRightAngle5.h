#pragma once

#include "board/MatchShape.h"

namespace kx {

// An L of five with arms of three.
class MatchShapeRightAngle5 final : public MatchShape {
public:
    MatchShapeRightAngle5() : MatchShape(MatchShapeType::RightAngle5) { BuildPatterns(); }

protected:
    void BuildPatterns() override;
};

}  // namespace kx
