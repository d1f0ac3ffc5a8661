/*
 * Turns cell coordinates into layer-local points by plain arithmetic, then into world points
 * through the block layer's transform. Setup supplies the sizes for the first step and Init the
 * layer for the second.
 */
#include "boardview/coords/BoardCoordMapper.h"

#include "engine/Node.h"

namespace kx {

bool BoardCoordMapper::Setup(int boardWidth, int boardHeight, int cellWidth, int cellHeight) {
    boardWidth_ = boardWidth;
    boardHeight_ = boardHeight;
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    return true;
}

bool BoardCoordMapper::Init(engine::Node* blockLayer) {
    blockLayer_ = blockLayer;
    return true;
}

void BoardCoordMapper::Release() {
    blockLayer_.Reset();
}

// Gives the centre of a cell. With 9 columns of width 100 the half span is (900 - 100) / 2 = 400,
// so x = 0 lands at -400, x = 4 at 0 and x = 8 at 400.
engine::Vec3 BoardCoordMapper::CellToLocal(float x, float y) const {
    const float cw = static_cast<float>(cellWidth_);
    const float halfSpanX = static_cast<float>(boardWidth_ * cellWidth_ - cellWidth_) * 0.5f;
    const float halfSpanY = static_cast<float>(boardHeight_ * cellHeight_ - cellHeight_) * 0.5f;
    return {cw * x - halfSpanX, halfSpanY - cw * y, 0.0f};
}

// Gives the top-left corner of a cell: the same 9 columns start at -450, half a cell left of the
// first centre.
engine::Vec3 BoardCoordMapper::CellCornerToLocal(float x, float y) const {
    const float cw = static_cast<float>(cellWidth_);
    const float halfWidth = static_cast<float>(boardWidth_ * cellWidth_) * 0.5f;
    const float halfHeight = static_cast<float>(boardHeight_ * cellHeight_) * 0.5f;
    return {cw * x - halfWidth, halfHeight - cw * y, 0.0f};
}

engine::Vec3 BoardCoordMapper::LocalToWorld(engine::Vec3 local) const {
    const engine::Node* layer = blockLayer_.Get();
    if (layer == nullptr) {
        return {local.x, local.y, 0.0f};
    }
    // Clearing z before and after the transform keeps the point at z = 0 even when the layer sits
    // at another depth.
    const engine::Vec3 world = layer->GetTransform().TransformPoint({local.x, local.y, 0.0f});
    return {world.x, world.y, 0.0f};
}

engine::Vec3 BoardCoordMapper::WorldToLocal(engine::Vec3 world) const {
    const engine::Node* layer = blockLayer_.Get();
    if (layer == nullptr) {
        return {world.x, world.y, 0.0f};
    }
    const engine::Vec3 local = layer->GetTransform().InverseTransformPoint({world.x, world.y, 0.0f});
    return {local.x, local.y, 0.0f};
}

engine::Vec3 BoardCoordMapper::CellToWorldByGimmick(GimmickType, float x, float y) const {
    return CellToWorld(x, y);
}

}  // namespace kx
