#include "engine/ui/TextureWindow.h"

#include <cmath>

namespace engine::ui {
namespace {

struct Span {
    float source0, source1, target0, target1;
};

// The window [start, start + length) on a line of repeating unit cells, cut at every cell edge; a
// mirrored window (negative length) is drawn unmirrored.
std::vector<Span> CutLine(float start, float length) {
    std::vector<Span> spans;
    length = std::abs(length);
    if (length == 0 || !std::isfinite(start) || !std::isfinite(length)) {
        return spans;
    }
    const float end = start + length;
    for (float cell = std::floor(start); cell < end; cell += 1) {
        const float a = std::max(start, cell);
        const float b = std::min(end, cell + 1);
        if (b > a) {
            spans.push_back({a - cell, b - cell, (a - start) / length, (b - start) / length});
        }
    }
    return spans;
}

}  // namespace

std::vector<TextureWindowPiece> CutTextureWindow(Vec2 offset, Vec2 scale) {
    std::vector<TextureWindowPiece> pieces;
    for (const Span& x : CutLine(offset.x, scale.x)) {
        for (const Span& y : CutLine(offset.y, scale.y)) {
            pieces.push_back(
                {{x.source0, y.source0, x.source1, y.source1}, {x.target0, y.target0, x.target1, y.target1}});
        }
    }
    return pieces;
}

}  // namespace engine::ui
