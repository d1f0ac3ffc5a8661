// What a new player sees of the tutorial's overlay on the first stage, in the window and on the phone: the
// operator's words inside the balloon's body, the mark that ends them on its rim, and the skip button's
// double arrow as wide as it is meant to be.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/boot/BootFailure.h"
#include "engine/Node.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::ui::Rect;
using engine::ui::testsupport::ScreenPicture;
using testing::GameHarness;

constexpr const char* kSkip = "UI Root/TutorialParent/UITutorialMain/Root/SkipGroup/TutorialSkipBtn";
constexpr const char* kDialog =
    "UI Root/TutorialParent/UITutorialMain/Root/Operator/OperatorParent/DialogGroup/";
// The skip button shows seven seconds into a tutorial, long after the first words are typed.
constexpr int kSkipShowsWithin = 600;

struct Screen {
    int width, height;
};

Rect CornersOf(const GameHarness& game, const std::string& path) {
    const engine::Node* node = game.Find(path);
    return node != nullptr ? node->GetComponent<engine::ui::UIWidget>()->GetWorldCorners() : Rect{};
}

class TutorialOverlayLookTest : public ::testing::TestWithParam<Screen> {
protected:
    // A new player on the first stage, once the skip button shows. Drawing every frame, as the window
    // does, wraps the words in the fonts that print them.
    void StartTheFirstStage(bool drawFrames) {
        game.UseScreenSize(GetParam().width, GetParam().height);
        if (drawFrames) {
            game.DrawFrames();
        } else {
            game.PaintPictures();
        }
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
        ASSERT_TRUE(game.StepUntil([] { return testing::InputIsFree(); }, 600));
        ASSERT_TRUE(game.Tap(testing::kStageButton));
        ASSERT_TRUE(game.StepUntilScene(SceneType::InGame, 600));
        ASSERT_TRUE(game.StepUntil([this] { return game.Find(kSkip) != nullptr; }, kSkipShowsWithin))
            << testing::ShownTutorialStep();
    }

    kx::testsupport::TempFolder folder;
    GameHarness game{folder.Path(), testing::EnglishInTheUs()};
};

// The balloon's body leaves its tail (the left eighth) and its rounded ends; the printed words stay clear.
TEST_P(TutorialOverlayLookTest, TheOperatorsWordsStayInsideTheBalloonsBody) {
    ASSERT_NO_FATAL_FAILURE(StartTheFirstStage(true));
    const engine::Node* labelNode = game.Find(std::string(kDialog) + "DialogLabel");
    ASSERT_NE(labelNode, nullptr);
    const auto* label = labelNode->GetComponent<engine::ui::UILabel>();
    ASSERT_FALSE(label->GetText().empty());
    const Rect balloon = CornersOf(game, std::string(kDialog) + "DialogBG");
    const Rect box = label->GetWorldCorners();
    const float centre = (box.x0 + box.x1) * 0.5f;
    const float half = label->GetPrintedSize().x * 0.5f;
    EXPECT_LE(half * 2, box.Width() + 0.5f) << "the words are wrapped within their box";
    EXPECT_GE(centre - half, balloon.x0 + balloon.Width() * 0.1f) << label->GetText();
    EXPECT_LE(centre + half, balloon.x1 - balloon.Width() * 0.05f) << label->GetText();
}

// Once the words are all out, the end mark sits on the balloon's lower rim, whether the balloon holds the
// four lines of the first step or the two of the next.
TEST_P(TutorialOverlayLookTest, TheEndMarkSitsOnTheBalloonsLowerRim) {
    ASSERT_NO_FATAL_FAILURE(StartTheFirstStage(false));
    const std::string alarm = std::string(kDialog) + "DialogEndAlarm";
    const auto expectOnTheRim = [&](const std::string& when) {
        ASSERT_TRUE(game.StepUntil([&] { return game.Find(alarm) != nullptr; }, 600)) << when;
        game.Step(2);
        const Rect balloon = CornersOf(game, std::string(kDialog) + "DialogBG");
        const Rect mark = CornersOf(game, alarm);
        const float x = (mark.x0 + mark.x1) * 0.5f, y = (mark.y0 + mark.y1) * 0.5f;
        EXPECT_TRUE(balloon.x0 < x && x < balloon.x1 && balloon.y0 < y && y < balloon.y0 + 24)
            << when << ": mark at " << x << ", " << y << "; balloon " << balloon.x0 << ".." << balloon.x1
            << " by " << balloon.y0 << ".." << balloon.y1;
    };
    expectOnTheRim("first step");
    const engine::Node* label = game.Find(std::string(kDialog) + "DialogLabel");
    const std::string first = label->GetComponent<engine::ui::UILabel>()->GetText();
    ASSERT_TRUE(game.Tap(std::string(kDialog) + "DialogBG"));
    ASSERT_TRUE(game.StepUntil(
        [&] {
            const engine::Node* shown = game.Find(std::string(kDialog) + "DialogLabel");
            return shown != nullptr && shown->GetComponent<engine::ui::UILabel>()->GetText() != first &&
                   !shown->GetComponent<engine::ui::UILabel>()->GetText().empty();
        },
        900))
        << testing::ShownTutorialStep();
    expectOnTheRim("next step");
}

// Light pixels of the symbol inside the grey pill: two arrows side by side, wider than tall.
TEST_P(TutorialOverlayLookTest, TheSkipButtonShowsItsDoubleArrowUnsqueezed) {
    ASSERT_NO_FATAL_FAILURE(StartTheFirstStage(false));
    const Screen screen = GetParam();
    const auto picture = ScreenPicture::Shoot(
        ScreenPicture::OutputFolder() / ("tutorial-skip-" + std::to_string(screen.width) + ".png"),
        screen.width, screen.height);
    ASSERT_TRUE(picture);
    const Rect button = CornersOf(game, kSkip);
    const engine::Vec3 topLeft = game.ScreenOf({button.x0, button.y1, 0});
    const engine::Vec3 bottomRight = game.ScreenOf({button.x1, button.y0, 0});
    int x0 = screen.width, x1 = -1, y0 = screen.height, y1 = -1;
    for (int y = static_cast<int>(topLeft.y) + 2; y < static_cast<int>(bottomRight.y) - 2; ++y) {
        for (int x = static_cast<int>(topLeft.x) + 2; x < static_cast<int>(bottomRight.x) - 2; ++x) {
            const engine::ui::Color c = picture.AtPixel(x, y);
            if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    ASSERT_GE(x1, x0) << "no symbol on the skip button";
    const float width = static_cast<float>(x1 - x0 + 1), height = static_cast<float>(y1 - y0 + 1);
    const float buttonHeight = bottomRight.y - topLeft.y;
    EXPECT_GE(height, buttonHeight * 0.3f) << "the symbol is " << width << " x " << height << " pixels";
    EXPECT_GE(width, height * 1.1f) << "the symbol is " << width << " x " << height << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialOverlayLookTest,
                         ::testing::Values(Screen{360, 640}, Screen{720, 1280}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kx
