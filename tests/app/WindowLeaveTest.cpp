/*
 * Sends the booted game the SDL window events for leaving and coming back, then checks the save
 * file, the planned notifications and the sound. The fixture puts a recording notification plugin
 * and a silent audio backend in place before a test builds its game, and the tests read the
 * outcome from those two objects. One test takes each way of leaving with its own way back, the
 * other overlaps two of them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "localserver/save/LocalSaveManager.h"
#include "platform/push/LocalPushService.h"
#include "platform/push/RecordedNotificationPlugin.h"
#include "tests/app/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::EnglishInTheUs;
using testing::GameHarness;

// The window reports each way of leaving it as the desktop does; the game must hear every one of them.
class WindowLeaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the test body builds its GameHarness, so the game boots with these
        // devices already in place.
        LocalPushService::UsePlugin(device);
        engine::audio::AudioBackend::Install(audio);
    }
    void TearDown() override {
        // The game is a local of the test body and is gone by now, so no running game loses its
        // devices here.
        LocalPushService::UsePlugin(nullptr);
        engine::audio::AudioBackend::Install(nullptr);
    }

    std::shared_ptr<RecordedNotificationPlugin> device = std::make_shared<RecordedNotificationPlugin>();
    std::shared_ptr<engine::audio::NullAudioBackend> audio =
        std::make_shared<engine::audio::NullAudioBackend>();
    kx::testsupport::TempFolder folder;
};

TEST_F(WindowLeaveTest, LeavingTheWindowSavesPlansTheNotificationsAndHoldsTheSoundUntilItIsBack) {
    struct Way {
        const char* name;
        std::uint8_t leave;
        std::uint8_t back;
    };
    const Way ways[] = {
        {"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
        {"hidden", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
        {"focus lost", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
    };
    GameHarness game(folder.Path(), EnglishInTheUs());
    // Ten in the morning: the day's reminders still lie ahead.
    game.Clock().SetUtcNow(engine::FakeClock::Utc(2026, 3, 2, 10, 0));
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    game.Step(60);
    const std::filesystem::path save = folder.Path() / "Saves" / "account.zsv";
    for (const Way& way : ways) {
        // With the old file removed and the account marked dirty, a file found after the event can
        // only come from a save made by that event.
        std::filesystem::remove(save);
        LocalSaveManager::Get().MarkDirty();
        game.SendWindowEvent(way.leave);
        EXPECT_TRUE(std::filesystem::exists(save)) << way.name;
        EXPECT_FALSE(LocalSaveManager::Get().IsDirty()) << way.name;
        EXPECT_FALSE(device->Planned().empty()) << way.name;
        EXPECT_TRUE(audio->IsAllPaused()) << way.name;

        game.SendWindowEvent(way.back);
        EXPECT_TRUE(device->Planned().empty()) << way.name;
        EXPECT_FALSE(audio->IsAllPaused()) << way.name;
    }
}

// Minimising also takes the focus: the game comes back only when the window is both restored and in front.
TEST_F(WindowLeaveTest, AWindowThatIsMinimisedAndUnfocusedComesBackOnlyWhenBothAreUndone) {
    GameHarness game(folder.Path(), EnglishInTheUs());
    // Ten in the morning: the day's reminders still lie ahead.
    game.Clock().SetUtcNow(engine::FakeClock::Utc(2026, 3, 2, 10, 0));
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    game.Step(60);
    game.SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    game.SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // The count is kept so that the half return below can be seen to leave the plan as it was,
    // neither cancelled nor planned twice.
    const std::size_t planned = device->Planned().size();
    EXPECT_GT(planned, 0u);
    // The focus is still lost here, so the sound must stay held and the plan must stand.
    game.SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(audio->IsAllPaused());
    EXPECT_EQ(device->Planned().size(), planned);
    game.SendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(audio->IsAllPaused());
    EXPECT_TRUE(device->Planned().empty());
}

}  // namespace
}  // namespace kx
