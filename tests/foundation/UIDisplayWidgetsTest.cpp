/*
 * Checks display helpers that change live components: label styles, sprite scale and atlas, and
 * tween settings across a node tree, plus the tracker factory's answer for a type without a
 * tracker. Nodes are created under an engine owned by the fixture, and atlases are placed in the
 * static ResourceCache beforehand, so nothing has to be loaded from disk.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/math/TweenUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/trackers/TrackerFactory.h"

namespace kx {
namespace {

class UIDisplayWidgetsTest : public ::testing::Test {
protected:
    // The cache is static: an atlas left in it would be found by later tests, including those that
    // expect a failed load.
    void TearDown() override { ResourceCache::Clear(); }

    std::shared_ptr<engine::ui::UIAtlas> CacheAtlas(const std::string& path) {
        auto atlas = std::make_shared<engine::ui::UIAtlas>();
        atlas->SetPath(path);
        ResourceCacheEntry entry;
        // The entry records the asset type along with the pointer, so a lookup for a UIAtlas under
        // this path can be answered from the cache. The same pointer is returned to let a test
        // compare identity.
        entry.SetAsset(atlas, typeid(engine::ui::UIAtlas));
        ResourceCache::Add(path, std::move(entry));
        return atlas;
    }

    engine::Engine engine;
};

TEST_F(UIDisplayWidgetsTest, LabelStyleRoundTrip) {
    auto* from = engine::Node::Create("from")->AddComponent<engine::ui::UILabel>();
    from->SetFontSize(40);
    from->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    from->applyGradient = true;
    // Top and bottom get different colours so that swapping them while copying would show.
    from->gradientTop = {1, 0, 0, 1};
    from->gradientBottom = {0, 1, 0, 1};
    from->effectStyle = engine::ui::UILabel::Effect::Outline;
    from->effectColor = {0, 0, 1, 1};
    const LabelColorStyle style = UIDisplayUtil::CaptureLabelStyle(*from);

    auto* to = engine::Node::Create("to")->AddComponent<engine::ui::UILabel>();
    UIDisplayUtil::ApplyLabelStyle(*to, style);
    EXPECT_EQ(to->GetFontSize(), 40);
    EXPECT_EQ(to->GetColor(), from->GetColor());
    EXPECT_TRUE(to->applyGradient);
    EXPECT_EQ(to->gradientTop, from->gradientTop);
    EXPECT_EQ(to->gradientBottom, from->gradientBottom);
    EXPECT_EQ(to->effectStyle, engine::ui::UILabel::Effect::Outline);
    EXPECT_EQ(to->effectColor, from->effectColor);
}

TEST_F(UIDisplayWidgetsTest, SpriteScaleByAtlas) {
    auto* sprite = engine::Node::Create("s")->AddComponent<engine::ui::UISprite>();
    UIDisplayUtil::FitSpriteScaleForAtlas(sprite, "Atlas/IngameAtlas");
    EXPECT_EQ(sprite->GetTransform().GetLocalScale(), (engine::Vec3{0.8f, 0.8f, 0.8f}));
    // Paths are compared with case, so this one does not match. The scale is set back to 1 rather
    // than left at 0.8, which matters for a sprite that changes its atlas.
    UIDisplayUtil::FitSpriteScaleForAtlas(sprite, "atlas/ingameatlas");
    EXPECT_EQ(sprite->GetTransform().GetLocalScale(), (engine::Vec3{1, 1, 1}));
    // A null sprite is accepted and ignored; the call passes by returning.
    UIDisplayUtil::FitSpriteScaleForAtlas(nullptr, "Atlas/IngameAtlas");
}

TEST_F(UIDisplayWidgetsTest, BlockAtlasFromTheCache) {
    const auto colours = CacheAtlas("Atlas/Normal/IngameBlockAtlas1_Light");
    auto* sprite = engine::Node::Create("s")->AddComponent<engine::ui::UISprite>();
    // Red resolves to the path cached above, and the sprite must receive that very object.
    UIDisplayUtil::SetBlockAtlas(sprite, BlockType::Red, GimmickType::Normal, PropType::None);
    EXPECT_EQ(sprite->atlas, colours);
    // The other atlas is not loadable here: the sprite keeps what it has.
    UIDisplayUtil::SetBlockAtlas(sprite, BlockType::Gimmick, GimmickType::G_Brick, PropType::None);
    EXPECT_EQ(sprite->atlas, colours);
    UIDisplayUtil::SetBlockAtlas(nullptr, BlockType::Red, GimmickType::Normal, PropType::None);
}

TEST_F(UIDisplayWidgetsTest, TweenSettingsReachEveryTweenOfTheTree) {
    engine::Node* root = engine::Node::Create("root");
    auto* alpha = root->AddComponent<engine::ui::TweenAlpha>();
    auto* scale = root->AddComponent<engine::ui::TweenScale>();
    auto* deep = root->CreateChild("a")->CreateChild("b")->AddComponent<engine::ui::TweenAlpha>();

    // The last argument chooses whether descendants are included. With false both tweens on the
    // root node change, but the one two levels down keeps its duration of 1.
    TweenUtil::SetDuration(root, 3, false);
    EXPECT_FLOAT_EQ(alpha->duration, 3);
    EXPECT_FLOAT_EQ(scale->duration, 3);
    EXPECT_FLOAT_EQ(deep->duration, 1);
    TweenUtil::SetDelay(root, 0.5f, true);
    EXPECT_FLOAT_EQ(deep->delay, 0.5f);
    // The false asks for reverse play; the true carries it down the tree.
    TweenUtil::Play(root, false, true);
    EXPECT_EQ(deep->GetDirection(), engine::ui::UITweener::Direction::Reverse);
    TweenUtil::ResetToBeginning(root, true);
    // A reversed tween begins at its far end, so resetting it gives factor 1 and not 0. This
    // depends on the Play call above.
    EXPECT_FLOAT_EQ(deep->GetTweenFactor(), 1);
    TweenUtil::SetDuration(nullptr, 3, true);
}

TEST(TrackerFactoryTest, NoTrackerExists) {
    // The factory reports a type without a tracker as nullptr, so callers have to check the result
    // before using it.
    EXPECT_EQ(TrackerFactory::Create(TrackerType::MaxCount), nullptr);
}

}  // namespace
}  // namespace kx
