/*
 * Checks the manager's music fades, one-shot sounds, mute switches and the lock on repeated sound
 * ids, then two small lookups by sound type. Music alternates between two sources: a new piece
 * starts on the other source and fades in while the old one fades out. The manager keeps one
 * record for the current music and one for the fading music, and most of the tests compare these
 * with the sources. Frames last a quarter second, so a fade of two seconds takes eight steps.
 */
#include "foundation/sound/KXSoundManager.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "foundation/sound/IngameSoundIdTable.h"
#include "foundation/sound/SoundPriority.h"
#include "tests/foundation/SoundFixture.h"

namespace kx {
namespace {

using engine::audio::AudioSource;

class SoundManagerTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        AddClip("BGM/A");
        AddClip("BGM/B");
        AddClip("BGM/C");
        AddClip("UI/Click");
    }
    // Index 0 or 1. Valid until Clear, which empties the list.
    AudioSource* Music(size_t index) const { return manager->GetMusicSources()[index].Get(); }
};

TEST_F(SoundManagerTest, CreationMakesListenerAndSources) {
    ASSERT_NE(manager->ListenerTransform(), nullptr);
    EXPECT_EQ(manager->ListenerTransform()->GetNode().GetName(), "Listener");
    EXPECT_TRUE(manager->ListenerTransform()->GetNode().SurvivesSceneLoad());
    ASSERT_EQ(manager->GetMusicSources().size(), 2u);
    EXPECT_TRUE(Music(0)->loop);
    EXPECT_FALSE(Music(0)->playOnAwake);
    EXPECT_FALSE(manager->GetOneShotSource()->loop);
    EXPECT_EQ(manager->GetFrontSource(), Music(0));
    EXPECT_EQ(manager->GetBackSource(), nullptr);
}

// The fade is linear over two seconds: after four frames it has reached half of 0.8, after eight
// the whole. The last four show that the volume stays there and that the record is marked as
// finished.
TEST_F(SoundManagerTest, MusicFadesInFromSilence) {
    manager->PlayBGM("BGM/A", 0.8f);
    EXPECT_TRUE(Music(0)->IsPlaying());
    EXPECT_FLOAT_EQ(Music(0)->GetVolume(), 0.0f);
    EXPECT_EQ(Music(0)->priority, 50);
    Step(4);
    EXPECT_NEAR(Music(0)->GetVolume(), 0.4f, 1e-5);
    Step(4);
    EXPECT_NEAR(Music(0)->GetVolume(), 0.8f, 1e-5);
    Step(4);
    EXPECT_NEAR(Music(0)->GetVolume(), 0.8f, 1e-5);
    EXPECT_TRUE(manager->GetCurrentMusic()->Finished);
}

TEST_F(SoundManagerTest, TheSameMusicAgainChangesNothing) {
    manager->PlayBGM("BGM/A", 0.8f);
    Step(2);
    // An unchanged start time shows that the fade was not begun again. The new volume of 0.3 is
    // ignored as well.
    const float startTime = manager->GetCurrentMusic()->StartTime;
    manager->PlayBGM("BGM/A", 0.3f);
    EXPECT_EQ(manager->GetCurrentMusic()->StartTime, startTime);
    EXPECT_FLOAT_EQ(manager->GetCurrentMusic()->Volume, 0.8f);
    EXPECT_FALSE(manager->GetFadingMusic().has_value());
    EXPECT_EQ(manager->GetFrontSource(), Music(0));
}

// After one second A has fallen from 0.8 to 0.4 and B has risen from 0 to 0.5. Front and back
// change places at the call itself, before any frame runs.
TEST_F(SoundManagerTest, ANewMusicCrossFades) {
    manager->PlayBGM("BGM/A", 0.8f);
    Step(12);
    manager->PlayBGM("BGM/B", 1.0f);
    EXPECT_EQ(manager->GetFrontSource(), Music(1));
    EXPECT_EQ(manager->GetBackSource(), Music(0));
    Step(4);
    EXPECT_NEAR(Music(0)->GetVolume(), 0.4f, 1e-5);
    EXPECT_NEAR(Music(1)->GetVolume(), 0.5f, 1e-5);
    Step(4);
    // At eight frames the old source is silent but still playing. It is stopped, and its record
    // dropped, on the frame after.
    EXPECT_TRUE(Music(0)->IsPlaying());
    Step(1);
    EXPECT_FALSE(Music(0)->IsPlaying());
    EXPECT_FALSE(manager->GetFadingMusic().has_value());
    EXPECT_NEAR(Music(1)->GetVolume(), 1.0f, 1e-5);
}

