/*
 * Checks what the effect manager decides around the effects: which sounds accompany a play call,
 * whether the debug switch suppresses the effect, which parent node a layer gets, and how a gold
 * or material grant is reported. A grant is split into pieces, each flown by its own effect; the
 * piece callback receives the amount of a piece, and the last callback follows the final one. The
 * fixture publishes a tuning object as the game property singleton, so a test changes behaviour by
 * writing to its fields before it plays something.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/display/UIDisplayUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tables/settings/KXGamePropertyData.h"
#include "tests/ingameui/effects/EffectTestFixture.h"

namespace kx {
namespace {

using testing::EffectTestFixture;

class EffectManagerTest : public EffectTestFixture {
protected:
    void SetUp() override {
        EffectTestFixture::SetUp();
        SingletonHelper<KXGamePropertyData>::SetInstance(&tuning);
    }
    void TearDown() override {
        // Unregistered before the fixture is destroyed, because the singleton points at a member
        // of it.
        SingletonHelper<KXGamePropertyData>::SetInstance(nullptr);
        EffectTestFixture::TearDown();
    }

    KXGamePropertyData tuning;
};

struct GateCase {
    std::string name;
    std::function<void(IngameEffectManager&)> play;
    // Sounds expected in this order, the same with the debug switch on or off; an empty list means
    // silence.
    std::vector<IngameSoundType> sounds;
    // Still spawns with effects switched off by the debug setting.
    bool ignoresGate;
};

// Hit effects do not behave alike here: the brick and bubble hits obey the switch, the ice hit
// ignores it.
std::vector<GateCase> GateCases() {
    const engine::Vec3 at{};
    return {
        {"MergeComplete",
         [at](IngameEffectManager& m) {
             m.PlayBlockMergeComplete(at, true, false, BlockType::Red, GimmickType::Normal, BlockType::Red,
                                      GimmickType::Normal);
         },
         {IngameSoundType::Common_MergeSuccess},
         false},
        {"BrickHit",
         [at](IngameEffectManager& m) { m.PlayGimmickBrickHit(2, at); },
         {IngameSoundType::Gimmick_BrickHit},
         false},
        {"BubbleHit",
         [at](IngameEffectManager& m) { m.PlayBubbleDecreaserHP(0, at); },
         {IngameSoundType::Gimmick_BubbleHit},
         false},
        {"Shuffle",
         [at](IngameEffectManager& m) { m.PlayShuffle(at); },
         {IngameSoundType::Common_Shuffle},
         true},
        {"SwapWarning",
         [at](IngameEffectManager& m) { m.PlayImpossibleSwapBlockWarning(at); },
         {IngameSoundType::Common_WrongSwap},
         true},
        {"SelectWarning",
         [at](IngameEffectManager& m) { m.PlayImpossibleSelectBlockWarning(at); },
         {IngameSoundType::Common_WrongSelectBlock},
         true},
        {"GameWin",
         [](IngameEffectManager& m) { m.PlayGameWinAnim(); },
         {IngameSoundType::Common_WinMessage},
         true},
        {"IceHit",
         [at](IngameEffectManager& m) { m.PlayIceBrickDecreaseHP(at); },
         {IngameSoundType::Gimmick_IceHit},
         true},
        {"Destroyed",
         [at](IngameEffectManager& m) { m.PlayBlockDestroyed(BlockType::Red, at, 0.1f); },
         {},
         false},
        {"Combo", [at](IngameEffectManager& m) { m.PlayComboPlus(at, 2); }, {}, false},
        {"Reward",
         [at](IngameEffectManager& m) {
             m.PlayIngameMakeReward(at, {1, 0, 0});
         },
         {},
         false},
    };
}

class EffectGateTest : public EffectManagerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(EffectGateTest, TheDebugSwitchKeepsTheSoundAndStopsOnlyGatedEffects) {
    const GateCase& row = GetParam();
    for (bool disabled : {false, true}) {
        tuning.m_DebugDisableEffect = disabled;
        sound.played.clear();
        // Both rounds share one manager, so the effect of the first round must go before the
        // second is counted.
        KXUIEffect::DeactiveActiveListAll();
        row.play(manager);
        EXPECT_EQ(sound.played, row.sounds) << (disabled ? "disabled" : "enabled");
        // The condition groups as (!disabled || ignoresGate) ? 1 : 0, so a gated effect is missing
        // only in the disabled round.
        EXPECT_EQ(KXUIEffect::GetActiveListCount(), !disabled || row.ignoresGate ? 1u : 0u)
            << (disabled ? "disabled" : "enabled");
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, EffectGateTest, ::testing::ValuesIn(GateCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(EffectManagerTest, EveryKindHasOneTemplatePath) {
    // The cast relies on the kinds being numbered from zero without gaps; MaxCount itself is no
    // kind and has no path.
    for (int i = 0; i < kEffectKindCount; ++i) {
        EXPECT_FALSE(manager.GetTemplatePath(static_cast<EffectKind>(i)).empty()) << i;
    }
    EXPECT_TRUE(manager.GetTemplatePath(EffectKind::MaxCount).empty());
    manager.Release();
    EXPECT_TRUE(manager.GetTemplatePath(EffectKind::Smoke).empty());
}

TEST_F(EffectManagerTest, LayersHighGoesToTheHighParentTheOthersToTheNormalOne) {
    engine::Node* high = engine::Node::Create("High");
    // Released first because the fixture has set the manager up already. The second Init gives the
    // high layer its own node, which makes the two parents distinguishable.
    manager.Release();
    manager.Init(&sound, effectParent, high, host);
    EXPECT_EQ(manager.GetLayerParent(EffectDepthType::High), &high->GetTransform());
    EXPECT_EQ(manager.GetLayerParent(EffectDepthType::Low), &effectParent->GetTransform());
    EXPECT_EQ(manager.GetLayerParent(EffectDepthType::Medium), &effectParent->GetTransform());
}

struct PieceLog {
    std::vector<std::string> calls;
    IngameEffectManager::PieceCallback OnPiece() {
        // The callbacks capture this object, so a log must outlive the pieces that may still
        // report to it.
        return [this](int amount) { calls.push_back("piece " + std::to_string(amount)); };
    }
    std::function<void()> OnLast() {
        return [this] { calls.push_back("last"); };
    }
};

TEST_F(EffectManagerTest, AGrantBelowOneCallsOnlyTheLastCallbackAtOnce) {
    PieceLog log;
    manager.PlayGoldIncDirect({}, {1, 1, 0}, 0, 0, log.OnPiece(), log.OnLast());
    EXPECT_EQ(log.calls, std::vector<std::string>{"last"});
    EXPECT_EQ(KXUIEffect::GetActiveListCount(), 0u);
}

TEST_F(EffectManagerTest, PiecesReportInOrderAndTheLastCallbackFollowsTheLastPiece) {
    tuning.m_IncGoldDirectAddGoldAmount = 10;
    tuning.m_IncGoldDirectMinCount = 1;
    tuning.m_IncGoldDirectMaxCount = 3;
    // 25 in steps of 10 needs three pieces, which the maximum of 3 just allows. The expected
    // amounts come from the splitting function itself, so this test proves order and completeness,
    // not the split.
    const std::vector<int> pieces = UIDisplayUtil::SplitAmount(25, 10, 1, 3);
    ASSERT_EQ(pieces.size(), 3u);
    for (bool material : {false, true}) {
        PieceLog log;
        const EffectKind kind = material ? EffectKind::MaterialIncDirect : EffectKind::GoldIncDirect;
        if (material) {
            manager.PlayMaterialIncDirect({}, {0, 3, 0}, 0, 25, log.OnPiece(), log.OnLast());
        } else {
            manager.PlayGoldIncDirect({}, {0, 3, 0}, 0, 25, log.OnPiece(), log.OnLast());
        }
        // 240 frames are 4 s, long enough for the pieces to spawn, fly and land before the log of
        // this round goes out of scope.
        Frames(240);
        std::vector<std::string> expected;
        for (int piece : pieces) {
            expected.push_back("piece " + std::to_string(piece));
        }
        expected.push_back("last");
        EXPECT_EQ(log.calls, expected);
        EXPECT_EQ(UIEffectPool::IdleCount(kind), 3u);
    }
}

TEST_F(EffectManagerTest, WithoutARoutineHostAGrantIsReportedWholeAtOnce) {
    tuning.m_IncGoldDirectAddGoldAmount = 10;
    tuning.m_IncGoldDirectMinCount = 1;
    tuning.m_IncGoldDirectMaxCount = 3;
    manager.Release();
    manager.Init(&sound, effectParent, effectParent, nullptr);
    PieceLog log;
    manager.PlayGoldIncDirect({}, {0, 3, 0}, 0, 25, log.OnPiece(), log.OnLast());
    // Adds up the amounts instead of comparing the calls, so the test holds for one report as well
    // as several. No frame is stepped, so everything must arrive inside the play call.
    int reported = 0;
    for (const std::string& call : log.calls) {
        if (call.rfind("piece ", 0) == 0) {
            reported += std::stoi(call.substr(6));
        }
    }
    EXPECT_EQ(reported, 25);
    ASSERT_FALSE(log.calls.empty());
    EXPECT_EQ(log.calls.back(), "last");
}

TEST_F(EffectManagerTest, ReleasingTheManagerDropsPendingPiecesWithoutReports) {
    PieceLog log;
    manager.PlayGoldIncDirect({}, {0, 3, 0}, 0, 30000, log.OnPiece(), log.OnLast());
    // Two frames let the grant get under way without a piece landing yet; the long run after the
    // release then shows that neither callback fires late.
    Frames(2);
    manager.Release();
    Frames(240);
    EXPECT_TRUE(log.calls.empty());
}

}  // namespace
}  // namespace kx
