#include <gtest/gtest.h>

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

// Rows of the picture that hold ink of the text inside the column range, on a black screen.
int InkRows(const testsupport::ScreenPicture& picture, float x0, float x1, float y0, float y1) {
    int rows = 0;
    for (float y = y0; y < y1; y += 1) {
        bool ink = false;
        for (float x = x0; x < x1 && !ink; x += 1) {
            ink = picture.At(x, y).r > 0.5f;
        }
        rows += ink ? 1 : 0;
    }
    return rows;
}

// A label's text is drawn at the scale of its node, as its box is: half the node, half the letters.
TEST(LabelScaleScreenshotTest, ALabelsTextShrinksWithItsNode) {
    Application::Reset();
    Engine engine;
    HeadlessBackend backend{engine, 0.25};
    Node* root = Node::Create("UI Root");
    root->AddComponent<UIRoot>();
    root->CreateChild("Camera")->AddComponent<UICamera>();
    Node& panel = root->CreateChild("Panel")->AddComponent<UIPanel>()->GetNode();
    const struct {
        const char* name;
        float x;
        float scale;
    } kLabels[] = {{"Whole", -180, 1.0f}, {"Half", 180, 0.5f}};
    for (const auto& entry : kLabels) {
        Node* holder = panel.CreateChild(entry.name);
        holder->GetTransform().SetLocalPosition({entry.x, 0, 0});
        holder->GetTransform().SetLocalScale({entry.scale, entry.scale, 1});
        auto* label = holder->CreateChild("Label")->AddComponent<UILabel>();
        label->SetFontSize(120);
        label->SetOverflow(UILabel::Overflow::ResizeFreely);
        label->SetText("HH");
    }
    backend.Step();
    const auto picture =
        testsupport::ScreenPicture::Shoot(testsupport::ScreenPicture::OutputFolder() / "label-scale.png");
    ASSERT_TRUE(picture);

    const int whole = InkRows(picture, -350, -10, -200, 200);
    const int half = InkRows(picture, 10, 350, -200, 200);
    ASSERT_GT(whole, 40) << "the whole label is drawn";
    EXPECT_NEAR(half, whole / 2, 4) << "letters " << whole << " and " << half << " rows tall";
}

}  // namespace
}  // namespace engine::ui::testing
