/*
 * Checks that an effect's panel takes its place in the drawing order from a widget it follows.
 * Building the draw list gives the widget's draw call a render queue; the follower then turns that
 * into a queue, a depth and a sorting order for its own panel, which show in the next build. The
 * follower also switches the particle system with the widget's visibility. The scene is made by
 * hand, with the follower stepped directly instead of through the engine's frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "ingameui/effects/KXEffectRenderQueue.h"

namespace kx {
namespace {

// A widget on a panel of depth 5 among panels of depth 4 and 6, and an effect with a panel and a particle
// system that follows the widget.
class EffectRenderQueueTest : public ::testing::Test {
protected:
    // Each sprite carries its panel's name, so a list of sprite names tells the drawing order. The
    // depths 4, 5 and 6 fill the sprites in that order, which makes index 1 the widget on the
    // middle panel.
    void SetUp() override {
        root = engine::Node::Create("UI Root");
        root->AddComponent<engine::ui::UIRoot>();
        for (int depth : {4, 5, 6}) {
            engine::Node* node = root->CreateChild("Panel" + std::to_string(depth));
            node->AddComponent<engine::ui::UIPanel>()->SetDepth(depth);
            auto* sprite = node->AddComponent<engine::ui::UISprite>();
            sprite->SetDimensions(10, 10);
            sprite->spriteName = "Panel" + std::to_string(depth);
            sprites.push_back(sprite);
        }
        target = sprites[1];
        effect = root->CreateChild("Effect");
        panel = effect->AddComponent<engine::ui::UIPanel>();
        auto* glow = effect->CreateChild("Glow")->AddComponent<engine::ui::UISprite>();
        glow->SetDimensions(10, 10);
        glow->spriteName = "Glow";
        particles = effect->CreateChild("Sparks")->AddComponent<engine::ui::ParticleSystem>();
        follower = effect->AddComponent<KXEffectRenderQueue>();
    }
    // One drawn frame: the draw list is built, then the follower steps.
    void Frame() {
        // The build comes first because the follower works from the render queue of the target's
        // draw call.
        drawList.Build();
        follower->ForceUpdate();
    }
    // Where the effect's glow draws among the three panels' widgets.
    std::vector<std::string> DrawOrder() {
        // Built anew, since the build in Frame ran before the follower moved its panel and still
        // has the old order.
        drawList.Build();
        std::vector<std::string> names;
        for (const auto& item : drawList.GetItems()) {
            // The cast holds because this scene has no widgets other than sprites.
            names.push_back(static_cast<const engine::ui::UISprite*>(item.widget)->spriteName);
        }
        return names;
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
    engine::ui::UIDrawList drawList;
    engine::Node* root = nullptr;
    std::vector<engine::ui::UISprite*> sprites;
    engine::ui::UISprite* target = nullptr;
    engine::Node* effect = nullptr;
    engine::ui::UIPanel* panel = nullptr;
    engine::ui::ParticleSystem* particles = nullptr;
    KXEffectRenderQueue* follower = nullptr;
};

TEST_F(EffectRenderQueueTest, TheEffectDrawsInFrontOfBehindOrWithTheWidgetItFollows) {
    const struct {
        RenderQueueType type;
        int offset;
        int depth;
        // Whether the effect draws over the widget.
        bool over;
    } kCases[] = {
        {RenderQueueType::FRONT, 0, 6, true},
        {RenderQueueType::BACK, 0, 4, false},
        // Together with it: at its panel's depth, after it, as the panel seen later.
        {RenderQueueType::SAME, 0, 5, true},
        {RenderQueueType::BACK, 2, 6, true},
    };
    for (const auto& row : kCases) {
        follower->m_type = row.type;
        follower->m_QueueOffset = row.offset;
        // One follower serves all rows, so it recalculates after its type and offset change,
        // before the next frame is drawn.
        follower->RecalcRenderQueue();
        follower->SetTarget(target);
        Frame();
        // The depth is the followed panel's 5, plus 1 for FRONT or minus 1 for BACK, plus the
        // offset: the last row gives 5 - 1 + 2 = 6.
        EXPECT_EQ(panel->GetDepth(), row.depth) << static_cast<int>(row.type) << " " << row.offset;
        // The offset has no part in the applied queue: with BACK and 2 it is still one below the
        // target's.
        EXPECT_EQ(follower->GetAppliedQueue(),
                  target->GetDrawCall().renderQueue + (row.type == RenderQueueType::FRONT  ? 1
                                                       : row.type == RenderQueueType::BACK ? -1
                                                                                           : 0));
        const std::vector<std::string> order = DrawOrder();
        const auto at = [&order](const char* name) { return std::find(order.begin(), order.end(), name); };
        // A later place in the list means drawn later, and so on top.
        EXPECT_EQ(at("Glow") > at("Panel5"), row.over) << static_cast<int>(row.type) << " " << row.offset;
    }
}

TEST_F(EffectRenderQueueTest, TheFollowedPanelsOrderIsTakenAndTheSparksStopWhileTheWidgetIsHidden) {
    target->GetNode().GetComponent<engine::ui::UIPanel>()->SetSortingOrder(-2);
    follower->SetTarget(target);
    Frame();
    // The effect's panel was never given an order of its own, so -2 can only have come from the
    // followed panel.
    EXPECT_EQ(panel->GetSortingOrder(), -2);
    EXPECT_TRUE(particles->IsEnabled());

    target->GetNode().SetActive(false);
    Frame();
    EXPECT_FALSE(particles->IsEnabled());
    // The target is not set again: the follower keeps it while hidden and resumes by itself.
    target->GetNode().SetActive(true);
    Frame();
    EXPECT_TRUE(particles->IsEnabled());
}

}  // namespace
}  // namespace kx
