// A new player's way through every screen with each frame drawn by the software renderer, as in the
// window: no sprite may be left to a generated placeholder. On the way the field, a stage, the daily
// reward, the shops, the pause popup and a tutorial step are saved as screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/tutorial/overlay/KXTutorialMainUI.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::GameHarness;
using testing::InputIsFree;
using testing::NoTutorialLeft;
using testing::ShownTutorialStep;
using testing::TutorialPlayer;

constexpr const char* kFieldButtons = "UI Root/FieldParent/UIFieldMain/Buttons/";
constexpr const char* kPopupParent = "UI Root/PopupParent";
constexpr const char* kWonItemOk = "UI Root/PopupParent/UIPopup_ItemGetResult/Window/Buttons/OK";
constexpr const char* kGoodsIcons = "UI Root/UIParent/UIGoodsInfo/Visible/";

using engine::ui::testsupport::ScreenPicture;

ScreenPicture Shoot(const char* name) {
    return ScreenPicture::Shoot(ScreenPicture::OutputFolder() / name);
}

// A tutorial step that speaks through the operator's balloon.
bool TutorialDialogShown() {
    const TutorialManager* manager = TutorialManager::Instance();
    const KXTutorialMainUI* overlay = manager != nullptr ? manager->Overlay() : nullptr;
    const engine::Node* dialog = overlay != nullptr ? overlay->m_OperoatorDialogGroup.Get() : nullptr;
    return overlay != nullptr && overlay->GetActive() && dialog != nullptr && dialog->IsActiveInHierarchy();
}

using testing::KoreanInGermany;

class EveryPictureDrawnTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove(ScreenPicture::OutputFolder() / "game-daily-reward.png");
        std::filesystem::remove(ScreenPicture::OutputFolder() / "game-tutorial-step.png");
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            if (message.find("no picture for") != std::string_view::npos) {
                missing.emplace_back(message);
            }
        });
    }
    void TearDown() override { engine::Log::SetSink({}); }

    // Every popup shown is looked at, then answered: won items by their OK button, any other by the back
    // key. The daily reward is shot.
    void CloseShownPopups(GameHarness& game) {
        for (int i = 0; i < 8 && PopupHelper::IsAnyPopupOpen(); ++i) {
            game.Step(60);
            if (PopupHelper::IsPopupShown(PopupKind::DailyReward)) {
                EXPECT_TRUE(Shoot("game-daily-reward.png"));
            }
            if (!game.Tap(kWonItemOk)) {
                game.PressBack();
            }
            game.Step(30);
        }
        EXPECT_FALSE(PopupHelper::IsAnyPopupOpen()) << game.DescribeTree(kPopupParent);
    }

    std::string Missing() const {
        std::string list;
        for (const std::string& line : missing) {
            list += line + "\n";
        }
        return list;
    }

    kx::testsupport::TempFolder folder;
    std::vector<std::string> missing;
};

