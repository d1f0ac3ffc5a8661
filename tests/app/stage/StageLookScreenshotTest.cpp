#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "boardview/art/IngameArtPalette.h"
#include "boardview/views/KXUIBlock.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ingameui/effects/StageStartEffect.h"
#include "ingameui/effects/UIEffectPool.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/StageCategory.h"
#include "tests/app/stage/ShownStageBanner.h"
#include "tests/app/stage/StageSceneFixture.h"
#include "tests/engine/ui/support/ScreenPicture.h"

namespace kx::testing {
namespace {

using engine::ui::Color;
using engine::ui::testsupport::ScreenPicture;

// Swapping (1,0) with (1,1) lines up three reds; the refill falls in from above the top row.
const std::vector<std::string> kThreeReds = {"RGRP", "PRGY", "GYPS", "YSGP"};

float Distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// The wired stage screen drawn by the software renderer with the generated pictures: the mission bar's
// icons, the opening banner and the board while blocks fall in.
class StageLookScreenshotTest : public StageSceneFixture {
protected:
    void SetUp() override {
        StageSceneFixture::SetUp();
        UseEffectsAsTheBootMakesThem();
        folder = ScreenPicture::OutputFolder() / "stage-look";
        std::filesystem::create_directories(folder);
        pictureFolder = folder / "pictures";
    }
    void TearDown() override {
        StageSceneFixture::TearDown();
        UIEffectPool::Shutdown();
    }

    // A stage of that difficulty whose one round asks for three reds, and for merge blocks of a level before
    // them when a count is given.
    void UseStageOf(std::uint32_t uid, StageDifficulty difficulty, VezidErereBlockType level = {},
                    int count = 0) {
        const std::int32_t fieldLevel = AddStageOnNextLevel(uid, kThreeReds, {{BlockType::Red, 3}});
        KXStageData& stage = *SingletonHelper<KXStageCategory>::Instance()->GetStageByUID(uid);
        stage.StageType = difficulty;
        if (count > 0) {
            // As the content writes a merge mission: the match-merge kind of its level and the level.
            auto merge = std::make_unique<KXRoundMissionData>();
            merge->Count = count;
            merge->MatchBlockType = level;
            merge->BlockType =
                static_cast<BlockType>(static_cast<int>(BlockType::MatchMerge0) + static_cast<int>(level));
            auto& missions = stage.StageRoundDataList.front()->MissionDataList;
            missions.insert(missions.begin(), std::move(merge));
        }
        params = IngameStartParams{};
        params.FieldLevel = fieldLevel;
        params.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
        ASSERT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, uid));
    }
    KXUIEffect_StageStartDirect* ShownBanner() { return ShownStageBanner(scene->MainScreen()); }
    // The banner once its icons have shown for a moment, before they leave.
    KXUIEffect_StageStartDirect* BannerBeforeTheIconsLeave() {
        KXUIEffect_StageStartDirect* banner = nullptr;
        if (!RunUntil([&] { return (banner = ShownBanner()) != nullptr; })) {
            return nullptr;
        }
        Run(20);
        return banner;
    }
    static const engine::ui::UISprite* ShownSprite(const engine::Node& node, const std::string& name) {
        if (!node.IsActiveInHierarchy()) {
            return nullptr;
        }
        for (const auto* sprite : node.GetComponents<engine::ui::UISprite>()) {
            if (sprite->IsEnabled() && sprite->spriteName == name) {
                return sprite;
            }
        }
        for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
            if (const auto* found = ShownSprite(*node.GetChild(i), name)) {
                return found;
            }
        }
        return nullptr;
    }
    // Pixels of a label's colour in a box around a point.
    static int PixelsLike(const ScreenPicture& picture, engine::Vec3 at, Color colour, int half) {
        int count = 0;
        for (int dy = -half; dy <= half; ++dy) {
            for (int dx = -half; dx <= half; ++dx) {
                const Color c = picture.At(at.x + static_cast<float>(dx), at.y + static_cast<float>(dy));
                count += Distance(c, colour) < 0.15f ? 1 : 0;
            }
        }
        return count;
    }
    // The world height of the top edge of the board's cells.
    float TopEdgeOfTheCells() { return CellCentre(0, 0).y + scene->MainScreen()->GetUICellSizeY() * 0.5f; }

    std::filesystem::path folder;
};

