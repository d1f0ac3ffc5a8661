#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board/BoardCell.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/art/IngameArtPalette.h"
#include "boardview/views/KXUIBlock.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/ingameui/support/IngameSceneFixture.h"

namespace kx::testing {
namespace {

using engine::ui::Color;

// The stage's first settled frame drawn by the software renderer with the generated pictures, read back
// from the PNG at points the coordinate mapper names.
class BoardScreenshotTest : public IngameSceneFixture {
protected:
    void SetUp() override {
        IngameSceneFixture::SetUp();
        folder = engine::ui::testsupport::ScreenPicture::OutputFolder() / "ingame-art" / "board";
    }
    void Shoot() {
        const std::filesystem::path path = folder / "first-settled-frame.png";
        picture = engine::ui::testsupport::ScreenPicture::Shoot(path);
    }
    Color At(float x, float y) const { return picture.At(x, y); }
    static void ExpectColor(Color actual, Color expected, const std::string& what) {
        EXPECT_NEAR(actual.r, expected.r, 3 / 255.0f) << what;
        EXPECT_NEAR(actual.g, expected.g, 3 / 255.0f) << what;
        EXPECT_NEAR(actual.b, expected.b, 3 / 255.0f) << what;
    }

    // Settled also means every fade-in of a block has reached full colour.
    bool RunUntilFadesEnd() {
        for (int frame = 0; frame < 120; ++frame) {
            bool fading = false;
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 4; ++x) {
                    auto* view = dynamic_cast<KXUIBlock*>(
                        scene->RenderManager().BlockPool().GetActorAt(x, y)->GetView());
                    fading = fading || view->GetAlpha() < 1.0f;
                }
            }
            if (!fading) {
                Frames(1);
                return true;
            }
            Frames(1);
        }
        return false;
    }

    std::filesystem::path folder;
    engine::ui::testsupport::ScreenPicture picture;
};

TEST_F(BoardScreenshotTest, BlocksAndCellsShowTheirColoursWhereTheMapperPutsThem) {
    IngameSceneHooks hooks;
    hooks.pictureFolder = folder;
    Enter(std::move(hooks));
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    ASSERT_TRUE(RunUntilFadesEnd());
    Shoot();
    ASSERT_TRUE(picture);

    const BoardModel& board = scene->Controller()->Board();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{3, 0}, std::pair{1, 2}, std::pair{2, 3},
                        std::pair{3, 3}}) {
        const engine::Vec3 centre = CellCentre(x, y);
        const BlockType type = board.GetCell(x, y)->BlockType;
        ExpectColor(At(centre.x, centre.y), IngameArtPalette::OfBlock(type),
                    "block at " + std::to_string(x) + "," + std::to_string(y));
    }
    // The mission icon of the top bar draws the red block it asks for.
    const engine::Vec3 mission = scene->MainScreen()->GetMissionIconObjectWorldPos(0);
    ExpectColor(At(mission.x, mission.y), IngameArtPalette::kRed, "mission icon");
    // Between two inner blocks the cell shows: the block pictures are smaller than their cells.
    for (auto [x, y] : {std::pair{1, 1}, std::pair{2, 2}}) {
        const engine::Vec3 centre = CellCentre(x, y);
        ExpectColor(At(centre.x + 37, centre.y), IngameArtPalette::kCell,
                    "cell at " + std::to_string(x) + "," + std::to_string(y));
    }
}

}  // namespace
}  // namespace kx::testing