TEST_F(EveryPictureDrawnTest, EveryScreenAndPopupOfANewPlayerHasItsPictures) {
    GameHarness game(folder.Path(), KoreanInGermany());
    game.UseAutoPlay();
    game.DrawFrames();
    game.Boot();
    // Intro and loading, the terms and the consent.
    ASSERT_TRUE(game.TickTheTerms()) << BootFailure::Message();
    ASSERT_TRUE(game.AgreeToTheConsent());
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();

    // The first stage with its tutorial and level result, then the field's tutorials. The first step
    // with the operator's balloon is shot once it has been shown for a moment, before the player's first tap
    // (half a second) on it.
    TutorialPlayer player(game);
    int stepFrames = 0;
    player.watch = [&] {
        stepFrames = TutorialDialogShown() ? stepFrames + 1 : 0;
        if (stepFrames == 25) {
            EXPECT_TRUE(Shoot("game-tutorial-step.png"));
        }
    };
    ASSERT_NO_FATAL_FAILURE(player.PlayStage());
    ASSERT_NO_FATAL_FAILURE(player.AnswerWinnings());
    ASSERT_TRUE(player.PlayUntil([] { return NoTutorialLeft() && InputIsFree(); }, 8000))
        << ShownTutorialStep();
    player.watch = {};
    game.Step(120);
    CloseShownPopups(game);
    // Two stages more, so that the daily reward and the achievements open up on the field.
    for (int stage = 0; stage < 2; ++stage) {
        ASSERT_NO_FATAL_FAILURE(player.PlayStageAndComeBack());
        game.Step(120);
        CloseShownPopups(game);
    }

    // Gold shows a coin and material a crystal: the two counters read apart.
    const ScreenPicture field = Shoot("game-field.png");
    ASSERT_TRUE(field);
    const auto at = [&](const ScreenPicture& picture, const std::string& path) {
        const engine::Node* node = game.Find(path);
        EXPECT_NE(node, nullptr) << path;
        const engine::Vec3 p = node != nullptr ? node->GetTransform().GetPosition() : engine::Vec3{};
        return picture.At(p.x, p.y);
    };
    const engine::ui::Color coin = at(field, std::string(kGoodsIcons) + "GoldGroup/Icon");
    const engine::ui::Color crystal = at(field, std::string(kGoodsIcons) + "MaterialGroup/Icon");
    EXPECT_GT(coin.r, coin.b + 0.4f) << "gold is a yellow coin";
    EXPECT_GT(crystal.b, crystal.g + 0.2f) << "material is a violet crystal";

    // Each of the field's buttons and the popup it opens: shop, daily reward, achievements, settings,
    // the boosts, the free building upgrade and the ads removal; the building shop opens and closes.
    bool buildingShopShot = false;
    for (const char* button : {"OpenBuildingShop", "DailyReward", "Achievement", "Setting", "GoldBoostButton",
                               "BuildingBoost", "FreeBuildingUpgrade", "AdsRemove", "OpenBuildingShop"}) {
        SCOPED_TRACE(button);
        if (game.Tap(std::string(kFieldButtons) + button)) {
            game.Step(90);
            if (std::string(button) == "AdsRemove") {
                EXPECT_TRUE(Shoot("game-shop.png"));
            } else if (std::string(button) == "OpenBuildingShop" && !buildingShopShot) {
                EXPECT_TRUE(Shoot("game-building-shop.png"));
                buildingShopShot = true;
            }
            CloseShownPopups(game);
        }
    }

    // A stage again, paused on the way, played to its result and back.
    ASSERT_TRUE(game.Tap(testing::kStageButton));
    ASSERT_TRUE(game.StepUntilScene(SceneType::InGame, 600));
    game.Step(240);
    EXPECT_TRUE(Shoot("game-stage.png"));
    // The back key pauses while the board waits for a move; the player presses it until it does.
    ASSERT_TRUE(player.PlayUntil(
        [&] {
            if (!TutorialManager::IsTutorialRunning() && !PopupHelper::IsAnyPopupOpen()) {
                game.PressBack();
            }
            return PopupHelper::IsPopupShown(PopupKind::IngamePause);
        },
        3000))
        << ShownTutorialStep();
    game.Step(60);
    EXPECT_TRUE(Shoot("game-pause.png"));
    game.PressBack();
    ASSERT_TRUE(game.StepUntil([] { return !PopupHelper::IsAnyPopupOpen(); }, 120));
    ASSERT_TRUE(player.PlayUntil([&] { return PopupHelper::IsPopupShown(PopupKind::LevelResult); }, 20000));
    game.Step(120);

    EXPECT_TRUE(std::filesystem::exists(ScreenPicture::OutputFolder() / "game-daily-reward.png"))
        << "the daily reward never showed";
    EXPECT_TRUE(std::filesystem::exists(ScreenPicture::OutputFolder() / "game-tutorial-step.png"))
        << "no tutorial step was shot";
    EXPECT_TRUE(missing.empty()) << Missing();
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

}  // namespace
}  // namespace kx
