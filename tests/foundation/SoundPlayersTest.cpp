/*
 * Checks the components that play a sound by its id, from the lookup of the row to what reaches
 * the audio backend. A player finds its row in the table, passes the manager's lock unless it is
 * forced, and plays at the row's volume. Tests that play one id through several players therefore
 * use forced play, another id or a wait of one second. The later fixture covers the interface
 * sound component, which reacts to hover, press, click and enable events and takes its settings
 * from a template.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "foundation/sound/BGMPlayerHolder.h"
#include "foundation/sound/players/KXSoundBGMPlayer.h"
#include "foundation/sound/players/KXSoundEffectPlayer.h"
#include "foundation/sound/players/KXSoundMultiEffectPlayer.h"
#include "foundation/sound/players/KXSoundRandomPlayer.h"
#include "foundation/sound/players/KXSoundUIPlayer.h"
#include "foundation/sound/players/KXUISound.h"
#include "tests/foundation/SoundFixture.h"

namespace kx {
namespace {

class SoundPlayersTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        AddRow(7, SoundType::UI, 0.5f);
        AddRow(9, SoundType::UI, 0.5f);
        AddRow(11, SoundType::Effect, 0.6f);
        AddRow(20, SoundType::BGM, 0.8f);
    }
    template <class T>
    T* AddPlayer(uint32_t id) {
        // Each player gets a node of its own, so players in one test do not share an audio source.
        auto* player = engine::Node::Create("player")->AddComponent<T>();
        player->SetSoundID(id);
        return player;
    }
};

TEST_F(SoundPlayersTest, OneStartPerIdAndFrame) {
    auto* player = AddPlayer<KXSoundUIPlayer>(7);
    player->Play();
    player->Play();
    EXPECT_EQ(PlayedCount(), 1u);
    // The new id has no lock yet, so it plays in the same frame. The setter also writes the id
    // back to the text field.
    player->SetSoundID(9);
    player->Play();
    EXPECT_EQ(PlayedCount(), 2u);
    EXPECT_EQ(player->m_SaveSoundID, "9");
}

TEST_F(SoundPlayersTest, TheLockIsPerIdAcrossPlayers) {
    AddPlayer<KXSoundUIPlayer>(7)->Play();
    AddPlayer<KXSoundUIPlayer>(7)->Play();
    EXPECT_EQ(PlayedCount(), 1u);
    auto* forced = AddPlayer<KXSoundUIPlayer>(7);
    // Forcing skips the one-second lock but not the limit of one start per frame: two calls here
    // add one sound. The next comes a quarter second later, while the lock would still hold.
    forced->SetIsForcePlay(true);
    forced->Play();
    forced->Play();
    EXPECT_EQ(PlayedCount(), 2u);
    Step();
    forced->Play();
    EXPECT_EQ(PlayedCount(), 3u);
}

TEST_F(SoundPlayersTest, AnIdWithoutARowPlaysNothingAndTakesNoLock) {
    auto* player = AddPlayer<KXSoundUIPlayer>(404);
    player->Play();
    EXPECT_EQ(PlayedCount(), 0u);
    table.rows[404] = AddRow(404, SoundType::UI);
    // A quarter second is shorter than the lock, so the play below would be refused if the failed
    // attempt had taken it.
    Step();
    player->Play();
    EXPECT_EQ(PlayedCount(), 1u);
}

TEST_F(SoundPlayersTest, PlayersIgnoreRowsOfAnotherType) {
    AddPlayer<KXSoundBGMPlayer>(11)->Play();
    EXPECT_FALSE(manager->GetCurrentMusic().has_value());
    AddPlayer<KXSoundEffectPlayer>(20)->Play();
    EXPECT_EQ(PlayedCount(), 0u);
    // Waits out one second, so a lock that the play above may have left on id 20 cannot hold back
    // the music player.
    Step(4);

    auto* music = AddPlayer<KXSoundBGMPlayer>(20);
    music->Play();
    ASSERT_TRUE(manager->GetCurrentMusic().has_value());
    EXPECT_EQ(manager->GetCurrentMusic()->Name, "Sound/20");
    Step(8);
    EXPECT_NEAR(music->GetVolume(), 0.8f, 1e-5);
    music->Stop();
    EXPECT_FALSE(manager->GetCurrentMusic().has_value());
}

TEST_F(SoundPlayersTest, EffectsOptionSilencesOneShotsButNotMusic) {
    manager->SetUIMute(true);
    AddPlayer<KXSoundEffectPlayer>(11)->Play();
    AddPlayer<KXSoundUIPlayer>(7)->Play();
    auto* random = AddPlayer<KXSoundRandomPlayer>(0);
    // Id 7 was just locked by the UI player, so the random player gets 9. The multi player below
    // shares id 11 with the effect player and is forced for the same reason.
    random->SetSoundList({9});
    random->Play();
    auto* multi = AddPlayer<KXSoundMultiEffectPlayer>(0);
    multi->Caching();
    multi->SetIsForcePlay(true);
    multi->SetSoundID(11);
    multi->Play();
    // Silenced sounds are still started, so the count is four and the volumes are what tell.
    ASSERT_EQ(PlayedCount(), 4u);
    for (const auto& played : audio->GetPlayed()) {
        EXPECT_FLOAT_EQ(played.volume, 0.0f) << played.clip;
    }
    AddPlayer<KXSoundBGMPlayer>(20)->Play();
    Step(8);
    EXPECT_FALSE(manager->GetFrontSource()->GetMute());
    EXPECT_NEAR(manager->GetFrontSource()->GetVolume(), 0.8f, 1e-5);
}

// The switch is heard at once: effects that still ring stop, the music goes on.
TEST_F(SoundPlayersTest, TurningTheEffectsOffStopsTheEffectsThatStillSound) {
    AddPlayer<KXSoundBGMPlayer>(20)->Play();
    manager->PlayUIOneShot("Sound/7", 0.5f);
    AddPlayer<KXSoundEffectPlayer>(11)->Play();
    auto* multi = AddPlayer<KXSoundMultiEffectPlayer>(0);
    multi->Caching();
    multi->SetSoundID(11);
    multi->SetIsForcePlay(true);
    multi->Play();
    Step();
    // Music, one-shot, effect and pooled effect. Their clips have no length and would sound until
    // stopped, so the drop to one is due to the switch.
    ASSERT_EQ(audio->SoundingCount(), 4u);
    manager->SetUIMute(true);
    Step();
    EXPECT_EQ(audio->SoundingCount(), 1u);
    EXPECT_TRUE(manager->GetFrontSource()->IsPlaying());
}

TEST_F(SoundPlayersTest, EffectPlayerUsesItsNodesSource) {
    auto* player = AddPlayer<KXSoundEffectPlayer>(11);
    ASSERT_NE(player->GetSource(), nullptr);
    player->Play();
    EXPECT_FLOAT_EQ(LastPlayed().volume, 0.6f);
    EXPECT_EQ(LastPlayed().priority, 128);
    EXPECT_FLOAT_EQ(player->GetSource()->maxDistance, 1.0f);
}

// Before the first play the player has not taken up its row, and setting the volume leaves the
// table alone. Afterwards the change goes into the row itself and so reaches whoever looks up id
// 7.
TEST_F(SoundPlayersTest, UIPlayerVolumeWritesTheSharedRow) {
    auto* player = AddPlayer<KXSoundUIPlayer>(7);
    player->SetVolume(0.9f);
    EXPECT_FLOAT_EQ(table.rows[7]->Volume, 0.5f);
    player->Play();
    player->SetVolume(0.9f);
    EXPECT_FLOAT_EQ(table.rows[7]->Volume, 0.9f);
}

TEST_F(SoundPlayersTest, RandomPlayerNeverRepeatsWhileItHasAnotherId) {
    auto* player = AddPlayer<KXSoundRandomPlayer>(0);
    // With two ids each one returns after half a second, which the lock would refuse.
    player->SetIsForcePlay(true);
    player->SetSoundList({7, 9});
    // Zero is not in the list, so the first comparison holds whichever id is drawn.
    uint32_t previous = 0;
    for (int i = 0; i < 6; ++i) {
        player->Play();
        EXPECT_NE(player->GetSoundID(), previous);
        previous = player->GetSoundID();
        Step();
    }
    EXPECT_EQ(PlayedCount(), 6u);
}

TEST_F(SoundPlayersTest, RandomPlayerWithOneIdAlwaysPlaysIt) {
    auto* player = AddPlayer<KXSoundRandomPlayer>(0);
    player->SetIsForcePlay(true);
    player->AddSound(7);
    for (int i = 0; i < 3; ++i) {
        player->Play();
        EXPECT_EQ(player->GetSoundID(), 7u);
        Step();
    }
    EXPECT_EQ(PlayedCount(), 3u);
}

// Redrawing until another id comes up would never end here.
TEST_F(SoundPlayersTest, RandomPlayerWhoseIdsAllEqualTheCurrentOnePlaysIt) {
    auto* player = AddPlayer<KXSoundRandomPlayer>(7);
    player->SetSoundList({7, 7, 7});
    player->Play();
    EXPECT_EQ(player->GetSoundID(), 7u);
    EXPECT_EQ(PlayedCount(), 1u);
}

// The id given to the player is no fallback: with an empty list nothing plays, whether the list
// was never filled, set empty or cleared.
TEST_F(SoundPlayersTest, RandomPlayerWithoutIdsPlaysNothing) {
    auto* player = AddPlayer<KXSoundRandomPlayer>(7);
    player->Play();
    player->SetSoundList({});
    player->Play();
    player->AddSound(9);
    player->Clear();
    player->Play();
    EXPECT_EQ(PlayedCount(), 0u);
}

// Thirty different ids avoid the lock. Caching makes 25 sources and the plays add the five that
// are lacking.
TEST_F(SoundPlayersTest, MultiEffectPlayerGrowsItsPoolAndRecyclesOneSourcePerFrame) {
    for (uint32_t id = 100; id < 130; ++id) {
        AddRow(id, SoundType::Effect, 1.0f, 0.5f);
    }
    auto* player = AddPlayer<KXSoundMultiEffectPlayer>(0);
    player->Caching();
    EXPECT_EQ(player->GetFreeCount(), 25u);
    for (uint32_t id = 100; id < 130; ++id) {
        player->SetSoundID(id);
        player->Play();
    }
    EXPECT_EQ(PlayedCount(), 30u);
    EXPECT_EQ(player->GetNode().GetComponents<engine::audio::AudioSource>().size(), 30u);
    EXPECT_EQ(player->GetPlayingCount(), 30u);
    // The clips last half a second, so all 30 have ended after two frames, yet one source goes
    // back to the pool. Three more frames return three more, which leaves 26 in use and 4 free.
    Step(2);
    EXPECT_EQ(player->GetPlayingCount(), 29u);
    Step(3);
    EXPECT_EQ(player->GetPlayingCount(), 26u);
    EXPECT_EQ(player->GetFreeCount(), 4u);
}

TEST_F(SoundPlayersTest, MultiEffectClearSwitchDestroysThePool) {
    auto* player = AddPlayer<KXSoundMultiEffectPlayer>(0);
    player->Caching();
    // The flag is acted on in the next frame, which destroys the pooled sources. The play
    // afterwards works from an empty pool.
    player->m_Clear = true;
    Step();
    EXPECT_EQ(player->GetFreeCount(), 0u);
    EXPECT_TRUE(player->GetNode().GetComponents<engine::audio::AudioSource>().empty());
    player->SetSoundID(11);
    player->Play();
    EXPECT_EQ(PlayedCount(), 1u);
}

// The text is turned into a number when the copy is made. Text that is not a number gives id 0.
TEST_F(SoundPlayersTest, TemplateSoundIdIsReadAtCreation) {
    auto prototype = engine::Node::CreatePrototype("template");
    prototype->AddComponent<KXSoundUIPlayer>()->m_SaveSoundID = "9";
    prototype->AddComponent<KXSoundEffectPlayer>()->m_SaveSoundID = "nine";
    engine::Node* copy = engine::Node::Instantiate(*prototype);
    EXPECT_EQ(copy->GetComponent<KXSoundUIPlayer>()->GetSoundID(), 9u);
    EXPECT_EQ(copy->GetComponent<KXSoundEffectPlayer>()->GetSoundID(), 0u);
}

TEST_F(SoundPlayersTest, WithoutAManagerNothingPlays) {
    // The fixture destroys the manager again in TearDown, which then finds none.
    SingletonHelper<KXSoundManager>::Destroy();
    AddPlayer<KXSoundUIPlayer>(7)->Play();
    EXPECT_EQ(PlayedCount(), 0u);
    EXPECT_FLOAT_EQ(KXSoundPlayer::MasterVolume(), 1.0f);
}

TEST_F(SoundPlayersTest, BGMPlayerHolderPlaysMusicById) {
    // Before Init there is no player, so the call does nothing. It takes no lock either, since the
    // same id plays in this very frame further down.
    BGMPlayerHolder::Play(20);
    EXPECT_FALSE(manager->GetCurrentMusic().has_value());
    BGMPlayerHolder::Init();
    ASSERT_NE(BGMPlayerHolder::GetPlayer(), nullptr);
    EXPECT_EQ(BGMPlayerHolder::GetPlayer()->GetNode().GetName(), "BGMPlayer");
    EXPECT_TRUE(BGMPlayerHolder::GetPlayer()->GetNode().SurvivesSceneLoad());
    BGMPlayerHolder::Play(20);
    ASSERT_TRUE(manager->GetCurrentMusic().has_value());
    EXPECT_EQ(manager->GetCurrentMusic()->Name, "Sound/20");
    BGMPlayerHolder::Release();
    EXPECT_EQ(BGMPlayerHolder::GetPlayer(), nullptr);
}

class UISoundTest : public SoundFixture {
protected:
    // Id and trigger are set on the prototype because the copy reads them when it is created. With
    // WhenEnabled the sound has therefore already played when this returns. The copy outlives the
    // prototype, which ends with this function.
    KXUISound* Make(SoundTrigger trigger) {
        AddRow(7, SoundType::UI, 0.5f);
        auto prototype = engine::Node::CreatePrototype("button");
        auto* sound = prototype->AddComponent<KXUISound>();
        sound->SaveSoundID = "7";
        sound->trigger = trigger;
        return engine::Node::Instantiate(*prototype)->GetComponent<KXUISound>();
    }
};

TEST_F(UISoundTest, RepeatedHoverPlaysOnce) {
    KXUISound* sound = Make(SoundTrigger::OnMouseOver);
    EXPECT_EQ(sound->GetSoundID(), 7u);
    sound->OnHover(true);
    Step();
    sound->OnHover(true);
    EXPECT_EQ(PlayedCount(), 1u);
    // The pointer has to leave before a hover counts again. The second sound comes half a second
    // after the first.
    sound->OnHover(false);
    Step();
    sound->OnHover(true);
    EXPECT_EQ(PlayedCount(), 2u);
}

TEST_F(UISoundTest, PressAndReleaseTriggers) {
    KXUISound* press = Make(SoundTrigger::OnPress);
    press->OnPress(true);
    Step();
    // A second press without a release in between is ignored, even in a later frame.
    press->OnPress(true);
    press->OnPress(false);
    EXPECT_EQ(PlayedCount(), 1u);
    KXUISound* release = Make(SoundTrigger::OnRelease);
    release->OnPress(true);
    release->OnPress(false);
    EXPECT_EQ(PlayedCount(), 2u);
}

TEST_F(UISoundTest, ClickPlaysOncePerFrameAndNotWhileDisabled) {
    KXUISound* sound = Make(SoundTrigger::OnClick);
    sound->OnClick();
    sound->OnClick();
    EXPECT_EQ(PlayedCount(), 1u);
    EXPECT_FLOAT_EQ(LastPlayed().volume, 0.5f);
    Step();
    // The step above has opened a new frame, so it is the disabled state that keeps this click
    // silent.
    sound->SetEnabled(false);
    sound->OnClick();
    EXPECT_EQ(PlayedCount(), 1u);
}

TEST_F(UISoundTest, EnableAndDisableTriggers) {
    KXUISound* enabled = Make(SoundTrigger::WhenEnabled);
    EXPECT_EQ(PlayedCount(), 1u);
    // Both components use id 7, so the second gets a frame of its own.
    Step();
    KXUISound* disabled = Make(SoundTrigger::WhenDisabled);
    disabled->GetNode().SetActive(false);
    EXPECT_EQ(PlayedCount(), 2u);
    // A click does not match this component's trigger and adds nothing.
    enabled->OnClick();
    EXPECT_EQ(PlayedCount(), 2u);
}

// Selection is handled like hover: gaining it is silent under this trigger and losing it plays the
// sound.
TEST_F(UISoundTest, DeselectionCountsAsHoverOff) {
    KXUISound* sound = Make(SoundTrigger::OnMouseOut);
    sound->OnSelect(true);
    EXPECT_EQ(PlayedCount(), 0u);
    sound->OnSelect(false);
    EXPECT_EQ(PlayedCount(), 1u);
}

}  // namespace
}  // namespace kx
