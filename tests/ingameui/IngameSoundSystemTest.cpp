/*
 * Checks when a requested sound plays, is refused or waits, by stepping a headless engine through
 * game time. A request by kind returns whether it played, and a request by id with a delay is held
 * as pending until its time has passed.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "foundation/sound/IngameSoundIdTable.h"
#include "ingameui/sound/KXIngameSoundSystem.h"

namespace kx {
namespace {

// Frames of 10 ms; the default replay interval of a sound is 0.12 s.
class IngameSoundSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        sound =
            engine::Node::Create(KXIngameSoundSystem::kIngameNodeName)->AddComponent<KXIngameSoundSystem>();
        ASSERT_TRUE(sound->Initialize());
    }
    void TearDown() override { engine::Time::Reset(); }
    // Adding 0.5 rounds to the nearest frame, so a quotient just under 13 still gives 13 frames.
    void Wait(double seconds) { backend.Step(static_cast<int>(seconds / 0.01 + 0.5)); }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.01};
    KXIngameSoundSystem* sound = nullptr;
};

TEST_F(IngameSoundSystemTest, ASoundReplaysOnlyAfterItsInterval) {
    struct Case {
        double gap;
        bool second;
    };
    for (const Case& c : {Case{0.10, false}, Case{0.13, true}}) {
        // Half a second outlasts both the silence after the start and the interval left over from
        // the previous case.
        Wait(0.5);
        EXPECT_TRUE(sound->PlaySound(IngameSoundType::Common_WrongSwap)) << c.gap;
        Wait(c.gap);
        EXPECT_EQ(sound->PlaySound(IngameSoundType::Common_WrongSwap), c.second) << c.gap;
    }
}

TEST_F(IngameSoundSystemTest, KindsThatShareASoundShareItsInterval) {
    Wait(0.5);
    EXPECT_TRUE(sound->PlaySound(IngameSoundType::Common_WrongSwap));
    // A different kind is refused because its sound has just played, while Block_Destroy has a
    // sound of its own and plays at once.
    EXPECT_FALSE(sound->PlaySound(IngameSoundType::Common_WrongSelectBlock));
    EXPECT_TRUE(sound->PlaySound(IngameSoundType::Block_Destroy));
    EXPECT_EQ(sound->GetPlayer()->GetSoundID(),
              IngameSoundIdTable::GetSoundId(IngameSoundType::Block_Destroy));
}

TEST_F(IngameSoundSystemTest, NothingPlaysRightAfterStartOrForKindsWithoutASound) {
    EXPECT_FALSE(sound->PlaySound(IngameSoundType::Block_Drop01));
    Wait(0.5);
    EXPECT_FALSE(sound->PlaySound(IngameSoundType::None));
    EXPECT_FALSE(sound->PlaySound(IngameSoundType::MaxCount));
    EXPECT_TRUE(sound->PlaySound(IngameSoundType::Block_Drop01));
}

TEST_F(IngameSoundSystemTest, ADelayedSoundPlaysOnceItsGameTimeHasPassed) {
    sound->PlaySound(2050u, 0.5f);
    EXPECT_EQ(sound->GetPendingCount(), 1);
    // 48 frames leave the sound pending at 0.48 s; three more reach 0.51 s, past its delay.
    Wait(0.48);
    EXPECT_EQ(sound->GetPendingCount(), 1);
    Wait(0.03);
    EXPECT_EQ(sound->GetPendingCount(), 0);
    EXPECT_EQ(sound->GetPlayer()->GetSoundID(), 2050u);

    // A zero or negative delay plays at once and leaves nothing pending.
    for (float delay : {0.0f, -1.0f}) {
        sound->PlaySound(3842u, delay);
        EXPECT_EQ(sound->GetPendingCount(), 0);
        EXPECT_EQ(sound->GetPlayer()->GetSoundID(), 3842u);
    }
}

}  // namespace
}  // namespace kx
