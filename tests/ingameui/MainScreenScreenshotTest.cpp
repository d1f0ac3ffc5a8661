#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "boardview/art/IngameArtPalette.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/parts/KXUIActorObject.h"
#include "ingameui/parts/KXUIItemObject.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/ingame/support/ItemTableFixture.h"
#include "tests/ingameui/support/IngameSceneFixture.h"

namespace kx::testing {
namespace {

using engine::ui::Color;

// The main screen during a stage drawn by the software renderer with the generated pictures: the mission
// icon, the move counter and the item panel, each read back at the place the screen reports for it.
class MainScreenScreenshotTest : public IngameSceneFixture {
protected:
    static constexpr std::uint32_t kItem = 9100;

    void SetUp() override {
        IngameSceneFixture::SetUp();
        folder = engine::ui::testsupport::ScreenPicture::OutputFolder() / "ingame-art" / "main-screen";
        items.AddConsumeItem(kItem, 0);
        params.PlayerData.StartItems = {{kItem, 3}};
    }
    void Shoot() {
        const std::filesystem::path path = folder / "main-screen-during-stage.png";
        picture = engine::ui::testsupport::ScreenPicture::Shoot(path);
    }
    Color At(float x, float y) const { return picture.At(x, y); }
    static float Distance(Color a, Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    }
    // Pixels of white text in a square around a point.
    int TextPixelsAround(engine::Vec3 at, int half) const {
        int count = 0;
        for (int dy = -half; dy <= half; ++dy) {
            for (int dx = -half; dx <= half; ++dx) {
                const Color c = At(at.x + static_cast<float>(dx), at.y + static_cast<float>(dy));
                count += (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ? 1 : 0;
            }
        }
        return count;
    }

    test::ItemTableFixture items;
    std::filesystem::path folder;
    engine::ui::testsupport::ScreenPicture picture;
};

TEST_F(MainScreenScreenshotTest, MissionIconMoveCounterAndItemPanelDrawAtTheirPlaces) {
    IngameSceneHooks hooks;
    hooks.pictureFolder = folder;
    Enter(std::move(hooks));
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    Frames(30);
    KXUIIngameMain* screen = scene->MainScreen();
    KXUIActorObject* panel = screen->GetUIActorObject();
    ASSERT_NE(panel, nullptr);
    KXUIItemObject* icon = panel->FindItemIcon(kItem);
    ASSERT_NE(icon, nullptr);
    Shoot();
    ASSERT_TRUE(picture);

    // The mission icon draws the red block it asks for, with its count beside it.
    const engine::Vec3 mission = screen->GetMissionIconObjectWorldPos(0);
    EXPECT_LT(Distance(At(mission.x, mission.y), IngameArtPalette::kRed), 0.05f) << "mission icon";
    EXPECT_GT(TextPixelsAround(screen->m_MissionIconGroup->GetMissionIconObject(0)
                                   ->m_CurrCountLabel->GetTransform()
                                   .GetPosition(),
                               16),
              20)
        << "mission count";
    // The move counter reads in the top bar's left box.
    EXPECT_GT(TextPixelsAround(screen->m_TurnLabel->GetTransform().GetPosition(), 22), 20) << "move counter";

    // The item icon stands out of the panel's frame, with its count in the corner.
    const engine::Vec3 item = screen->GetItemIconWorldPos(kItem);
    EXPECT_LT(item.y, CellCentre(0, 3).y - 100) << "the item panel sits below the board";
    const Color frame = At(item.x + 56, item.y + 56);
    EXPECT_GT(Distance(At(item.x, item.y), frame), 0.2f) << "item picture";
    EXPECT_GT(TextPixelsAround(icon->m_ItemCountLabel->GetTransform().GetPosition(), 16), 20) << "item count";
    EXPECT_EQ(TextPixelsAround(item + engine::Vec3{250, 0, 0}, 16), 0) << "no text beside the only item";
}

}  // namespace
}  // namespace kx::testing
