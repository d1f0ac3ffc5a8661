// What a new player sees on the town map, drawn with the generated pictures: the free-building button's
// bar lies on a track from its first moments.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/boot/BootFailure.h"
#include "engine/Node.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UISprite.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::ui::Color;
using engine::ui::Rect;
using engine::ui::testsupport::ScreenPicture;
using testing::GameHarness;

const engine::Node* FindByName(const engine::Node& node, const std::string& name) {
    if (node.GetName() == name) {
        return &node;
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        if (const engine::Node* found = FindByName(*node.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

float Distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

class FieldLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.PaintPictures();
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
        ASSERT_TRUE(game.StepUntil([] { return testing::InputIsFree(); }, 600));
    }
    const engine::Node* FieldNode(const std::string& name) const {
        const engine::Node* field = game.Find("UI Root/FieldParent/UIFieldMain");
        return field != nullptr ? FindByName(*field, name) : nullptr;
    }

    kx::testsupport::TempFolder folder;
    GameHarness game{folder.Path(), testing::EnglishInTheUs()};
};

// Just after the start the next free building has barely begun: the bar's far end shows its track, not the
// ground beside it.
TEST_F(FieldLookTest, TheFreeBuildingBarLiesOnATrackWhileItFills) {
    const engine::Node* button = FieldNode("FieldMakeDefaultBuildBtn");
    ASSERT_NE(button, nullptr) << game.DescribeTree("UI Root/FieldParent/UIFieldMain");
    const auto* bar = button->Find("Slider")->GetComponent<engine::ui::UISprite>();
    ASSERT_LT(bar->GetFillAmount(), 0.5f) << "the bar has only begun";
    const auto picture = ScreenPicture::Shoot(ScreenPicture::OutputFolder() / "field-free-building-bar.png");
    ASSERT_TRUE(picture);

    const Rect box = bar->GetWorldCorners();
    const float y = (box.y0 + box.y1) * 0.5f;
    const engine::Vec3 farEnd = game.ScreenOf({box.x1 - box.Width() * 0.1f, y, 0});
    const engine::Vec3 ground = game.ScreenOf({box.x1 + 20, y, 0});
    const Color atEnd = picture.AtPixel(static_cast<int>(farEnd.x), static_cast<int>(farEnd.y));
    const Color beside = picture.AtPixel(static_cast<int>(ground.x), static_cast<int>(ground.y));
    EXPECT_GT(Distance(atEnd, beside), 0.3f) << "the bar's far end looks like the ground beside it";
}

}  // namespace
}  // namespace kx
