#pragma once

#include <cstddef>
#include <vector>

#include "board/CellValue.h"
#include "board/kinds/BoardPoint.h"

namespace kx {

class BoardModel;

// One conveyor line: each turn it carries the records on its Fill positions one Fill position forward.
class MovingWalkLine {
public:
    MovingWalkLine();

    bool Init(BoardModel* board, std::vector<CellValue> cells);
    void Link();
    bool AllInWindow() const;
    bool HasObstacle() const;
    int FirstStop() const;
    void ResetFill();
    bool Step();

    // Circular: a negative index counts back from the end. None for an empty line.
    const CellValue* At(int index) const;
    CellValue* At(int index);
    const std::vector<CellValue>& Cells() const { return cells_; }
    std::vector<CellValue>& Cells() { return cells_; }

private:
    static BoardPoint PositionOf(const CellValue& value) { return {value.X, value.Y}; }

    std::vector<BoardPoint> path_;
    BoardModel* board_ = nullptr;
    std::vector<CellValue> cells_;
};

}  // namespace kx
