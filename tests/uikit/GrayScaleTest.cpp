/*
 * Tests components that give sprites a greyscale material and keep its intensity in step with a
 * public field. A converter serves one assigned sprite, while the list converter finds the sprites
 * below its node and shares one material among them. Materials appear when the node becomes
 * active, and later changes to the field reach the material on a Step. Tests therefore build nodes
 * inactive, assign the fields, activate, and then compare the material with what the widget
 * reports.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidgetMaterial.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/view/UIGrayScaleConverter.h"
#include "uikit/view/UIGrayScaleListConverter.h"

namespace kx {
namespace {

class GrayScaleTest : public testing::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        panelNode = NewNode("Panel");
        panelNode->AddComponent<engine::ui::UIPanel>();
    }
    static float Intensity(const engine::ui::Material& material) { return material.GetFloat("_Intensity"); }
    engine::Node* panelNode = nullptr;
};

TEST_F(GrayScaleTest, ConverterGivesItsSpriteANamedGreyscaleMaterial) {
    engine::Node* node = NewNode("Icon", panelNode);
    // The node must be inactive while the converter is added, because m_Sprite is still unset
    // then; activation below creates the material without needing a Step.
    node->SetActive(false);
    auto* sprite = node->AddComponent<engine::ui::UISprite>();
    auto* converter = node->AddComponent<UIGrayScaleConverter>();
    converter->m_Sprite = sprite;
    node->SetActive(true);
    const auto material = engine::ui::UIWidgetMaterial::Get(*sprite);
    ASSERT_TRUE(material);
    EXPECT_EQ(material, converter->GetMaterial());
    EXPECT_EQ(material->name, "GrayScale");
    EXPECT_EQ(material->shader, "Unlit/Transparent ColoredEx");
    // No intensity was assigned, so 0.8 is the component's starting value.
    EXPECT_FLOAT_EQ(Intensity(*material), 0.8f);
}

TEST_F(GrayScaleTest, IntensityIsClampedAndAppliedOnlyWhenItChanges) {
    engine::Node* node = NewNode("Icon", panelNode);
    node->SetActive(false);
    auto* converter = node->AddComponent<UIGrayScaleConverter>();
    converter->m_Sprite = node->AddComponent<engine::ui::UISprite>();
    node->SetActive(true);
    // The clamp is written back to the field itself: 1.7 becomes 1 in both the component and the
    // material.
    converter->m_Intensity = 1.7f;
    Step();
    EXPECT_FLOAT_EQ(converter->m_Intensity, 1);
    EXPECT_FLOAT_EQ(Intensity(*converter->GetMaterial()), 1);
    // The same value again leaves the material alone.
    converter->GetMaterial()->SetFloat("_Intensity", 0.3f);
    converter->m_Intensity = 1;
    Step();
    EXPECT_FLOAT_EQ(Intensity(*converter->GetMaterial()), 0.3f);
    // Here -2 clamps to 0, which differs from the last applied 1, so the hand-set 0.3 is finally
    // overwritten.
    converter->m_Intensity = -2;
    Step();
    EXPECT_FLOAT_EQ(Intensity(*converter->GetMaterial()), 0);
}

TEST_F(GrayScaleTest, ConverterWaitsForItsSpriteToHaveAPanel) {
    engine::Node* node = NewNode("Loose");
    node->SetActive(false);
    auto* converter = node->AddComponent<UIGrayScaleConverter>();
    converter->m_Sprite = node->AddComponent<engine::ui::UISprite>();
    node->SetActive(true);
    // Without a panel above the sprite the new value is held back and the material keeps 0.8. The
    // change is not lost: the first step after reparenting applies 0.2.
    converter->m_Intensity = 0.2f;
    Step();
    EXPECT_FLOAT_EQ(Intensity(*converter->GetMaterial()), 0.8f);
    node->SetParent(panelNode);
    Step();
    EXPECT_FLOAT_EQ(Intensity(*converter->GetMaterial()), 0.2f);
}

TEST_F(GrayScaleTest, ListConverterSharesOneMaterialAcrossItsSprites) {
    engine::Node* list = NewNode("List", panelNode);
    list->SetActive(false);
    auto* first = NewNode("A", list)->AddComponent<engine::ui::UISprite>();
    // The extra Group level shows that the search reaches past direct children.
    auto* second = NewNode("B", NewNode("Group", list))->AddComponent<engine::ui::UISprite>();
    auto* converter = list->AddComponent<UIGrayScaleListConverter>();
    // No sprite is assigned by hand; the converter collects both when its node wakes, so they must
    // exist before this line.
    list->SetActive(true);
    ASSERT_TRUE(converter->GetMaterial());
    EXPECT_EQ(engine::ui::UIWidgetMaterial::Get(*first), converter->GetMaterial());
    EXPECT_EQ(engine::ui::UIWidgetMaterial::Get(*second), converter->GetMaterial());
    converter->m_Intensity = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(Intensity(*converter->GetMaterial()), 0.5f);
}

TEST_F(GrayScaleTest, ListConverterWithoutSpritesDoesNothing) {
    auto* converter = NewNode("Empty", panelNode)->AddComponent<UIGrayScaleListConverter>();
    // An out-of-range value reveals that the update stops before clamping when there are no
    // sprites: the field is still 3 afterwards.
    converter->m_Intensity = 3;
    Step();
    EXPECT_FALSE(converter->GetMaterial());
    EXPECT_FLOAT_EQ(converter->m_Intensity, 3);
}

}  // namespace
}  // namespace kx
