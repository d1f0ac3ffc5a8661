/*
 * Lists one L five times, with each of its cells as the landing cell, then adds the turns: twenty
 * patterns.
 */
#include "board/MatchShapeRightAngle5.h"

namespace kx {

void MatchShapeRightAngle5::BuildPatterns() {
    AddPattern({{0, -1}, {0, -2}, {1, -2}, {2, -2}});
    AddPattern({{0, 1}, {0, -1}, {1, -1}, {2, -1}});
    AddPattern({{0, 1}, {0, 2}, {1, 0}, {2, 0}});
    AddPattern({{-1, 0}, {1, 0}, {-1, 1}, {-1, 2}});
    AddPattern({{-1, 0}, {-2, 0}, {-2, 1}, {-2, 2}});
    AddRotations();
}

}  // namespace kx