// With two sources there is no room for three pieces. C takes the source of A, which ends at once,
// and B becomes the fading one.
TEST_F(SoundManagerTest, ASwitchDuringACrossFadeCutsTheOldestMusic) {
    manager->PlayBGM("BGM/A", 0.8f);
    Step(12);
    manager->PlayBGM("BGM/B", 1.0f);
    Step(4);
    manager->PlayBGM("BGM/C", 1.0f);
    EXPECT_EQ(manager->GetFrontSource(), Music(0));
    EXPECT_EQ(manager->GetCurrentMusic()->Name, "BGM/C");
    ASSERT_TRUE(manager->GetFadingMusic().has_value());
    EXPECT_EQ(manager->GetFadingMusic()->Name, "BGM/B");
    // B fades from the level it had reached, 0.5, and not from its target of 1.0, so there is no
    // jump in volume. One second later it is at 0.25.
    EXPECT_NEAR(manager->GetFadingMusic()->Volume, 0.5f, 1e-5);
    EXPECT_EQ(Music(0)->clip->GetPath(), "BGM/C");
    Step(4);
    EXPECT_NEAR(Music(1)->GetVolume(), 0.25f, 1e-5);
}

TEST_F(SoundManagerTest, StopEndsTheMusicAndItsFadeAtOnce) {
    manager->PlayBGM("BGM/A", 0.8f);
    Step(12);
    manager->PlayBGM("BGM/B", 1.0f);
    Step(2);
    // The name is that of the current music, yet A, which is still fading out, stops with it.
    manager->StopBGM("BGM/B");
    EXPECT_FALSE(Music(0)->IsPlaying());
    EXPECT_FALSE(Music(1)->IsPlaying());
    EXPECT_FALSE(manager->GetCurrentMusic().has_value());
    EXPECT_FALSE(manager->GetFadingMusic().has_value());
    // With no record left the next music starts on the same front source.
    manager->PlayBGM("BGM/C", 1.0f);
    EXPECT_EQ(manager->GetCurrentMusic()->Source.Get(), Music(1));
}

TEST_F(SoundManagerTest, OperationsOnAnotherPathDoNothing) {
    manager->PlayBGM("BGM/A", 0.8f);
    // Lets the fade finish, so that the volume read below is the full 0.8 and the later change to
    // 0.1 is not mixed with a fade.
    Step(8);
    manager->StopBGM("BGM/X");
    manager->BGMVolume("BGM/X", 0.1f);
    EXPECT_TRUE(Music(0)->IsPlaying());
    EXPECT_FLOAT_EQ(manager->GetBGMVolume("BGM/X"), 0.0f);
    EXPECT_NEAR(manager->GetBGMVolume("BGM/A"), 0.8f, 1e-5);
    manager->BGMVolume("BGM/A", 0.1f);
    EXPECT_NEAR(manager->GetBGMVolume("BGM/A"), 0.1f, 1e-5);
}

// The record exists although its clip is null, so code that reads the current music has to allow
// for a missing clip. A second path without a clip does not replace the first record.
TEST_F(SoundManagerTest, AMissingClipStartsASilentRecordOnce) {
    manager->PlayBGM("BGM/Missing", 1.0f);
    ASSERT_TRUE(manager->GetCurrentMusic().has_value());
    EXPECT_EQ(manager->GetCurrentMusic()->Clip, nullptr);
    EXPECT_FALSE(manager->GetCurrentMusic()->Source->IsPlaying()) << "nothing to play, nothing started";
    manager->PlayCurrBGM();
    EXPECT_FALSE(manager->GetCurrentMusic()->Source->IsPlaying());
    manager->PlayBGM("BGM/AlsoMissing", 1.0f);
    EXPECT_EQ(manager->GetCurrentMusic()->Name, "BGM/Missing");
    EXPECT_EQ(manager->GetClip("BGM/Missing"), nullptr);
}

