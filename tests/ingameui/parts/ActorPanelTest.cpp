/*
 * Builds a local player from a list of start items and checks the panel of item icons that the
 * manager makes for it: which items show, how counts and locks look, and what a tap sends. Build
 * runs the whole chain, from player data through the player manager and the panel manager to the
 * panel. Taps travel from an icon through the input selection into the action list, where the
 * tests read them. The unlock rule is static, so a test sets it before building and TearDown
 * clears it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/UIWidgetMaterial.h"
#include "ingame/input/IngameInputActionList.h"
#include "ingame/input/IngameInputSelection.h"
#include "ingame/player/IngamePlayerData.h"
#include "ingame/player/IngamePlayerManager.h"
#include "ingameui/parts/ItemUnlockRule.h"
#include "ingameui/parts/KXUIActorObject.h"
#include "ingameui/parts/KXUIActorObjectManager.h"
#include "ingameui/parts/KXUIItemObject.h"
#include "tests/ingame/support/ItemTableFixture.h"
#include "tests/ingameui/parts/MainScreenPartsFixture.h"
#include "uikit/view/SpriteGrayScale.h"

namespace kx::testing {
namespace {

// The actor panel manager of the screen with players built from start items of a small item table
// (items 1..5; item 4 starts at level 9).
class ActorPanelTest : public MainScreenPartsFixture {
protected:
    void SetUp() override {
        MainScreenPartsFixture::SetUp();
        for (std::uint32_t uid = 1; uid <= 5; ++uid) {
            items.AddConsumeItem(uid, 100 + uid);
        }
        engine::Node* node = engine::Node::Create("Actors");
        manager = node->AddComponent<KXUIActorObjectManager>();
        manager->m_ActorObjectParent = node->CreateChild("ActorObjects");
        // The selection writes into this action list, which is how a tap on an icon becomes
        // visible to the tests.
        selection.Init(&actions);
    }
    void TearDown() override {
        // The rule outlives the fixture, so a lock set by one test would otherwise carry over into
        // the next.
        ItemUnlockRule::Set({});
        players.ReleaseAll();
        MainScreenPartsFixture::TearDown();
    }
    // Replaces the player and returns the panel, or null if the manager has none, so callers
    // assert on the result first. Players of an earlier call are released before the new one is
    // built, which lets a test call this twice to play two stages in a row.
    KXUIActorObject* Build(const std::vector<StartItemEntry>& start) {
        players.ReleaseAll();
        IngamePlayerData data;
        data.PlayerId = IngamePlayerManager::kFirstPlayerId;
        data.StartItems = start;
        players.BuildLocalPlayer(data);
        EXPECT_TRUE(manager->Initialize(&players, nullptr));
        KXUIActorObject* panel = manager->GetUIActorObject();
        if (panel != nullptr) {
            panel->Initialize(&selection, nullptr, &players);
        }
        return panel;
    }
    // Probes the ids 1 to 5 in ascending order, so the result is sorted by id and says nothing
    // about the order on the panel: start items {5, 4} come back as {4, 5}.
    static std::vector<std::uint32_t> ShownItems(const KXUIActorObject& panel) {
        std::vector<std::uint32_t> shown;
        for (std::uint32_t uid = 1; uid <= 5; ++uid) {
            if (panel.FindItemIcon(uid) != nullptr) {
                shown.push_back(uid);
            }
        }
        return shown;
    }

    test::ItemTableFixture items;
    KXUIActorObjectManager* manager = nullptr;
    IngamePlayerManager players;
    IngameInputActionList actions;
    IngameInputSelection selection;
};

TEST_F(ActorPanelTest, APanelShowsAtMostThreeItemsAndRebuildsItsIconsInPlace) {
    KXUIActorObject* panel = Build({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ShownItems(*panel), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(panel->GetItemIconCount(), 3);
    // The focus name ends in 1 while the node of the same icon ends in 0, so the two names are not
    // interchangeable.
    const std::string firstFocus = "UIItemObject_1";
    EXPECT_EQ(panel->FindItemIcon(1)->GetTutorialFocusName(), firstFocus);
    EXPECT_EQ(panel->FindItemIcon(1)->GetNode().GetName(), "UIItemObject_0");

    // The next stage takes the same panel back from the free list and makes no new icons.
    KXUIActorObject* again = Build({{5, 2}, {4, 1}});
    EXPECT_EQ(again, panel);
    EXPECT_EQ(ShownItems(*again), (std::vector<std::uint32_t>{4, 5}));
    EXPECT_EQ(again->GetItemIconCount(), 3) << "the third icon stays, hidden";
    // Initializing again with the same players must not add a second panel beside the first.
    EXPECT_TRUE(manager->Initialize(&players, nullptr));
    EXPECT_EQ(manager->ActiveActorObjects().size(), 1u);
    EXPECT_FALSE(manager->Initialize(nullptr, nullptr));
    EXPECT_EQ(manager->GetUIActorObject(), again) << "no player manager leaves the panels as they were";
}

TEST_F(ActorPanelTest, CountsShowTheTotalOrTheFreeMarkAndFollowTheStates) {
    KXUIActorObject* panel = Build({{1, 1234}, {2, 0}});
    ASSERT_NE(panel, nullptr);
    KXUIItemObject& icon = *panel->FindItemIcon(1);
    EXPECT_EQ(icon.m_ItemCountLabel->GetText(), "1,234");
    struct Case {
        std::int32_t count;
        std::int32_t free;
        bool countShown;
        bool freeShown;
        const char* label;
    };
    // Any free uses switch from the count group to the free group: 4 with 2 free shows the mark.
    // The label is still set to the total of 4, although its group is hidden. With nothing left
    // and nothing free, the count group shows "0".
    for (const Case& c :
         {Case{3, 0, true, false, "3"}, Case{4, 2, false, true, "4"}, Case{0, 0, true, false, "0"}}) {
        panel->SetItemCountByID(1, c.count, c.free);
        EXPECT_EQ(icon.m_CountGroup->IsActiveSelf(), c.countShown) << c.count << "/" << c.free;
        EXPECT_EQ(icon.m_FreeGroup->IsActiveSelf(), c.freeShown) << c.count << "/" << c.free;
        EXPECT_EQ(icon.m_ItemCountLabel->GetText(), c.label);
    }
    // Item 3 was not among the start items, so the label keeps the "0" of the last case above.
    panel->SetItemCountByID(3, 9, 0);
    EXPECT_EQ(icon.m_ItemCountLabel->GetText(), "0") << "an item without an icon changes nothing";
}

TEST_F(ActorPanelTest, ATapSelectsAnUnlockedItemAndALockedOneSelectsNothing) {
    // The first function gives the player's level, 5, the second the level an item needs: 9 for
    // item 4, which locks it, and 0 for the others. The rule is in place before Build so that the
    // icons are made under it.
    ItemUnlockRule::Set({[] { return 5; }, [](std::uint32_t uid) { return uid == 4 ? 9 : 0; }});
    KXUIActorObject* panel = Build({{1, 1}, {4, 1}});
    ASSERT_NE(panel, nullptr);
    KXUIItemObject& open = *panel->FindItemIcon(1);
    KXUIItemObject& locked = *panel->FindItemIcon(4);
    EXPECT_FALSE(open.IsLocked());
    EXPECT_TRUE(locked.IsLocked());
    EXPECT_TRUE(locked.m_LockSprite->GetNode().IsActiveSelf());
    EXPECT_FALSE(locked.m_CountShowGroup->IsActiveSelf());
    EXPECT_EQ(engine::ui::UIWidgetMaterial::Get(*locked.m_ItemSprite), SpriteGrayScale::SharedMaterial())
        << "a locked item is drawn in greyscale";
    // An unlocked sprite has no material of its own, so null stands for the normal drawing.
    EXPECT_EQ(engine::ui::UIWidgetMaterial::Get(*open.m_ItemSprite), nullptr);

    locked.OnClick();
    EXPECT_TRUE(actions.Pending().empty());
    open.OnClick();
    // Exactly one action after both taps also proves that the locked icon queued nothing late.
    ASSERT_EQ(actions.Pending().size(), 1u);
    EXPECT_EQ(actions.Pending()[0].Mode, SelectMode::SelectItem);
    EXPECT_EQ(actions.Pending()[0].Arg1, 1u);
}

}  // namespace
}  // namespace kx::testing
