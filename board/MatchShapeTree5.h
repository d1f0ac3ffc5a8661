#pragma once

#include "board/MatchShape.h"

namespace kx {

// A T of five: a bar of three with a stem of two.
class MatchShapeTree5 final : public MatchShape {
public:
    MatchShapeTree5() : MatchShape(MatchShapeType::Tree5) { BuildPatterns(); }

protected:
    void BuildPatterns() override;
};

}  // namespace kx
