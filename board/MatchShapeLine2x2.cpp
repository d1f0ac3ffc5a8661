/*
 * Lists the square once for each corner the landing cell can take.
 */
#include "board/MatchShapeLine2x2.h"

namespace kx {

void MatchShapeLine2x2::BuildPatterns() {
    AddPattern({{1, 0}, {0, 1}, {1, 1}});
    AddPattern({{-1, 0}, {-1, -1}, {0, -1}});
    AddPattern({{1, 0}, {1, -1}, {0, -1}});
    AddPattern({{-1, 0}, {-1, 1}, {0, 1}});
}

}  // namespace kx