// Mute is kept apart from volume. The source's own volume climbs to 0.4 while the backend is given
// 0, so unmuting halfway brings the music in at its present level.
TEST_F(SoundManagerTest, MuteSilencesTheMusicButTheFadesRun) {
    manager->SetBGMMute(true);
    manager->PlayBGM("BGM/A", 0.8f);
    Step(4);
    EXPECT_TRUE(Music(0)->GetMute());
    EXPECT_TRUE(Music(1)->GetMute());
    EXPECT_NEAR(Music(0)->GetVolume(), 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(LastPlayed().volume, 0.0f);
    manager->SetBGMMute(false);
    EXPECT_FALSE(Music(0)->GetMute());
    EXPECT_NEAR(Music(0)->GetVolume(), 0.4f, 1e-5);
}

TEST_F(SoundManagerTest, FadesStandStillAtTimeScaleZero) {
    manager->PlayBGM("BGM/A", 0.8f);
    Step(4);
    engine::Time::SetTimeScale(0);
    // Two seconds' worth of frames, enough to finish the fade if it ran on unscaled time.
    Step(8);
    EXPECT_NEAR(Music(0)->GetVolume(), 0.4f, 1e-5);
    engine::Time::SetTimeScale(1);
}

TEST_F(SoundManagerTest, OneShotsFollowTheEffectsOption) {
    manager->PlayUIOneShot("UI/Click", 0.5f);
    ASSERT_EQ(PlayedCount(), 1u);
    EXPECT_FLOAT_EQ(LastPlayed().volume, 0.5f);
    EXPECT_EQ(LastPlayed().priority, 150);
    EXPECT_TRUE(LastPlayed().oneShot);
    manager->SetUIMute(true);
    EXPECT_FLOAT_EQ(manager->MasterUIVolume(), 0.0f);
    // A muted one-shot is still started, at volume 0, and counts as played. A missing clip is not,
    // so the count ends at two.
    manager->PlayUIOneShot("UI/Click", 0.5f);
    EXPECT_FLOAT_EQ(LastPlayed().volume, 0.0f);
    manager->PlayUIOneShot("UI/Missing", 0.5f);
    EXPECT_EQ(PlayedCount(), 2u);
}

// The lock runs for one second from the accepted call: at 0.75 s the id is refused, at exactly 1 s
// it is free. The refusals in between do not extend it. A null row is refused too.
TEST_F(SoundManagerTest, ASoundIdIsLockedForOneSecond) {
    SoundRow row;
    row.UID = 5;
    EXPECT_TRUE(manager->RegistPlaySound(&row));
    EXPECT_FALSE(manager->RegistPlaySound(&row));
    Step(3);
    EXPECT_FALSE(manager->RegistPlaySound(&row));
    Step(1);
    EXPECT_TRUE(manager->RegistPlaySound(&row));
    EXPECT_FALSE(manager->RegistPlaySound(nullptr));
}

TEST_F(SoundManagerTest, ClearForgetsListenerAndSources) {
    manager->GetClip("BGM/A");
    manager->Clear();
    EXPECT_EQ(manager->ListenerTransform(), nullptr);
    EXPECT_TRUE(manager->GetMusicSources().empty());
    EXPECT_EQ(manager->GetFrontSource(), nullptr);
    // Nothing is checked after this: starting music and running a frame only have to get through
    // with no sources left.
    manager->PlayBGM("BGM/A", 1.0f);
    Step(1);
}

TEST(SoundPriorityTest, ByType) {
    EXPECT_EQ(SoundPriority::Of(SoundType::BGM), 50);
    EXPECT_EQ(SoundPriority::Of(SoundType::UI), 150);
    EXPECT_EQ(SoundPriority::Of(SoundType::Effect), 128);
    // A sound without a type gets the same priority as an effect.
    EXPECT_EQ(SoundPriority::Of(SoundType::None), 128);
}

// An id of 0 means no sound, and is the answer for types outside the table, such as -1 and 99. Two
// types may share an id, as 20 and 21 do.
TEST(IngameSoundIdTableTest, SoundIds) {
    const std::pair<int, uint32_t> cases[] = {{0, 0},        {43, 0},      {99, 0},    {-1, 0},
                                              {1, 2050},     {20, 3586},   {21, 3586}, {24, 1072643},
                                              {31, 1036035}, {42, 1036547}};
    for (const auto& [type, id] : cases) {
        EXPECT_EQ(IngameSoundIdTable::GetSoundId(static_cast<IngameSoundType>(type)), id) << type;
    }
}

}  // namespace
}  // namespace kx