TEST_F(StageLookScreenshotTest, AMergeMissionShowsTheMergeBlockOfItsLevelInTheBannerAndTheMissionBar) {
    UseStageOf(3601, StageDifficulty::Normal, VezidErereBlockType::VezidErereBlock3, 2);
    EnterWired();
    // Level 3 of the merge ramp, as the generated merge pictures paint it.
    const Color mergeBody = Color::Lerp(IngameArtPalette::kMergeLow, IngameArtPalette::kMergeHigh, 2 / 19.0f);

    KXUIEffect_StageStartDirect* banner = BannerBeforeTheIconsLeave();
    ASSERT_NE(banner, nullptr);
    const ScreenPicture opening = ScreenPicture::Shoot(folder / "merge-mission-banner.png");
    ASSERT_TRUE(opening);
    const KXUIIngameMissionIconObject* bannerIcon = banner->m_MissionIconGroup->GetMissionIconObject(0);
    ASSERT_NE(bannerIcon, nullptr);
    ASSERT_NE(ShownSprite(bannerIcon->GetNode(), "G_VezidErere03"), nullptr);
    // Left of the level number, over the banner's background.
    const engine::Vec3 inBanner =
        bannerIcon->GetNode().GetTransform().GetPosition() + engine::Vec3{-18, 0, 0};
    EXPECT_LT(Distance(opening.At(inBanner.x, inBanner.y), mergeBody), 0.1f) << "merge icon on the banner";

    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    Run(10);
    const ScreenPicture idle = ScreenPicture::Shoot(folder / "merge-mission-bar.png");
    ASSERT_TRUE(idle);
    KXUIMissionIconGroup& bar = *scene->MainScreen()->m_MissionIconGroup;
    ASSERT_EQ(bar.GetActiveMissionIconObjectCount(), 2);
    const KXUIIngameMissionIconObject* merge = bar.GetMissionIconObject(0);
    ASSERT_NE(ShownSprite(merge->GetNode(), "G_VezidErere03"), nullptr)
        << "the merge block of the mission's level";
    ASSERT_NE(ShownSprite(merge->GetNode(), "G_VezidErere03_num"), nullptr) << "with its level number";
    const engine::Vec3 inBar = merge->GetNode().GetTransform().GetPosition() + engine::Vec3{-18, 0, 0};
    EXPECT_LT(Distance(idle.At(inBar.x, inBar.y), mergeBody), 0.1f) << "merge icon in the mission bar";
    EXPECT_EQ(merge->GetRemaining(), 2);
    const engine::Vec3 red = bar.GetMissionIconObjectWorldPos(1);
    EXPECT_LT(Distance(idle.At(red.x, red.y), IngameArtPalette::kRed), 0.05f) << "the red mission beside it";
}

struct Opening {
    const char* name;
    StageDifficulty difficulty;
};

class StageOpeningScreenshotTest : public StageLookScreenshotTest,
                                   public ::testing::WithParamInterface<Opening> {};

