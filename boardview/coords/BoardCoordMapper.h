#pragma once

#include "board/kinds/BlockKinds.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace kx {

// Board cells (x right, y down, row 0 on top, fractional while a block moves) to points of the board
// view's block layer, whose origin is the board's centre, and on to world space. Points carry z = 0.
class BoardCoordMapper {
public:
    bool Setup(int boardWidth, int boardHeight, int cellWidth, int cellHeight);
    bool Init(engine::Node* blockLayer);
    void Release();

    int GetBoardWidth() const { return boardWidth_; }
    int GetBoardHeight() const { return boardHeight_; }
    int GetCellWidth() const { return cellWidth_; }
    int GetCellHeight() const { return cellHeight_; }

    // Rows step by the cell width, as the board's square grid was laid out; only the vertical origin
    // uses the cell height.
    engine::Vec3 CellToLocal(float x, float y) const;
    engine::Vec3 CellCornerToLocal(float x, float y) const;
    // Without a layer the point is passed through unchanged.
    engine::Vec3 LocalToWorld(engine::Vec3 local) const;
    engine::Vec3 WorldToLocal(engine::Vec3 world) const;
    engine::Vec3 CellToWorld(float x, float y) const { return LocalToWorld(CellToLocal(x, y)); }
    engine::Vec3 CellToWorldByGimmick(GimmickType gimmick, float x, float y) const;

private:
    engine::Ref<engine::Node> blockLayer_;
    int boardWidth_ = 0;
    int boardHeight_ = 0;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
};

}  // namespace kx
