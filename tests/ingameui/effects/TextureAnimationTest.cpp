/*
 * Runs two texture scrollers and a UV mapping on a headless engine and checks the texture offset,
 * scale and widget size they leave behind. A backend step is 1/60 s, so steps divided by 60, times
 * the scroll speed, give the expected offset. The scrollers move a material's offset over time,
 * while the mapping turns lists of corners into offset, scale, size and position. Engine time is
 * shared between tests, so the fixture resets it before and after each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidgetMaterial.h"
#include "ingameui/effects/TextureAnimations.h"

namespace kx {
namespace {

class TextureAnimationTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override { engine::Time::Reset(); }

    engine::Engine engine;
    // Built from engine, so it has to stay declared after it: members are constructed in
    // declaration order and destroyed in reverse.
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
};

TEST_F(TextureAnimationTest, AScrollOnceStopsAfterItsCrossingAndARepeatingOneKeepsTheSign) {
    auto material = std::make_shared<engine::ui::Material>();
    engine::Node* node = engine::Node::Create("Once");
    auto* once = node->AddComponent<KXUvAnimation>();
    once->m_bRepeat = false;
    once->SetMaterial(material);
    backend.Step(30);
    EXPECT_NEAR(material->textureOffset.x, 0.5f, 0.02f);
    // With the 30 frames before, this makes 70, or 1.17 s: past the full crossing at 1 s.
    backend.Step(40);
    EXPECT_FALSE(once->IsEnabled()) << "one crossing, then it stops";
    EXPECT_NEAR(material->textureOffset.x, 0, 1e-5f) << "the end offset 1 shows as 0";

    auto backwards = std::make_shared<engine::ui::Material>();
    auto* repeat = engine::Node::Create("Repeat")->AddComponent<KXUvAnimation>();
    repeat->m_fScrollSpeedX = -1;
    repeat->m_fTilingX = 2;
    repeat->SetMaterial(backwards);
    EXPECT_FLOAT_EQ(backwards->textureScale.x, 2);
    backend.Step(15);
    EXPECT_NEAR(backwards->textureOffset.x, -0.25f, 0.02f);
    // 75 frames in all scroll to -1.25, which wraps to -0.25 and not to 0.75.
    backend.Step(60);
    EXPECT_TRUE(repeat->IsEnabled());
    EXPECT_NEAR(backwards->textureOffset.x, -0.25f, 0.03f);
}

TEST_F(TextureAnimationTest, AnimatedUVsScrollTheirOwnMaterialAndAMappingShowsTheBoundedPart) {
    auto shared = std::make_shared<engine::ui::Material>();
    engine::Node* first = engine::Node::Create("First");
    engine::Node* second = engine::Node::Create("Second");
    for (engine::Node* node : {first, second}) {
        // Both widgets start on one material, so a scroller writing to it directly would move the
        // other widget too.
        engine::ui::UIWidgetMaterial::Set(*node->AddComponent<engine::ui::UISprite>(), shared);
    }
    first->AddComponent<KXAnimatedUVs>()->uvAnimationRate = {0.5f, 0};
    backend.Step(60);
    const auto* scrolled = first->GetComponent<engine::ui::UISprite>();
    EXPECT_NEAR(engine::ui::UIWidgetMaterial::Get(*scrolled)->textureOffset.x, 0.5f, 0.01f);
    EXPECT_EQ(shared->textureOffset.x, 0) << "the other widget's material is left alone";

    engine::Node* quad = engine::Node::Create("Quad");
    auto* sprite = quad->AddComponent<engine::ui::UISprite>();
    auto* mapping = quad->AddComponent<KXUVMapping>();
    mapping->m_MeshFilter = sprite;
    // U runs from 0.25 to 0.75 and V from 0 to 0.5, hence offset 0.25 and scale 0.5 by 0.5.
    mapping->m_UVContainer = {{{0.25f, 0}, {0.75f, 0}, {0.25f, 0.5f}, {0.75f, 0.5f}}};
    // X spans -40 to 40, a width of 80; Y spans -10 to 30, a height of 40 centred on 10, which
    // becomes the local y.
    mapping->m_VertexContainer = {{{-40, -10, 0}, {40, -10, 0}, {-40, 30, 0}, {40, 30, 0}}};
    backend.Step(1);
    const auto material = engine::ui::UIWidgetMaterial::Get(*sprite);
    ASSERT_TRUE(material);
    EXPECT_FLOAT_EQ(material->textureOffset.x, 0.25f);
    EXPECT_FLOAT_EQ(material->textureScale.x, 0.5f);
    EXPECT_FLOAT_EQ(material->textureScale.y, 0.5f);
    EXPECT_EQ(sprite->GetWidth(), 80);
    EXPECT_EQ(sprite->GetHeight(), 40);
    EXPECT_FLOAT_EQ(quad->GetTransform().GetLocalPosition().y, 10);
}

}  // namespace
}  // namespace kx