TEST_P(StageOpeningScreenshotTest, TheOpeningBannerNamesTheStageAndSaysInWordsWhenItIsHard) {
    const Opening opening = GetParam();
    const bool hard = opening.difficulty == StageDifficulty::Hard;
    texts.overrides[KXUIEffect_StageStartDirect::kStageTextId] = "Stage";
    texts.overrides[KXUIEffect_StageStartDirect::kHardTextId] = "Hard";
    // A few stages on, so that the number is not the first one by chance.
    AddStageOnNextLevel(3610, kThreeReds, {{BlockType::Red, 3}});
    AddStageOnNextLevel(3611, kThreeReds, {{BlockType::Red, 3}});
    UseStageOf(3612, opening.difficulty);
    EnterWired();
    KXUIEffect_StageStartDirect* banner = BannerBeforeTheIconsLeave();
    ASSERT_NE(banner, nullptr);
    const ScreenPicture picture =
        ScreenPicture::Shoot(folder / (std::string("opening-banner-") + opening.name + ".png"));
    ASSERT_TRUE(picture);

    const engine::ui::UILabel& name = *banner->m_StageNameLabel;
    EXPECT_EQ(name.GetText(), "Stage 3");
    ASSERT_TRUE(name.GetNode().IsActiveInHierarchy());
    EXPECT_GT(PixelsLike(picture, name.GetTransform().GetPosition(), Color{1, 1, 1, 1}, 16), 10)
        << "the stage's name is drawn";
    EXPECT_EQ(banner->m_HardModeBG->IsActiveSelf(), hard);
    EXPECT_EQ(banner->m_NormalModeBG->IsActiveSelf(), !hard);
    const engine::ui::UILabel& mark = *banner->m_HardModeLabel;
    ASSERT_EQ(mark.GetNode().IsActiveInHierarchy(), hard);
    if (hard) {
        EXPECT_EQ(mark.GetText(), "Hard");
        EXPECT_GT(PixelsLike(picture, mark.GetTransform().GetPosition(), mark.GetColor(), 14), 10)
            << "the hard mark is drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, StageOpeningScreenshotTest,
                         ::testing::Values(Opening{"normal", StageDifficulty::Normal},
                                           Opening{"hard", StageDifficulty::Hard}),
                         [](const ::testing::TestParamInfo<Opening>& info) { return info.param.name; });

TEST_F(StageLookScreenshotTest, BlocksFallingInFromAboveShowOnlyOverTheBoardsCells) {
    // The mission asks for sky blocks: no collected block flies over the board towards the mission bar.
    UseStage(3621, kThreeReds, {{BlockType::Sky, 99}});
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    Run(10);
    const ScreenPicture before = ScreenPicture::Shoot(folder / "board-before-refill.png");
    ASSERT_TRUE(before);
    const float topEdge = TopEdgeOfTheCells();
    const engine::Node& blocks = *scene->MainScreen()->GetBlockNormalDepthParent();

    Drag(1, 0, 1, 1);
    int shots = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Run(1);
        // A block shown above the top row, well clear of the frame's inner edge.
        std::vector<engine::Vec3> above;
        for (std::size_t i = 0; i < blocks.GetChildCount(); ++i) {
            // Where a block view moves its picture: the top of a block centred at most a little below the
            // edge stands clear of the bursts of the matched blocks, which reach a quarter cell above it.
            const auto* view = blocks.GetChild(i)->GetComponent<KXUIBlock>();
            const engine::Node* picture = view != nullptr ? view->m_VisibleTransform.Get() : nullptr;
            if (picture == nullptr || !picture->IsActiveInHierarchy() || !view->IsVisible()) {
                continue;
            }
            const engine::Vec3 at = picture->GetTransform().GetPosition();
            if (at.y > topEdge - 4) {
                above.push_back(at);
            }
        }
        if (above.empty()) {
            continue;
        }
        const ScreenPicture mid =
            ScreenPicture::Shoot(folder / ("board-mid-refill-" + std::to_string(shots++) + ".png"));
        ASSERT_TRUE(mid);
        for (const engine::Vec3& at : above) {
            // The top of the block's picture.
            const engine::Vec3 probe = at + engine::Vec3{0, 30, 0};
            EXPECT_LT(Distance(mid.At(probe.x, probe.y), before.At(probe.x, probe.y)), 0.02f)
                << "a falling block is drawn above the board at " << probe.x << ", " << probe.y;
        }
    }
    EXPECT_GT(shots, 0) << "the refill fell in from above the board";
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    const ScreenPicture after = ScreenPicture::Shoot(folder / "board-after-refill.png");
    ASSERT_TRUE(after);
    const engine::Vec3 refilled = CellCentre(1, 0);
    EXPECT_GT(Distance(after.At(refilled.x - 20, refilled.y), before.At(refilled.x - 20, topEdge + 30)), 0.1f)
        << "the landed block shows over the cells";
}

