/*
 * Checks the main screen of a running stage: the skip button's one-press rule, the highlight on a
 * selected cell, and the panel shown while an item waits for its target. Each test enters the
 * scene and waits for the idle input state before it touches the screen. The skip tests send taps
 * through the UI camera, while the other two call the screen's methods directly. The block-select
 * test also compares two pictures, one taken before the mode and one during it, so its picture
 * folder must be set before the scene is entered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/parts/KXUIActorObject.h"
#include "ingameui/parts/KXUIItemObject.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/ingame/support/ItemTableFixture.h"
#include "tests/ingameui/support/IngameSceneFixture.h"

namespace kx::testing {
namespace {

using engine::ui::Color;

// The main screen of a running stage with its skip button, selected-block highlight and block-select info,
// driven through taps on the UI camera.
class MainScreenSelectAndSkipTest : public IngameSceneFixture {
protected:
    static constexpr std::uint32_t kItem = 9100;

    // AddConsumeItem has to run before the lookup, as the row edited here is the one it adds. The
    // name is read back later from the select panel's label, and the start items are set here
    // because the tests enter the scene after this.
    void SetUp() override {
        IngameSceneFixture::SetUp();
        items.AddConsumeItem(kItem, 0);
        KXItemData* row = SingletonHelper<KXItemCategory>::Instance()->GetItemByUID(kItem);
        row->Name = "Hammer";
        row->Description = "Breaks one block.";
        params.PlayerData.StartItems = {{kItem, 3}};
    }
    // Press and release go to the same point with no frame between them; the frame that follows
    // lets the screen act on the tap before the test looks at it.
    void Tap(engine::Vec3 world) {
        camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Began, Screen(world));
        camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Ended, Screen(world));
        Frames(1);
    }
    KXUIIngameMain& MainScreen() { return *scene->MainScreen(); }

    // Needs folder to be set by the test beforehand; SetUp leaves it empty.
    engine::ui::testsupport::ScreenPicture Shoot(const std::string& name) {
        return engine::ui::testsupport::ScreenPicture::Shoot(folder / name);
    }
    static Color At(const engine::ui::testsupport::ScreenPicture& picture, float x, float y) {
        return picture.At(x, y);
    }
    // Sums the differences of red, green and blue and ignores alpha. The limit of 0.2 used below
    // is reached, for example, when one channel alone differs by 51 of 255 steps.
    static float Distance(Color a, Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    }
    // Pixels of white text in a square around a point.
    static int TextPixelsAround(const engine::ui::testsupport::ScreenPicture& picture, engine::Vec3 at,
                                int half) {
        int count = 0;
        // The square has 2 * half + 1 pixels a side, so half = 24 looks at 49 x 49 = 2401 points.
        // A point counts only when all three channels pass 0.95, which leaves out coloured art and
        // the dim edges of letters.
        for (int dy = -half; dy <= half; ++dy) {
            for (int dx = -half; dx <= half; ++dx) {
                const Color c = At(picture, at.x + static_cast<float>(dx), at.y + static_cast<float>(dy));
                count += (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ? 1 : 0;
            }
        }
        return count;
    }

    test::ItemTableFixture items;
    std::filesystem::path folder;
    engine::ui::testsupport::ScreenPicture before;
    engine::ui::testsupport::ScreenPicture during;
};

TEST_F(MainScreenSelectAndSkipTest, TheSkipButtonCountsOnePressUntilItIsShownAgainWithANewHandler) {
    Enter();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    KXUIIngameSkipBtn& skip = *MainScreen().m_FinishTimeSkipBtn;
    EXPECT_FALSE(skip.GetNode().IsActiveSelf()) << "hidden while the stage is played";
    const engine::Vec3 at = skip.m_Button->GetTransform().GetPosition();
    int first = 0;
    int second = 0;
    skip.SetEventHandler([&] { ++first; });
    skip.SetActive(true);
    Frames(1);
    Tap(at);
    Tap(at);
    EXPECT_EQ(first, 1) << "one press counts";

    // Renewing a used button takes both steps, a new handler and then SetActive(true). The taps
    // below try the handler alone, then both together, then SetActive(true) alone, and only the
    // middle case adds a press.
    skip.SetEventHandler([&] { ++second; });
    Tap(at);
    EXPECT_EQ(second, 0) << "a new handler alone does not enable the pressed button";
    skip.SetActive(true);
    Tap(at);
    Tap(at);
    EXPECT_EQ(second, 1);
    skip.SetActive(true);
    Tap(at);
    EXPECT_EQ(second, 1) << "shown again without a new handler";
    EXPECT_EQ(first, 1);
}

TEST_F(MainScreenSelectAndSkipTest, TheScreensSkipRunsTheStoredSkipOnceAndEveryResetRenewsTheButton) {
    Enter();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    KXUIIngameMain& screen = MainScreen();
    // The position is read while the button is still hidden, so it can be tapped as soon as it is
    // shown.
    const engine::Vec3 at = screen.m_FinishTimeSkipBtn->m_Button->GetTransform().GetPosition();
    int skips = 0;
    screen.SetActiveFinishTimeSkipBtn(true);
    Tap(at);
    screen.SetFinishTimeSkipFunc([&] { ++skips; });
    EXPECT_EQ(skips, 0) << "a press before any skip was stored used the button up";
    // Showing the button again does not renew its handler, so this tap runs nothing although a
    // skip function is stored by now.
    screen.SetActiveFinishTimeSkipBtn(true);
    Tap(at);
    EXPECT_EQ(skips, 0);

    // A new stage set-up resets the screen, which gives the button its handler again and hides it.
    scene->RefreshBoardView(*scene->Controller());
    EXPECT_FALSE(screen.m_FinishTimeSkipBtn->GetNode().IsActiveSelf());
    screen.SetFinishTimeSkipFunc([&] { ++skips; });
    screen.SetActiveFinishTimeSkipBtn(true);
    Tap(at);
    Tap(at);
    EXPECT_EQ(skips, 1);
}

TEST_F(MainScreenSelectAndSkipTest, TheFocusHighlightSitsOnTheSelectedCellAndHidesOnStop) {
    Enter();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    KXUIIngameMain& screen = MainScreen();
    KXUIIngameFocusBlock& focus = *screen.m_FocusBlock;
    // The second cell is selected without a stop in between, so the highlight has to move and not
    // merely appear.
    for (BoardPoint cell : {BoardPoint{1, 2}, BoardPoint{3, 0}}) {
        screen.PlaySelectedBlockDirect(cell);
        engine::Vec3 expected = CellCentre(cell.X, cell.Y);
        // The positions are compared exactly, and the highlight is expected at z = 0 whatever
        // depth the cell centre has.
        expected.z = 0;
        EXPECT_TRUE(focus.GetNode().IsActiveInHierarchy());
        EXPECT_EQ(focus.m_PositionTransform->GetTransform().GetPosition(), expected)
            << cell.X << "," << cell.Y;
    }
    screen.StopSelectedBlockDirect();
    EXPECT_FALSE(focus.GetNode().IsActiveSelf());
    EXPECT_FALSE(focus.m_twSelectedBlockAlpha->IsEnabled());

    // The highlight is already hidden by the stop above, so the play call that follows is the only
    // thing that could show it.
    screen.SetIgnoreDirect(true);
    screen.PlaySelectedBlockDirect({0, 0});
    EXPECT_FALSE(focus.GetNode().IsActiveSelf()) << "nothing shows while directs are ignored";
}

TEST_F(MainScreenSelectAndSkipTest, BlockSelectModeDrawsTheItemsInfoAndTheCancelButtonOverItsIcon) {
    folder = engine::ui::testsupport::ScreenPicture::OutputFolder() / "ingame-art" / "block-select";
    IngameSceneHooks hooks;
    hooks.pictureFolder = folder;
    Enter(std::move(hooks));
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    Frames(30);
    KXUIIngameMain& screen = MainScreen();
    const engine::Vec3 icon = screen.GetItemIconWorldPos(kItem);
    // Later checks read pixels around this point, so a zero vector, which would put them at the
    // wrong place, ends the test here.
    ASSERT_NE(icon, engine::Vec3{});
    before = Shoot("before-block-select.png");
    ASSERT_TRUE(before);

    // What the input state asks of the screen when an item waits for its target.
    screen.StartBlockSelectMode(true);
    screen.SetActiveItemCancelBtn(true);
    screen.SetItemInfo(kItem);
    screen.SetActiveSkillCancelBtn(false);
    screen.SetBlockModeCancelBtnPosition(0, kItem);
    Frames(30);
    during = Shoot("block-select-mode.png");
    ASSERT_TRUE(during);

    KXUIBlockSelectInfo& info = *screen.m_BlockSelectInfo;
    EXPECT_EQ(info.m_ItemNameLabel->GetText(), "Hammer");
    EXPECT_EQ(info.m_ItemCancelBtn->GetTransform().GetPosition(), icon);
    EXPECT_FALSE(info.m_SkillCancelBtn->IsActiveSelf());
    EXPECT_GT(TextPixelsAround(during, info.m_ItemNameLabel->GetTransform().GetPosition(), 24), 20)
        << "the item's name in the select panel";
    // The same square is read in the earlier picture and must hold no white at all, which ties the
    // text found above to the mode and not to the background.
    EXPECT_EQ(TextPixelsAround(before, info.m_ItemNameLabel->GetTransform().GetPosition(), 24), 0)
        << "no name before the mode";
    EXPECT_GT(TextPixelsAround(during, icon, 20), 10) << "the cancel mark over the item icon";
    // The point 40 units off the centre on both axes lies outside the 20-unit square searched for
    // the mark, so the button's body is compared and not its text.
    EXPECT_GT(Distance(At(before, icon.x + 40, icon.y + 40), At(during, icon.x + 40, icon.y + 40)), 0.2f)
        << "the cancel button covers the icon";
}

}  // namespace
}  // namespace kx::testing
