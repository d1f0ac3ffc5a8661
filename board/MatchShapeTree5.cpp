/*
 * Lists one T five times, with each of its cells as the landing cell, then adds the turns: twenty
 * patterns.
 */
#include "board/MatchShapeTree5.h"

namespace kx {

void MatchShapeTree5::BuildPatterns() {
    AddPattern({{1, 0}, {2, 0}, {1, 1}, {1, 2}});
    AddPattern({{1, 0}, {-1, 0}, {0, 1}, {0, 2}});
    AddPattern({{-1, 0}, {-2, 0}, {-1, 1}, {-1, 2}});
    AddPattern({{-1, -1}, {1, -1}, {0, -1}, {0, 1}});
    AddPattern({{-1, -2}, {1, -2}, {0, -1}, {0, -2}});
    AddRotations();
}

}  // namespace kx
