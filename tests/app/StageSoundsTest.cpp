#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/ISoundTable.h"
#include "foundation/sound/IngameSoundIdTable.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageSoundFlow.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::EnglishInTheUs;
using testing::GameHarness;

// What the audio back end was asked to play, recorded at its boundary, as a player would hear it.
class StageSoundsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::audio::AudioBackend::Install(audio); }
    void TearDown() override { engine::audio::AudioBackend::Install(nullptr); }

    // The clip path and volume the sound table gives the sound kind.
    static SoundRow Row(IngameSoundType type) {
        const ISoundTable* table = SingletonHelper<ISoundTable>::Instance();
        const auto row =
            table != nullptr ? table->GetDataByUID(IngameSoundIdTable::GetSoundId(type)) : nullptr;
        return row != nullptr ? *row : SoundRow{};
    }

    // The index of the first play of `clip` at or after `from`; none past the end.
    std::size_t Find(const std::string& clip, std::size_t from) const {
        const auto& played = audio->GetPlayed();
        for (std::size_t i = from; i < played.size(); ++i) {
            if (played[i].clip == clip) {
                return i;
            }
        }
        return played.size();
    }

    std::string Heard() const {
        std::string text;
        for (const auto& played : audio->GetPlayed()) {
            text += played.clip + "\n";
        }
        return text;
    }

    std::shared_ptr<engine::audio::NullAudioBackend> audio =
        std::make_shared<engine::audio::NullAudioBackend>();
    kx::testsupport::TempFolder folder;
};

TEST_F(StageSoundsTest, AStageStartASwapAMatchAndAWinPlayTheClipsTheTablesNameInOrder) {
    GameHarness game(folder.Path(), EnglishInTheUs());
    ASSERT_NO_FATAL_FAILURE(testing::BootToFieldWithAutoPlay(game));
    const std::size_t inField = Find("Sound/BGM/Field", 0);
    ASSERT_LT(inField, audio->GetPlayed().size()) << Heard();
    EXPECT_TRUE(audio->GetPlayed()[inField].loop);

    ASSERT_TRUE(testing::PlayStageToItsResult(game, 20000)) << Heard();
    game.Step(120);
    const std::size_t music = Find("Sound/BGM/Ingame", inField);
    const SoundRow start = Row(IngameSoundType::Common_StageStart);
    const SoundRow swap = Row(IngameSoundType::Common_SwapSuccess);
    const SoundRow win = Row(IngameSoundType::Common_WinMessage);
    ASSERT_FALSE(start.SoundClip.empty());
    const std::size_t started = Find(start.SoundClip, music);
    const std::size_t swapped = Find(swap.SoundClip, started);
    // The first match of a turn is its first combo step, or a plain destroy.
    std::size_t matched = audio->GetPlayed().size();
    for (IngameSoundType type : {IngameSoundType::Block_Destroy, IngameSoundType::Block_Combo01}) {
        matched = std::min(matched, Find(Row(type).SoundClip, swapped));
    }
    const std::size_t won = Find(win.SoundClip, matched);
    EXPECT_LT(music, audio->GetPlayed().size()) << Heard();
    EXPECT_LT(started, audio->GetPlayed().size()) << Heard();
    EXPECT_LT(swapped, audio->GetPlayed().size()) << Heard();
    EXPECT_LT(matched, audio->GetPlayed().size()) << Heard();
    ASSERT_LT(won, audio->GetPlayed().size()) << Heard();
    // Each at the volume its row gives, none of them muted.
    EXPECT_FLOAT_EQ(audio->GetPlayed()[started].volume, start.Volume);
    EXPECT_FLOAT_EQ(audio->GetPlayed()[swapped].volume, swap.Volume);
    EXPECT_FLOAT_EQ(audio->GetPlayed()[won].volume, win.Volume);
}

}  // namespace
}  // namespace kx
