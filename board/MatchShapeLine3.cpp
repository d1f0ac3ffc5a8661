/*
 * Lists the line from its end, turned four ways, then from its middle.
 */
#include "board/MatchShapeLine3.h"

namespace kx {

void MatchShapeLine3::BuildPatterns() {
    AddPattern({{1, 0}, {2, 0}});
    AddRotations();
    AddPattern({{1, 0}, {-1, 0}});
    AddPattern({{0, 1}, {0, -1}});
}

}  // namespace kx
