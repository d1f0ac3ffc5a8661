/*
 * Lists the plus from each of its tips, then from its centre, which needs no turns.
 */
#include "board/MatchShapeCross5.h"

namespace kx {

void MatchShapeCross5::BuildPatterns() {
    AddPattern({{1, 0}, {2, 0}, {1, -1}, {1, 1}});
    AddRotations();
    AddPattern({{1, 0}, {-1, 0}, {0, -1}, {0, 1}});
}

}  // namespace kx
