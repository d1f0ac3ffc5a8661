/*
 * Checks how SkillManager gets its effects from a SkillEffectFactory, hands them out by kind, and
 * answers target questions for a slot. The factory is set up first with the board, resolver and
 * other parts, and the manager's Init then takes the effects from it. After Release the manager
 * shows no effects until Init is called again. Skill rules themselves matter here only where
 * target collection depends on them.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "ingame/skills/SkillEffectFactory.h"
#include "tests/ingame/support/SkillBoardFixture.h"

namespace kx {
namespace {

using test::SkillBoardFixture;

TEST(SkillManagerTest, RegistersOneEffectPerKind) {
    SkillBoardFixture f({"RGP", "GPR"});
    EXPECT_EQ(f.skills.GetEffectCount(), 11u);
    SkillEffectBase* red = f.skills.GetEffect(SkillEffectType::BlockChangeRedToChip01);
    SkillEffectBase* sky = f.skills.GetEffect(SkillEffectType::BlockChangeSkyToChip02);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(sky, nullptr);
    EXPECT_NE(red, sky);
    // typeid on the dereferenced pointers compares the real classes: both colour skills share one
    // class but are separate objects, so each can hold its own settings.
    EXPECT_EQ(typeid(*red), typeid(*sky));
}

// A manager set up again after a release binds the effects it kept to the new board instead of building
// them again.
TEST(SkillManagerTest, SetUpAgainBindsItsKeptEffectsToTheNewBoard) {
    SkillBoardFixture first({"RGP"});
    SkillBoardFixture second({"GPR", "PRG"});
    // Has to be fetched before Release, because GetEffect returns null afterwards and there would
    // be nothing to compare with.
    const SkillEffectBase* kept = first.skills.GetEffect(SkillEffectType::BlockDestroyOnce);
    first.skills.Release();
    EXPECT_EQ(first.skills.GetEffectCount(), 0u);
    EXPECT_EQ(first.skills.GetEffect(SkillEffectType::BlockDestroyOnce), nullptr);
    SkillEffectFactory factory;
    ASSERT_TRUE(factory.Init(&second.board, &second.resolver, &second.render, nullptr, &second.session,
                             &second.random));
    ASSERT_TRUE(first.skills.Init(&factory));
    EXPECT_EQ(first.skills.GetEffectCount(), 11u);
    SkillEffectBase* rebound = first.skills.GetEffect(SkillEffectType::BlockDestroyOnce);
    EXPECT_EQ(rebound, kept);
    ASSERT_NE(rebound, nullptr);
    EXPECT_EQ(rebound->Refs().Board, &second.board);
    EXPECT_EQ(rebound->Refs().Resolver, &second.resolver);
}

// Init returning true does not mean that effects exist: with a factory that failed its own setup
// the manager still accepts it and holds none. Only a null factory makes the manager's Init fail.
TEST(SkillManagerTest, FactoryWithoutResolverBuildsNothing) {
    BoardModel board;
    SkillEffectFactory factory;
    EXPECT_FALSE(factory.Init(&board, nullptr, nullptr, nullptr, nullptr, nullptr));
    SkillManager manager;
    EXPECT_TRUE(manager.Init(&factory));
    EXPECT_EQ(manager.GetEffectCount(), 0u);
    EXPECT_FALSE(manager.Init(nullptr));
}

// Valid kinds run from 0 to 10, so -1 and 11 are the nearest values outside on either side.
TEST(SkillManagerTest, FactoryRefusesKindsOutsideTheTable) {
    SkillBoardFixture f({"RGP"});
    SkillEffectFactory factory;
    ASSERT_TRUE(factory.Init(&f.board, &f.resolver, &f.render, nullptr, &f.session, &f.random));
    EXPECT_EQ(factory.Create(static_cast<SkillEffectType>(11)), nullptr);
    EXPECT_EQ(factory.Create(static_cast<SkillEffectType>(-1)), nullptr);
    EXPECT_NE(factory.Create(SkillEffectType::ReverseMoveGravity), nullptr);
}

TEST(SkillManagerTest, NoneSlotIsRefusedEverywhere) {
    SkillBoardFixture f({"RGP", "GPR"});
    std::vector<BoardCell*> selectable;
    std::vector<BoardCell*> others;
    EXPECT_FALSE(f.skills.CanUse(nullptr, 0, 0));
    EXPECT_FALSE(f.skills.Execute(nullptr, 0, 0, {}, SkillUseContext::UseSkill));
    EXPECT_FALSE(f.skills.CheckFirstTarget(nullptr, 1));
    EXPECT_FALSE(f.skills.CheckSecondTarget(nullptr, 1, 2));
    f.skills.CollectTargets(nullptr, selectable, others);
    EXPECT_TRUE(selectable.empty());
    EXPECT_TRUE(others.empty());
}

// These two checks filter nothing: id 0 passes, and so does the same id twice, which CanUse
// refuses for an exchange. A real decision about a target has to come from CanUse.
TEST(SkillManagerTest, TargetChecksAcceptAnyTouchForEveryKind) {
    SkillBoardFixture f({"RGP"});
    for (std::int32_t type = 0; type <= 10; ++type) {
        const IngameSkillSlot* slot = f.Slot(static_cast<SkillEffectType>(type));
        EXPECT_TRUE(f.skills.CheckFirstTarget(slot, 0)) << type;
        EXPECT_TRUE(f.skills.CheckSecondTarget(slot, 1, 1)) << type;
    }
}

// The window leaves rows 0 and 1, six cells in all. R, G, P and R can be hammered, the empty cell
// and the wall land in others from left to right, and the bottom row appears in neither list.
TEST(SkillManagerTest, CollectTargetsSplitsTheWindowOnly) {
    SkillBoardFixture f({"R.W", "GPR", "YSG"});
    f.board.SetActiveWindow(0, 0, 0, 2);  // the bottom row is outside the window
    const IngameSkillSlot* hammer = f.Slot(SkillEffectType::BlockDestroyOnce, SkillApplyType::BlockTouchAll);
    std::vector<BoardCell*> selectable;
    std::vector<BoardCell*> others;
    f.skills.CollectTargets(hammer, selectable, others);
    EXPECT_EQ(selectable.size(), 4u);
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0], &f.At(1, 0));  // empty
    EXPECT_EQ(others[1], &f.At(2, 0));  // round wall
    for (const BoardCell* cell : selectable) {
        EXPECT_LT(cell->Position.Y, 2);
    }
}

}  // namespace
}  // namespace kx
