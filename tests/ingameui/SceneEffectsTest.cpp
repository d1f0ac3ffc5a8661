/*
 * Checks that a swap on the board leads to visible effects on the main screen. The effect
 * templates are registered before the scene is entered, then a drag makes a line and the children
 * of the screen's effect parent are looked at frame by frame.
 */
#include <gtest/gtest.h>

#include <set>

#include "ingameui/effects/EffectKind.h"
#include "ingameui/effects/KXUIEffect.h"
#include "ingameui/effects/templates/EffectTemplates.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "tests/ingameui/support/IngameSceneFixture.h"

namespace kx::testing {
namespace {

class SceneEffectsTest : public IngameSceneFixture {
protected:
    void SetUp() override {
        IngameSceneFixture::SetUp();
        EffectTemplates::Register();
    }
    // The kinds of the effects playing under the screen's effect parent.
    std::set<EffectKind> PlayingKinds() const {
        std::set<EffectKind> kinds;
        const engine::Node* parent = scene->MainScreen()->GetEffectParent();
        for (std::size_t i = 0; i < parent->GetChildCount(); ++i) {
            const engine::Node* child = parent->GetChild(i);
            const auto* effect = child->GetComponent<KXUIEffect>();
            // A child that is switched off does not count as playing, and children without an
            // effect component are passed over.
            if (effect != nullptr && child->IsActiveSelf()) {
                kinds.insert(effect->GetKind());
            }
        }
        return kinds;
    }
};

TEST_F(SceneEffectsTest, ALinedUpSwapPlaysItsEffectsOnTheScreensEffectLayer) {
    Enter();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    ASSERT_TRUE(PlayingKinds().empty());
    Drag(1, 0, 1, 1);
    std::set<EffectKind> seen;
    // The kinds are gathered over 120 frames, since an effect may begin and end well before the
    // last one.
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        const std::set<EffectKind> now = PlayingKinds();
        seen.insert(now.begin(), now.end());
    }
    EXPECT_FALSE(seen.empty()) << "the board's directs reach the effect manager";
}

}  // namespace
}  // namespace kx::testing
