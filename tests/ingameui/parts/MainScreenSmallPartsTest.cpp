/*
 * Tests the small parts of the main screen one at a time: the sliding background clip window, the
 * block select info, the banner strip and the point factor label. Each test builds its part by
 * hand on fresh nodes, fills the references a template would supply, calls the part and reads the
 * widgets back. Parts that move or follow the screen are stepped at 1/60 s a frame, while the
 * others answer within the call. Game settings, banner height and screen size live in shared
 * static state, which has to be put back after use.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/parts/KXUIBlockSelectInfo.h"
#include "ingameui/parts/KXUIIngameBannerBG.h"
#include "ingameui/parts/KXUIIngameDamageFactor.h"
#include "ingameui/parts/KXUIIngameMultiBGPosAdjust.h"
#include "tables/settings/KXGamePropertyData.h"
#include "tests/ingame/support/ItemTableFixture.h"
#include "tests/ingameui/parts/MainScreenPartsFixture.h"
#include "uikit/screen/ScreenMetrics.h"

namespace kx::testing {
namespace {

// The small parts of the main screen on their own nodes, stepped by the headless engine.
class MainScreenSmallPartsTest : public MainScreenPartsFixture {
protected:
    void TearDown() override {
        // The settings object is local to a test body and already gone here, while the base
        // TearDown steps one more frame. The pointer therefore has to be cleared first, or that
        // frame could read a dead object.
        SingletonHelper<KXGamePropertyData>::SetInstance(nullptr);
        MainScreenPartsFixture::TearDown();
    }

    // A background panel whose clip window starts at x = 7, with the board transforms at y 5 and 7.
    KXUIIngameMultiBGPosAdjust* MakeAdjuster() {
        engine::Node* node = engine::Node::Create("Background");
        panel = node->AddComponent<engine::ui::UIPanel>();
        // Only y is driven by the adjuster. The odd x of 7 shows up at once if a jump or a slide
        // overwrites it.
        panel->SetClipOffset({7, 0});
        auto* adjust = node->AddComponent<KXUIIngameMultiBGPosAdjust>();
        adjust->m_twClipPos = node->AddComponent<TweenClipPos>();
        // Together with the two board transforms this gives the resting height 10 + 5 + 7 = 22, to
        // which the tests add their own offset.
        adjust->m_OffsetY = 10;
        adjust->m_BoardOffsetTransform = engine::Node::Create("BoardOffset");
        adjust->m_BoardOffsetTransform->GetTransform().SetLocalPosition({0, 5, 0});
        adjust->m_BoardOffsetTransform2 = engine::Node::Create("BoardOffset2");
        adjust->m_BoardOffsetTransform2->GetTransform().SetLocalPosition({0, 7, 0});
        return adjust;
    }

    engine::ui::UIPanel* panel = nullptr;
};

TEST_F(MainScreenSmallPartsTest, TheMultiRoundAdjusterPutsTheClipWindowAtTheBoardsOffsetPlusTheGivenOne) {
    KXUIIngameMultiBGPosAdjust* adjust = MakeAdjuster();
    adjust->InitPosition(50);
    EXPECT_FLOAT_EQ(panel->GetClipOffset().x, 7);
    EXPECT_FLOAT_EQ(panel->GetClipOffset().y, 10 + 5 + 7 + 50);
    EXPECT_FALSE(adjust->m_twClipPos->IsEnabled());

    adjust->StartMoveDirect(-30, 0.5f);
    EXPECT_TRUE(adjust->m_twClipPos->IsEnabled());
    // The slide takes 0.5 s, or 30 frames, so 45 leave it well past its end.
    backend.Step(45);
    EXPECT_FLOAT_EQ(panel->GetClipOffset().x, 7);
    EXPECT_FLOAT_EQ(panel->GetClipOffset().y, 10 + 5 + 7 - 30) << "the end of the slide";

    // InitPosition stops a slide where it stands and jumps.
    adjust->StartMoveDirect(100, 0.5f);
    // Five of 30 frames leave the slide under way towards 122. The 45 frames after the jump would
    // carry the window there if the tween were still running.
    backend.Step(5);
    adjust->InitPosition(0);
    backend.Step(45);
    EXPECT_FLOAT_EQ(panel->GetClipOffset().y, 22);
}

TEST_F(MainScreenSmallPartsTest, TheMultiRoundSlideFollowsTheNextRoundCurveOfTheGameSettings) {
    KXGamePropertyData settings;
    // Nothing moves for the first half, then all of it at once.
    settings.m_NextRoundCurve = engine::ui::AnimationCurve({{0, 0}, {0.5f, 0}, {0.51f, 1}, {1, 1}});
    // Published before the adjuster is made and the slide starts, so that the slide finds this
    // curve.
    SingletonHelper<KXGamePropertyData>::SetInstance(&settings);
    KXUIIngameMultiBGPosAdjust* adjust = MakeAdjuster();
    adjust->InitPosition(0);
    adjust->StartMoveDirect(100, 1);
    // 24 frames are 0.4 of the one-second slide, where the curve is still 0. The 12 frames below
    // bring it to 0.6, past the jump at 0.51, so the whole 100 is added to 22.
    backend.Step(24);
    EXPECT_FLOAT_EQ(panel->GetClipOffset().y, 22) << "the curve holds the first half";
    backend.Step(12);
    EXPECT_FLOAT_EQ(panel->GetClipOffset().y, 122);
}

TEST_F(MainScreenSmallPartsTest, TheBlockSelectInfoShowsTheItemRowAndNothingForAnIdTheTableLacks) {
    test::ItemTableFixture items;
    items.AddConsumeItem(9100, 0);
    // This points at the row inside the table, so the texts written through it are what
    // SetItemInfo later reads.
    KXItemData* row = SingletonHelper<KXItemCategory>::Instance()->GetItemByUID(9100);
    row->Name = "Hammer";
    row->Description = "Breaks one block.";
    row->IconAtlas = "Atlas/Item";

    engine::Node* node = engine::Node::Create("BlockSelectInfo");
    auto* info = node->AddComponent<KXUIBlockSelectInfo>();
    info->m_ItemSprite = node->CreateChild("Sprite")->AddComponent<engine::ui::UISprite>();
    info->m_ItemNameLabel = node->CreateChild("Name")->AddComponent<engine::ui::UILabel>();
    info->m_ItemExplainLabel = node->CreateChild("Explain")->AddComponent<engine::ui::UILabel>();

    info->SetItemInfo(9100);
    EXPECT_EQ(info->m_ItemNameLabel->GetText(), "Hammer");
    EXPECT_EQ(info->m_ItemExplainLabel->GetText(), "Breaks one block.");
    EXPECT_EQ(info->m_ItemSprite->spriteName, "item9100");
    EXPECT_TRUE(info->m_ItemSprite->IsEnabled());

    // The last item's texts and picture must not stay behind for an unknown one.
    info->SetItemInfo(4242);
    EXPECT_EQ(info->m_ItemNameLabel->GetText(), "");
    EXPECT_EQ(info->m_ItemExplainLabel->GetText(), "");
    // The sprite component is switched off here rather than its node, so the check is on
    // IsEnabled.
    EXPECT_FALSE(info->m_ItemSprite->IsEnabled());
}

TEST_F(MainScreenSmallPartsTest, TheSelectPanelRestartsItsExplainFadeOnlyWhenItComesUp) {
    // Set up asleep, as a template's copy is, so that it wakes with its references.
    engine::Node* node = engine::Node::Create("BlockSelectInfo");
    node->SetActive(false);
    engine::Node* panelNode = node->CreateChild("Panel");
    engine::Node* explain = panelNode->CreateChild("Explain");
    auto* fade = explain->AddComponent<engine::ui::TweenAlpha>();
    fade->duration = 1;
    // The fade must not run by itself. It is the panel coming up that starts it.
    fade->SetEnabled(false);
    auto* info = node->AddComponent<KXUIBlockSelectInfo>();
    info->m_BlockSelectPanel = panelNode;
    info->m_BlockSelectExplainLabel = fade;
    node->SetActive(true);
    backend.Step(1);
    EXPECT_FALSE(panelNode->IsActiveSelf()) << "hidden from the start";

    info->SetActiveBlockSelectPanelGroup(true);
    EXPECT_TRUE(panelNode->IsActiveSelf());
    // Half of the one-second fade. The check asks only for more than 0.3, and the measured factor
    // is kept for an exact comparison.
    backend.Step(30);
    const float halfway = fade->GetTweenFactor();
    EXPECT_GT(halfway, 0.3f);
    // No frame is stepped between these calls, so any change of the factor comes from the call
    // itself: showing a visible panel leaves it, hiding and showing sets it to 0.
    info->SetActiveBlockSelectPanelGroup(true);
    EXPECT_FLOAT_EQ(fade->GetTweenFactor(), halfway) << "a visible panel keeps its fade";
    info->SetActiveBlockSelectPanelGroup(false);
    info->SetActiveBlockSelectPanelGroup(true);
    EXPECT_FLOAT_EQ(fade->GetTweenFactor(), 0) << "a panel coming up fades in again";
}

TEST_F(MainScreenSmallPartsTest, TheBannerStripTakesTheBannersRoomAndHidesWithoutOne) {
    engine::ui::UIRoot::SetScreenSizeOverride(720, 1280);
    engine::Node* node = engine::Node::Create("BannerBG");
    auto* strip = node->AddComponent<KXUIIngameBannerBG>();
    strip->m_BGSpriteForNotch = node->CreateChild("Strip")->AddComponent<engine::ui::UISprite>();
    struct Case {
        float bannerPixels;
        bool shown;
        int height;
    };
    // The last case goes back to no banner, to show that a strip already on screen hides again.
    // The height is compared only while the strip shows, so the 0 in the hidden cases is never
    // checked.
    for (const Case& c : {Case{0, false, 0}, Case{100, true, 120}, Case{0, false, 0}}) {
        ScreenMetrics::SetBannerHeight(c.bannerPixels);
        // The strip picks up a new banner height in a frame update, not at the moment the height
        // is set.
        backend.Step(1);
        EXPECT_EQ(strip->m_BGSpriteForNotch->IsEnabled(), c.shown) << c.bannerPixels;
        if (c.shown) {
            EXPECT_EQ(strip->m_BGSpriteForNotch->GetHeight(), c.height) << c.bannerPixels;
        }
    }
    // Both values are static and the fixture's TearDown does not touch them, so they are reset
    // here. The checks above do not abort the test, so a failing case still gets this far.
    ScreenMetrics::Reset();
    engine::ui::UIRoot::SetScreenSizeOverride(0, 0);
}

TEST_F(MainScreenSmallPartsTest, ThePointFactorShowsAWholePercentCutNotRounded) {
    engine::Node* node = engine::Node::Create("Factor");
    auto* factor = node->AddComponent<KXUIIngameDamageFactor>();
    factor->m_DamageFactorLabel = node->AddComponent<engine::ui::UILabel>();
    const struct {
        float factor;
        // 0.259 is the case that matters: 25.9 percent is cut to 25, where rounding would give 26.
        const char* shown;
    } kCases[] = {{1.5f, "150%"}, {0.25f, "25%"}, {0.259f, "25%"}, {2.0f, "200%"}};
    for (const auto& row : kCases) {
        factor->Set(row.factor);
        EXPECT_EQ(factor->m_DamageFactorLabel->GetText(), row.shown) << row.factor;
    }
}

}  // namespace
}  // namespace kx::testing
