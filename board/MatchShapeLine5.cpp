/*
 * Turns the end and second-place patterns; the middle ones follow unturned, since a half turn
 * would only repeat them.
 */
#include "board/MatchShapeLine5.h"

namespace kx {

void MatchShapeLine5::BuildPatterns() {
    AddPattern({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    AddPattern({{-1, 0}, {1, 0}, {2, 0}, {3, 0}});
    AddRotations();
    AddPattern({{-1, 0}, {-2, 0}, {1, 0}, {2, 0}});
    AddPattern({{0, -1}, {0, -2}, {0, 1}, {0, 2}});
}

}  // namespace kx
