#pragma once

#include <cstdint>
#include <vector>

#include "board/MatchShapeType.h"
#include "board/kinds/BoardPoint.h"

namespace kx {

// One shape found on the board: the examined cell first, then the pattern's cells in pattern order.
class MatchShapeResult {
public:
    MatchShapeType Shape = MatchShapeType::MaxCount;
    std::vector<BoardPoint> Cells;

    void Clear() {
        Cells.clear();
        Shape = MatchShapeType::MaxCount;
    }
    void Add(BoardPoint point) { Cells.push_back(point); }
    std::int32_t Count() const { return static_cast<std::int32_t>(Cells.size()); }
    // (0, 0) outside 0 .. Count - 1.
    BoardPoint GetAt(std::int32_t index) const {
        return index >= 0 && index < Count() ? Cells[static_cast<std::size_t>(index)] : BoardPoint{};
    }
    MatchShapeType GetShape() const { return Shape; }
    void SetShape(MatchShapeType shape) { Shape = shape; }
};

}  // namespace kx
