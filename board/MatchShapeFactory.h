#pragma once

#include <memory>

#include "board/MatchShape.h"

namespace kx {

class MatchShapeFactory {
public:
    bool Init() { return true; }
    // None for MaxCount or any value that names no shape.
    std::unique_ptr<MatchShape> Create(MatchShapeType kind) const;
    void Release() {}
};

}  // namespace kx
