/*
 * Runs the whole game in a GameHarness, from an account that has finished its first stage, and
 * checks how stages look by reading both the node tree and pixels of screenshots. One test drags a
 * line of three and compares the strip above the board with a picture taken before the move, to
 * prove that falling blocks stay hidden there. The other lets the auto-pilot play on and records
 * each stage's opening banner through a watch callback, then checks the merge stage and the first
 * hard stage. The account is copied in SetUp, and pictures and auto-play are switched on before
 * Boot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "boardview/views/KXUIBlock.h"
#include "engine/Node.h"
#include "engine/ui/UISprite.h"
#include "foundation/text/TextLookup.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingameui/effects/StageStartEffect.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/stage/ShownStageBanner.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StagePlayer.h"
#include "tests/app/support/StageRun.h"
#include "tests/app/support/StageSnapshot.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx::testing {
namespace {

using engine::ui::Color;
using engine::ui::Rect;
using engine::ui::testsupport::ScreenPicture;

// The content's first stage with a merge mission and its first hard stage.
constexpr int kMergeStage = 3;
constexpr int kFirstHardStage = 5;
constexpr const char* kWonItemOk = "UI Root/PopupParent/UIPopup_ItemGetResult/Window/Buttons/OK";
constexpr const char* kScreen = "UI Root/IngameParent/UIIngameMain";
// Ends in a slash because the tests append the path of a child to it.
constexpr const char* kBoard =
    "UI Root/IngameParent/UIIngameMain/NotBGGroup/BoardArea/Board/RoundOffset/Pivot/";

// Sum of the differences of the three colour channels; alpha is ignored. Equal colours give 0,
// black against white gives 3.
float Distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// Points on the edge count as inside, and z plays no part.
bool Inside(const Rect& r, engine::Vec3 p) {
    return p.x >= r.x0 && p.x <= r.x1 && p.y >= r.y0 && p.y <= r.y1;
}

// An inactive node ends the walk for its whole subtree, whereas a disabled widget is merely left
// out and its children are still visited.
void CollectShownWidgetRects(const engine::Node& node, std::vector<Rect>& out) {
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    for (const auto* widget : node.GetComponents<engine::ui::UIWidget>()) {
        if (widget->IsEnabled()) {
            out.push_back(widget->GetWorldCorners());
        }
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        CollectShownWidgetRects(*node.GetChild(i), out);
    }
}

// A player's second stage in the running game, its screen painted with the generated pictures.
class StageLookGameTest : public ::testing::Test {
protected:
    // The harness already holds the folder's path, so the account has to be copied there before a
    // test calls Boot.
    void SetUp() override {
        CopyDataFolder(AccountAfterTheFirstStage(), folder.Path());
        shots = ScreenPicture::OutputFolder() / "stage-look" / "game";
        std::filesystem::create_directories(shots);
    }

    // Null while no stage screen exists; ShownStageBanner accepts that and reports no banner.
    KXUIIngameMain* Screen() const {
        engine::Node* node = game.Find(kScreen);
        return node != nullptr ? node->GetComponent<KXUIIngameMain>() : nullptr;
    }
    KXUIEffect_StageStartDirect* ShownBanner() const { return ShownStageBanner(Screen()); }
    // The block picture a mission icon shows; empty when it shows none.
    static std::string ShownPictureOf(const engine::Node& icon) {
        const engine::Node* objects = icon.Find("Objects");
        for (std::size_t i = 0; objects != nullptr && i < objects->GetChildCount(); ++i) {
            const engine::Node& object = *objects->GetChild(i);
            // The block picture is preferred and the plain sprite is the fallback. An inactive
            // object yields neither, so the loop moves on to the next one.
            const engine::Node* sprite = object.IsActiveSelf() ? object.Find("Anim/Block") : nullptr;
            sprite =
                sprite != nullptr ? sprite : (object.IsActiveSelf() ? object.Find("Anim/Sprite") : nullptr);
            if (sprite != nullptr) {
                return sprite->GetComponent<engine::ui::UISprite>()->spriteName;
            }
        }
        return {};
    }
    // What the field opens on the way back (the daily reward, the achievements) is closed as a player does.
    void CloseShownPopups() {
        // Bounded to 8 rounds, so a popup that refuses to close fails the assertion below instead
        // of hanging the test.
        for (int i = 0; i < 8 && PopupHelper::IsAnyPopupOpen(); ++i) {
            game.Step(60);
            // The won-item popup is closed by its OK button; when that cannot be tapped, the back
            // key is used.
            if (!game.Tap(kWonItemOk)) {
                game.PressBack();
            }
            game.Step(30);
        }
        // A failed ASSERT returns from this helper only, which is why the caller wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_FALSE(PopupHelper::IsAnyPopupOpen()) << game.DescribeTree("UI Root/PopupParent");
    }
    static std::string StageName(int level) {
        return TextLookup::GetText(KXUIEffect_StageStartDirect::kStageTextId).value_or("") + " " +
               std::to_string(level);
    }

    // Declared before the harness, which reads its path on construction; destruction runs the
    // other way round, so the game is gone before the folder.
    testsupport::TempFolder folder;
    GameHarness game{folder.Path()};
    std::filesystem::path shots;
};

TEST_F(StageLookGameTest, TheNextStageOpensWithItsNameAndItsRefillFallsInBehindTheBoardsEdge) {
    game.PaintPictures();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    ASSERT_TRUE(game.StepUntil([] { return NoTutorialLeft() && InputIsFree(); }, 600));
    ASSERT_TRUE(game.Tap(kStageButton));

    // The opening banner names the second stage on the normal background.
    KXUIEffect_StageStartDirect* banner = nullptr;
    // The predicate also stores the banner it finds, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(game.StepUntil([&] { return (banner = ShownBanner()) != nullptr; }, 1200));
    game.Step(20);
    const ScreenPicture opening = ScreenPicture::Shoot(shots / "second-stage-opening.png");
    ASSERT_TRUE(opening);
    EXPECT_EQ(banner->m_StageNameLabel->GetText(), StageName(2));
    EXPECT_TRUE(banner->m_StageNameLabel->GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(banner->m_NormalModeBG->IsActiveSelf());
    EXPECT_FALSE(banner->m_HardModeLabel->GetNode().IsActiveInHierarchy()) << "the second stage is not hard";
    // The normal banner is blue.
    const engine::Vec3 bannerCorner =
        banner->m_NormalModeBG->GetTransform().GetPosition() + engine::Vec3{-150, -50, 0};
    // Samples a point 150 to the left of and 50 below the background's position; blue must exceed
    // red by more than 0.2.
    const Color bannerColour = opening.At(bannerCorner.x, bannerCorner.y);
    EXPECT_GT(bannerColour.b, bannerColour.r + 0.2f) << "normal background";

    ASSERT_TRUE(
        game.StepUntil([] { return RunningStage() != nullptr && WaitsForMove(*RunningStage()); }, 1200));
    game.Step(10);
    // The reference for every later comparison, so it must be taken before the drag sets blocks
    // moving.
    const ScreenPicture before = ScreenPicture::Shoot(shots / "second-stage-before-the-move.png");
    ASSERT_TRUE(before);
    const engine::Node* cells = game.Find(std::string(kBoard) + "CellPanel/CellBG");
    ASSERT_NE(cells, nullptr);
    // y1 is the upper edge of the cells' background; above it a falling block must leave the
    // picture unchanged.
    const float topEdge = cells->GetComponent<engine::ui::UISprite>()->GetWorldCorners().y1;
    const engine::Node* blocks = game.Find(std::string(kBoard) + "BlockPanel/Blocks");
    ASSERT_NE(blocks, nullptr);

    ASSERT_TRUE(DragALineOfThree(*RunningStage(), 0));
    int compared = 0;
    // Stops after 240 frames or 30 compared pictures, whichever comes first. Frames without a
    // usable probe do not count towards the 30.
    for (int frame = 0; frame < 240 && compared < 30; ++frame) {
        game.Step();
        // The upper parts of shown blocks above the board's cells, outside every effect in flight.
        std::vector<Rect> effects;
        // Gathered anew each frame because effects move; one that covers a probe would change the
        // pixel without any block being drawn there.
        CollectShownWidgetRects(*Screen()->GetEffectParent(), effects);
        std::vector<engine::Vec3> probes;
        for (std::size_t i = 0; i < blocks->GetChildCount(); ++i) {
            const auto* view = blocks->GetChild(i)->GetComponent<KXUIBlock>();
            // Children without a KXUIBlock give null here and are skipped below.
            const engine::Node* picture = view != nullptr ? view->m_VisibleTransform.Get() : nullptr;
            if (picture == nullptr || !picture->IsActiveInHierarchy() || !view->IsVisible()) {
                continue;
            }
            const engine::Vec3 upper = picture->GetTransform().GetPosition() + engine::Vec3{0, 12, 0};
            const bool coveredByEffect =
                std::any_of(effects.begin(), effects.end(), [&](const Rect& r) { return Inside(r, upper); });
            // Keeps a strip just above the cells. With topEdge at 300, upper.y must lie between
            // 306 and 380, so the picture's own position lies between 294 and 368.
            if (upper.y > topEdge + 6 && upper.y < topEdge + 80 && !coveredByEffect) {
                probes.push_back(upper);
            }
        }
        if (probes.empty()) {
            continue;
        }
        // The increment numbers the file and counts the comparison in one step.
        const ScreenPicture mid =
            ScreenPicture::Shoot(shots / ("second-stage-refill-" + std::to_string(compared++) + ".png"));
        ASSERT_TRUE(mid);
        for (const engine::Vec3& at : probes) {
            // A hidden block leaves the pixel as it was before the move; a drawn one would shift
            // its colour past the tolerance.
            EXPECT_LT(Distance(mid.At(at.x, at.y), before.At(at.x, at.y)), 0.02f)
                << "a falling block is drawn above the board at " << at.x << ", " << at.y;
        }
    }
    // Without this the test would pass even if no block had ever been probed.
    EXPECT_GT(compared, 0) << "the refill fell in from above the board";
    EXPECT_TRUE(game.EmptyStringTexts().empty());
}

// What a stage's opening banner showed, once its icons had been up for a moment.
struct Opening {
    std::string name;
    bool hardBackground = false;
    bool hardMark = false;
    // One entry per active icon, in icon order; an icon that shows no picture adds an empty
    // string.
    std::vector<std::string> iconPictures;
};

// The auto-pilot plays on from the second stage; each stage's opening is looked at as the player sees it,
// up to the first hard stage.
TEST_F(StageLookGameTest, TheMergeStagesIconShowsItsMergeBlockAndTheHardStageOpensAsHard) {
    game.UseAutoPlay();
    game.PaintPictures();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    TutorialPlayer player(game);
    std::map<int, Opening> openings;
    int bannerFrames = 0;
    player.watch = [&] {
        KXUIEffect_StageStartDirect* banner = ShownBanner();
        // Counts the calls in a row that find a banner and falls back to 0 when it is gone, so
        // each showing passes 20 once and is recorded at most once.
        bannerFrames = banner != nullptr ? bannerFrames + 1 : 0;
        IngameLogicController* stage = RunningStage();
        if (bannerFrames != 20 || stage == nullptr) {
            return;
        }
        const int level = stage->Session().FieldLevel;
        // Creates the level's entry, so a level contained in the map below is one whose banner was
        // really looked at.
        Opening& seen = openings[level];
        seen.name = banner->m_StageNameLabel->GetText();
        seen.hardBackground = banner->m_HardModeBG->IsActiveSelf();
        seen.hardMark = banner->m_HardModeLabel->GetNode().IsActiveInHierarchy();
        KXUIMissionIconGroup& icons = *banner->m_MissionIconGroup;
        for (int i = 0; i < icons.GetActiveMissionIconObjectCount(); ++i) {
            seen.iconPictures.push_back(ShownPictureOf(icons.GetMissionIconObject(i)->GetNode()));
        }
        // Only the taking of the picture is checked here; its pixels are not compared.
        EXPECT_TRUE(ScreenPicture::Shoot(shots / ("stage-" + std::to_string(level) + "-opening.png")));
    };
    ASSERT_TRUE(player.PlayUntil([] { return NoTutorialLeft() && InputIsFree(); }, 3000))
        << ShownTutorialStep();
    // Play starts at stage 2, so played = 3 is stage 5, the first hard one; the limit of 8 leaves
    // room for more rounds. The opening is recorded while its stage is played, so that stage is
    // still finished before the loop ends.
    for (int played = 0; played < 8 && !openings.contains(kFirstHardStage); ++played) {
        ASSERT_NO_FATAL_FAILURE(player.PlayStageAndComeBack()) << "stage " << played + 2;
        ASSERT_TRUE(player.PlayUntil([] { return NoTutorialLeft() && InputIsFree(); }, 3000))
            << ShownTutorialStep();
        // Popups left open would stand in the way of starting the next stage.
        ASSERT_NO_FATAL_FAILURE(CloseShownPopups());
    }

    ASSERT_TRUE(openings.contains(kMergeStage));
    // Indexing a map inserts missing keys, so the assertion above has to come first.
    const Opening& merge = openings[kMergeStage];
    EXPECT_EQ(merge.name, StageName(kMergeStage));
    // Compares order and number as well: exactly two icons, the merge block before the red one.
    EXPECT_EQ(merge.iconPictures, (std::vector<std::string>{"G_VezidErere01", "item_Red_1"}))
        << "the merge mission shows the merge block of level 1, the red one a red block";
    EXPECT_FALSE(merge.hardBackground || merge.hardMark);

    ASSERT_TRUE(openings.contains(kFirstHardStage));
    const Opening& hard = openings[kFirstHardStage];
    EXPECT_EQ(hard.name, StageName(kFirstHardStage));
    EXPECT_TRUE(hard.hardBackground);
    EXPECT_TRUE(hard.hardMark);
    EXPECT_TRUE(game.EmptyStringTexts().empty());
}

}  // namespace
}  // namespace kx::testing
