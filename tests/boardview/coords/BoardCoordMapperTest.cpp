/*
 * Checks how board cells turn into positions local to the block layer, and how those turn into
 * world positions and back. Setup alone, with the board and cell sizes, is enough for the local
 * conversions. The world conversions also follow the transform of the layer node passed to Init,
 * until Release drops it.
 */
#include "boardview/coords/BoardCoordMapper.h"

#include <gtest/gtest.h>

#include "engine/Destroy.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace kx {
namespace {

struct CellCase {
    int width, height, cellWidth, cellHeight;
    float x, y;
    float expectX, expectY;
};

// Each CellCase runs as a test of its own with a fresh mapper, so no case depends on the one
// before it.
class CellToLocalTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellToLocalTest, MapsCellCentres) {
    const CellCase& c = GetParam();
    BoardCoordMapper mapper;
    mapper.Setup(c.width, c.height, c.cellWidth, c.cellHeight);
    const engine::Vec3 p = mapper.CellToLocal(c.x, c.y);
    EXPECT_FLOAT_EQ(p.x, c.expectX);
    EXPECT_FLOAT_EQ(p.y, c.expectY);
}

// The local origin is the board centre and y grows upwards, while rows count downwards. On 7 x 9
// cells of 100, cell (0, 0) gives x = (0 - 3) * 100 = -300 and y = 4 * 100 = 400. In the last case
// the row step gives y = 400 - 90 = 310.
INSTANTIATE_TEST_SUITE_P(
    Boards, CellToLocalTest,
    ::testing::Values(CellCase{7, 9, 100, 100, 0, 0, -300, 400}, CellCase{7, 9, 100, 100, 3, 4, 0, 0},
                      CellCase{7, 9, 100, 100, 6, 8, 300, -400},
                      // Even width: the two middle columns straddle the centre line.
                      CellCase{8, 8, 100, 100, 3, 0, -50, 350}, CellCase{8, 8, 100, 100, 4, 0, 50, 350},
                      // Fractional cells lie between their neighbours.
                      CellCase{7, 9, 100, 100, 2.5f, 0, -50, 400},
                      // Rows step by the cell width, the origin uses the height.
                      CellCase{7, 9, 90, 100, 0, 0, -270, 400}, CellCase{7, 9, 90, 100, 0, 1, -270, 310}));

// The centre of cell (0, 0) is (-300, 400), and half of a 100 unit cell is 50, hence -350 and 450.
TEST(BoardCoordMapperTest, CornerIsHalfACellUpAndLeft) {
    BoardCoordMapper mapper;
    mapper.Setup(7, 9, 100, 100);
    const engine::Vec3 corner = mapper.CellCornerToLocal(0, 0);
    EXPECT_FLOAT_EQ(corner.x, -350);
    EXPECT_FLOAT_EQ(corner.y, 450);
}

TEST(BoardCoordMapperTest, WorldFollowsTheLayerAndBack) {
    engine::Engine engine;
    engine::Node* layer = engine::Node::Create("BlockLayer");
    layer->GetTransform().SetLocalPosition({10, -20, 5});
    layer->GetTransform().SetLocalScale({2, 2, 1});
    BoardCoordMapper mapper;
    mapper.Setup(7, 9, 100, 100);
    mapper.Init(layer);

    // The layer scales first and then shifts: x = -300 * 2 + 10 = -590 and y = 400 * 2 - 20 = 780.
    // The result has z = 0 although the layer stands at z = 5.
    const engine::Vec3 world = mapper.CellToWorld(0, 0);
    EXPECT_FLOAT_EQ(world.x, -590);
    EXPECT_FLOAT_EQ(world.y, 780);
    EXPECT_FLOAT_EQ(world.z, 0);
    const engine::Vec3 back = mapper.WorldToLocal(world);
    EXPECT_NEAR(back.x, -300, 1e-3);
    EXPECT_NEAR(back.y, 400, 1e-3);
    EXPECT_EQ(mapper.CellToWorldByGimmick(GimmickType::G_Brick, 0, 0), world);

    // Without a layer the mapper returns the local position unchanged. Releasing comes before the
    // layer is destroyed, so the mapper lets go of the node while it still exists.
    mapper.Release();
    EXPECT_EQ(mapper.LocalToWorld({1, 2, 0}), (engine::Vec3{1, 2, 0}));
    engine::DestroyImmediate(layer);
}

}  // namespace
}  // namespace kx
