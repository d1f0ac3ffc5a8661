/*
 * Checks the players of a stage and what they carry: item slots, skill slots and the inventory
 * built from the start items. Slots look their rows up in the item and skill tables, which a
 * fixture supplies. The manager owns the players, finds them by id, side or index, and builds the
 * local player from the start data. It also takes back what the last stage's player left,
 * including the automatic player, and hands it out again in a fresh state.
 */
#include <gtest/gtest.h>

#include "board/ai/AutoPlayController.h"
#include "ingame/player/IngamePlayerData.h"
#include "ingame/player/IngamePlayerManager.h"
#include "tests/ingame/support/ItemTableFixture.h"

namespace kx {
namespace {

// The caller gets sole ownership and passes it on to the manager, so tests reach the player
// afterwards through the manager's lookups.
std::unique_ptr<IngamePlayer> MakePlayer(const std::string& id, PlayerSide side = PlayerSide::Me) {
    auto player = std::make_unique<IngamePlayer>();
    player->Init(side, id);
    return player;
}

TEST(IngamePlayerManagerTest, RefusesASecondPlayerWithTheSameId) {
    IngamePlayerManager manager;
    EXPECT_TRUE(manager.AddPlayer(MakePlayer("1")));
    EXPECT_FALSE(manager.AddPlayer(MakePlayer("1")));
    EXPECT_FALSE(manager.AddPlayer(nullptr));
    EXPECT_EQ(manager.GetPlayerCount(), 1);
}

TEST(IngamePlayerManagerTest, LookupsAnswerNoneOutsideTheList) {
    IngamePlayerManager manager;
    // With no players there is nothing to fall back on, so the answer is null.
    EXPECT_EQ(manager.GetCurrentPlayer(), nullptr);
    manager.AddPlayer(MakePlayer("1"));
    manager.AddPlayer(MakePlayer("2"));
    EXPECT_EQ(manager.GetPlayerAt(-1), nullptr);
    EXPECT_EQ(manager.GetPlayerAt(2), nullptr);
    EXPECT_EQ(manager.GetPlayerAt(1)->Inventory.PlayerId, "2");
    // Both players are on the side Me, and the search returns the one added first.
    EXPECT_EQ(manager.FindBySide(PlayerSide::Me), manager.GetPlayerAt(0));
    EXPECT_FALSE(manager.ContainsId("3"));

    manager.CurrentPlayerId = "2";
    EXPECT_EQ(manager.GetCurrentPlayer(), manager.GetPlayerAt(1));
    // Resetting makes the first player in the list current again, whatever id was set.
    manager.ResetCurrentPlayer();
    EXPECT_EQ(manager.GetCurrentPlayer(), manager.GetPlayerAt(0));

    manager.ReleaseAll();
    EXPECT_EQ(manager.GetPlayerCount(), 0);
}

TEST(IngamePlayerTest, WithoutAutomaticPlayerAdvisorsAnswerFalse) {
    IngamePlayer player;
    player.Init(PlayerSide::Me, "1");
    EXPECT_FALSE(player.IsAutoPlay());
    EXPECT_FALSE(player.EvaluateAdvisors());
    EXPECT_FALSE(player.StepAdvisors());
}

// One row of the table below: the counts before a use and the counts expected after it.
struct UseCase {
    std::int32_t Owned;
    std::int32_t Free;
    std::int32_t OwnedAfter;
    std::int32_t FreeAfter;
};

class ItemSlotUseTest : public ::testing::TestWithParam<UseCase> {};

TEST_P(ItemSlotUseTest, FreeItemsGoFirst) {
    const UseCase& c = GetParam();
    IngameItemSlot slot;
    slot.OwnedCount = c.Owned;
    slot.FreeCount = c.Free;
    slot.UseOne();
    EXPECT_EQ(slot.OwnedCount, c.OwnedAfter);
    EXPECT_EQ(slot.FreeCount, c.FreeAfter);
}

// With 2 owned and 1 free, the free one goes and the owned stay at 2. With no free ones left, an
// owned one goes. An empty slot stays at 0 and 0 rather than going negative.
INSTANTIATE_TEST_SUITE_P(Counts, ItemSlotUseTest,
                         ::testing::Values(UseCase{2, 1, 2, 0}, UseCase{2, 0, 1, 0}, UseCase{0, 0, 0, 0},
                                           UseCase{0, 3, 0, 2}));

TEST(ItemSlotTest, BoughtItemsJoinTheOwnedOnesAndFreeOnesStayFree) {
    IngameItemSlot slot;
    slot.OwnedCount = 1;
    slot.FreeCount = 2;
    // The 3 bought items join the 1 owned to make 4, and with the 2 free ones the total is 6.
    slot.AddBought(3);
    EXPECT_EQ(slot.OwnedCount, 4);
    EXPECT_EQ(slot.FreeCount, 2);
    EXPECT_EQ(slot.GetTotalCount(), 6);
}

TEST(ItemSlotTest, InitAcceptsOnlyConsumableRows) {
    test::ItemTableFixture tables;
    tables.AddConsumeItem(10, 100);
    tables.AddGoldItem(11);
    IngameItemSlot slot;
    // Item 99 has no row at all, while item 11 has one of the wrong kind. Both are refused and
    // leave the slot without an item.
    EXPECT_FALSE(slot.Init(99, 1));
    EXPECT_FALSE(slot.Init(11, 1));
    EXPECT_EQ(slot.Item, nullptr);
    ASSERT_TRUE(slot.Init(10, 2));
    EXPECT_EQ(slot.GetSkillRefUID(), 100u);
    EXPECT_EQ(slot.GetIconSprite(), "item10");
    slot.FreeCount = 1;
    // Release clears the item and the free count but leaves the owned count, so code that reuses a
    // slot must not take it as 0.
    slot.Release();
    EXPECT_EQ(slot.Item, nullptr);
    EXPECT_EQ(slot.FreeCount, 0);
    EXPECT_EQ(slot.OwnedCount, 2);
}

TEST(SkillSlotTest, UnknownSkillKeepsTheSlotAsItWas) {
    test::ItemTableFixture tables;
    tables.AddSkill(100, SkillEffectType::BlockExchange, SkillApplyType::BlockTouchTwiceAll);
    IngameSkillSlot slot;
    ASSERT_TRUE(slot.Init(100, 100));
    EXPECT_TRUE(slot.IsTwoTarget());
    // The failed Init changes nothing: the slot stays valid and still holds the skill of the first
    // call.
    EXPECT_FALSE(slot.Init(7, 999));
    EXPECT_TRUE(slot.IsValid);
    EXPECT_EQ(slot.GetBehaviourType(), SkillEffectType::BlockExchange);
    slot.Release();
    EXPECT_FALSE(slot.IsValid);
}

TEST(InventoryTest, BuildsOneSlotPerItemInStartOrder) {
    test::ItemTableFixture tables;
    tables.AddSkill(100, SkillEffectType::BlockDestroyOnce, SkillApplyType::BlockTouchAll);
    tables.AddSkill(200, SkillEffectType::MoveGravity);
    tables.AddConsumeItem(10, 100);
    tables.AddConsumeItem(20, 200);
    tables.AddConsumeItem(30, 100);  // same skill as item 10
    tables.AddConsumeItem(40, 999);  // skill missing from the table

    IngamePlayerData data;
    data.PlayerId = "1";
    // The list mixes the special cases: item 20 comes twice, 77 has no row, 30 shares its skill
    // with 10, and 40 names a missing skill.
    data.StartItems = {{20, 3}, {10, 1}, {20, 5}, {77, 1}, {30, 2}, {40, 4}};
    IngamePlayerManager manager;
    // An id that belongs to no player, to show that building the local player also makes it the
    // current one.
    manager.CurrentPlayerId = "9";
    IngamePlayer* player = manager.BuildLocalPlayer(data);

    ASSERT_NE(player, nullptr);
    EXPECT_EQ(manager.GetCurrentPlayer(), player);
    const IngamePlayerInventory& inventory = player->Inventory;
    // Six entries give four slots: 20, 10, 30 and 40. The second 20 and the unknown 77 are
    // dropped, while 40 keeps its slot even though its skill is missing.
    ASSERT_EQ(inventory.GetItemCount(), 4);
    EXPECT_EQ(inventory.IndexOfItem(20), 0);
    EXPECT_EQ(inventory.IndexOfItem(10), 1);
    EXPECT_EQ(inventory.IndexOfItem(30), 2);
    EXPECT_EQ(inventory.IndexOfItem(77), -1);
    // The first entry for an item counts: 3 stays, and the later 5 neither replaces it nor is
    // added.
    EXPECT_EQ(inventory.FindItem(20)->OwnedCount, 3);
    EXPECT_EQ(inventory.GetItemAt(4), nullptr);
    EXPECT_EQ(inventory.GetItemAt(-1), nullptr);
    // Items 10 and 30 share skill 100, so it is stored once. With skill 200 that makes two.
    EXPECT_EQ(inventory.Skills.size(), 2u);
    EXPECT_TRUE(inventory.HasSkill(100));
    EXPECT_FALSE(inventory.HasSkill(999));

    manager.ReleaseAll();
    EXPECT_EQ(manager.GetPlayerCount(), 0);
}

// The next stage's player is built on what the last one left: it holds only the new start items and skills,
// and the automatic player it takes is released and switched on, as a new one is.
TEST(InventoryTest, ThePlayerOfTheNextStageHoldsOnlyItsOwnStart) {
    test::ItemTableFixture tables;
    tables.AddSkill(100, SkillEffectType::BlockDestroyOnce, SkillApplyType::BlockTouchAll);
    tables.AddSkill(200, SkillEffectType::MoveGravity);
    tables.AddConsumeItem(10, 100);
    tables.AddConsumeItem(20, 200);
    IngamePlayerManager manager;
    IngamePlayerData first;
    first.PlayerId = "1";
    first.StartItems = {{10, 2}, {20, 1}};
    IngamePlayer* played = manager.BuildLocalPlayer(first);
    ASSERT_NE(played, nullptr);
    played->AutoPlay = manager.TakeAutoPlay();
    // Switched off on purpose, so the check for Enabled at the end can tell a reset automatic
    // player from one handed on as it was.
    played->AutoPlay->SetEnabled(false);

    IngamePlayerData next;
    next.PlayerId = "2";
    next.StartItems = {{20, 4}};
    IngamePlayer* player = manager.BuildLocalPlayer(next);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(manager.GetPlayerCount(), 1);
    EXPECT_EQ(manager.FindById("1"), nullptr);
    EXPECT_EQ(manager.FindById("2"), player);
    EXPECT_EQ(player->Inventory.Side, PlayerSide::Me);
    // The new player starts without an automatic player. The one given to the earlier player has
    // to be taken from the manager again.
    EXPECT_EQ(player->AutoPlay, nullptr);
    EXPECT_FALSE(player->IsAutoPlay());
    ASSERT_EQ(player->Inventory.GetItemCount(), 1);
    // The count is the new 4, not the 1 of the last stage and not their sum of 5.
    EXPECT_EQ(player->Inventory.FindItem(20)->OwnedCount, 4);
    EXPECT_FALSE(player->Inventory.HasItem(10));
    ASSERT_EQ(player->Inventory.Skills.size(), 1u);
    EXPECT_TRUE(player->Inventory.HasSkill(200));
    EXPECT_FALSE(player->Inventory.HasSkill(100));

    const std::unique_ptr<AutoPlayController> autoPlay = manager.TakeAutoPlay();
    ASSERT_NE(autoPlay, nullptr);
    EXPECT_TRUE(autoPlay->Enabled);
    EXPECT_TRUE(autoPlay->Advisors().empty());
    EXPECT_FALSE(autoPlay->StepAdvisors());
}

}  // namespace
}  // namespace kx
