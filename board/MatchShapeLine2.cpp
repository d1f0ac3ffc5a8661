/*
 * Lists the four straight neighbours, one offset to a pattern.
 */
#include "board/MatchShapeLine2.h"

namespace kx {

void MatchShapeLine2::BuildPatterns() {
    AddPattern({{1, 0}});
    AddPattern({{-1, 0}});
    AddPattern({{0, -1}});
    AddPattern({{0, 1}});
}

}  // namespace kx
