/*
 * Lists the landing cell at the end or in second place, turned four ways.
 */
#include "board/MatchShapeLine4.h"

namespace kx {

void MatchShapeLine4::BuildPatterns() {
    AddPattern({{1, 0}, {2, 0}, {3, 0}});
    AddPattern({{-1, 0}, {1, 0}, {2, 0}});
    AddRotations();
}

}  // namespace kx
