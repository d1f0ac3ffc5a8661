// An outlined label's outline, as the window draws it at half the design size and the phone at full size:
// an even rim on every side of the letters, whether a design unit is a whole pixel or half of one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "tests/engine/ui/support/ScreenPicture.h"

namespace engine::ui::testing {
namespace {

struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    void Add(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool Empty() const { return x1 < x0; }
};

struct Screen {
    int width, height;
};

class LabelOutlineScreenshotTest : public ::testing::TestWithParam<Screen> {};

// White letters with a red outline on the black screen: the red reaches as far past the white on the left
// as on the right, and above as below.
TEST_P(LabelOutlineScreenshotTest, TheOutlineIsAnEvenRimAroundTheLetters) {
    Application::Reset();
    Engine engine;
    HeadlessBackend backend{engine, 0.25};
    Node* root = Node::Create("UI Root");
    root->AddComponent<UIRoot>();
    root->CreateChild("Camera")->AddComponent<UICamera>();
    Node& panel = root->CreateChild("Panel")->AddComponent<UIPanel>()->GetNode();
    auto* label = panel.CreateChild("Label")->AddComponent<UILabel>();
    label->SetFontSize(40);
    label->SetOverflow(UILabel::Overflow::ResizeFreely);
    label->effectStyle = UILabel::Effect::Outline;
    label->effectColor = Color{1, 0, 0, 1};
    label->SetText("HIH");
    backend.Step();
    const Screen screen = GetParam();
    const auto picture =
        testsupport::ScreenPicture::Shoot(testsupport::ScreenPicture::OutputFolder() /
                                              ("label-outline-" + std::to_string(screen.width) + ".png"),
                                          screen.width, screen.height);
    ASSERT_TRUE(picture);

    Box letters, rim;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color c = picture.AtPixel(x, y);
            if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) {
                letters.Add(x, y);
            } else if (c.r > 0.2f && c.g < 0.1f && c.b < 0.1f) {
                rim.Add(x, y);
            }
        }
    }
    ASSERT_FALSE(letters.Empty());
    ASSERT_FALSE(rim.Empty()) << "the outline is drawn";
    const int left = letters.x0 - rim.x0, right = rim.x1 - letters.x1;
    const int above = letters.y0 - rim.y0, below = rim.y1 - letters.y1;
    EXPECT_GE(std::min({left, right, above, below}), 1)
        << "rim past the letters: left " << left << ", right " << right << ", above " << above << ", below "
        << below;
    EXPECT_LE(std::abs(left - right), 1) << "left " << left << ", right " << right;
    EXPECT_LE(std::abs(above - below), 1) << "above " << above << ", below " << below;
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelOutlineScreenshotTest,
                         ::testing::Values(Screen{360, 640}, Screen{720, 1280}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace engine::ui::testing