// A cut corner of the board stays the dark hole it is while the blocks below it fall and the refill
// comes in past it: no block is drawn over it.
TEST_F(StageLookScreenshotTest, BlocksFallingPastACutCornerAreNeverDrawnOverIt) {
    // The top left cell is cut; swapping (1,1) with (1,2) clears the second row, and the refill of the
    // first column falls in past the cut corner.
    UseStage(3622, {".GYP", "RGRP", "PRGY", "GYPS"}, {{BlockType::Sky, 99}});
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    Run(10);
    const ScreenPicture before = ScreenPicture::Shoot(folder / "cut-corner-before-refill.png");
    ASSERT_TRUE(before);
    const engine::Vec3 corner = CellCentre(0, 0);
    // The hole reads as one dark square: its middle as its edge next to the frame.
    EXPECT_LT(Distance(before.At(corner.x, corner.y), before.At(corner.x - 37, corner.y + 37)), 0.02f);
    Drag(1, 1, 1, 2);
    float worst = 0;
    int worstFrame = -1;
    for (int frame = 0; frame < 150; ++frame) {
        Run(1);
        const ScreenPicture mid = ScreenPicture::Shoot(folder / "cut-corner-mid-refill.png");
        ASSERT_TRUE(mid);
        for (float dx : {-24.0f, 0.0f, 24.0f}) {
            for (float dy : {-24.0f, 0.0f, 24.0f}) {
                const float change =
                    Distance(mid.At(corner.x + dx, corner.y + dy), before.At(corner.x + dx, corner.y + dy));
                if (change > worst) {
                    worst = change;
                    worstFrame = frame;
                }
            }
        }
    }
    EXPECT_LT(worst, 0.02f) << "a block is drawn over the cut corner " << worstFrame
                            << " frames after the swap";
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
}

// The gold box offer of a stuck board, drawn: what the box does, the price and the player's gold each by
// its name and the gold icon, the boxes left, and the button that buys and goes on.
TEST_F(StageLookScreenshotTest, TheGoldBoxOfferNamesItsNumbers) {
    UseStage(3623, {"....", "....", "....", "RGPY"}, {{BlockType::Red, 99}}, false);
    EnterWired();
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::UseGoldBoxQuestion) != nullptr; }));
    Run(30);
    ASSERT_TRUE(ScreenPicture::Shoot(folder / "gold-box-offer.png"));
    for (const char* caption : {"Window/Offer", "Window/Price/Caption", "Window/Gold/Caption",
                                "Window/Count/Caption", "Window/Buttons/Use/Play/Caption"}) {
        const engine::Node* node = Find(PopupKind::UseGoldBoxQuestion, caption);
        ASSERT_NE(node, nullptr) << caption;
        EXPECT_FALSE(node->GetComponent<engine::ui::UILabel>()->GetText().empty()) << caption;
    }
}

// A toast over the board reads on its own dark plate, not on the blocks under it.
TEST_F(StageLookScreenshotTest, AToastOverTheBoardSitsOnItsOwnPlate) {
    UseStage(3624, kThreeReds, {{BlockType::Sky, 99}});
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    const engine::Vec3 middle = CellCentre(1, 1);
    ASSERT_TRUE(PopupHelper::ShowCommonPopupAutoHide("There is no free land for a new building.",
                                                     {middle.x, middle.y, 0}, true));
    Run(40);
    const ScreenPicture shot = ScreenPicture::Shoot(folder / "toast-over-board.png");
    ASSERT_TRUE(shot);
    // Beside the words, inside the plate: dark, whatever block is under it.
    const Color plate = shot.At(middle.x, middle.y + 30);
    EXPECT_LT(plate.r + plate.g + plate.b, 0.6f);
}

}  // namespace
}  // namespace kx::testing
