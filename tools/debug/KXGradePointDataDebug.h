#pragma once

#include <cstdint>

namespace kx {

// A grade point as the debug views show it.
struct KXGradePointDataDebug {
    int32_t GradePoint = 0;
};

}  // namespace kx
