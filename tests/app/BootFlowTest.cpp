/*
 * Boots the whole game on a temp data folder and drives it by taps, the back key, pauses and
 * stepped frames, to check how it gets from a start to the field. Tests about a later start run
 * one game in an inner scope, quit it and build a second on the same folder, so what passes
 * between the two goes through that folder. The save, the popups and the scenes are reached
 * through global accessors, so values to compare across games are copied into locals first. Each
 * StepUntil wait has a frame limit, so a boot that hangs fails the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/boot/BootFailure.h"
#include "app/core/flow/GameAppUtil.h"
#include "app/core/input/KXInputLocker.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "app/intro/IntroFramework.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/TextLookup.h"
#include "ingame/resume/GameRecordCodec.h"
#include "localserver/prefs/AppStatePrefs.h"
#include "localserver/prefs/GdprConsentPrefs.h"
#include "localserver/prefs/IngameLocalData.h"
#include "localserver/prefs/StageInfoEntry.h"
#include "localserver/prefs/TermsLocalData.h"
#include "localserver/save/LocalSaveManager.h"
#include "platform/core/AnalyticsService.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::FakeDeviceLocale;
using testing::GameHarness;

constexpr const char* kTermsPopup = "UI Root/PopupParent/UIPopup_Terms/Window";
constexpr const char* kConsentPopup = "UI Root/PopupParent/UIPopup_EUGDPR/Window";

using testing::EnglishInTheUs;
using testing::KoreanInGermany;

// Collects the log lines, so a test can tell which scenes were entered.
class LogCapture {
public:
    LogCapture() {
        // The lambda holds a pointer to this object, and each line is copied into a string because
        // a string_view does not keep its text alive.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // Without the empty sink, a line logged after this object is gone would be written into a
    // destroyed vector.
    ~LogCapture() { engine::Log::SetSink({}); }
    bool Contains(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    std::vector<std::string> lines;
};

class BootFlowTest : public ::testing::Test {
protected:
    std::string UserId() const { return LocalSaveManager::Get().GetAccount().UserData.UserID; }
    // Steps the game as well as asking it: up to 600 frames pass, and false means that the popup
    // did not show within them.
    bool PopupShown(GameHarness& game, PopupKind kind) {
        return game.StepUntil([kind] { return PopupHelper::IsPopupShown(kind); }, 600);
    }

    kx::testsupport::TempFolder folder;
    // The games are locals of the test bodies and are destroyed before the fixture's members, so
    // lines logged during their teardown still find a live sink.
    LogCapture log;
};

TEST_F(BootFlowTest, FreshInstallAgreesCreatesAnAccountAndEntersTheFieldThenLogsInAgain) {
    std::string firstUser;
    {
        GameHarness game(folder.Path(), KoreanInGermany());
        game.Boot();
        ASSERT_TRUE(PopupShown(game, PopupKind::Terms)) << BootFailure::Message();
        game.Step(60);
        EXPECT_TRUE(log.Contains("scene: entering Intro"));
        EXPECT_EQ(game.CurrentScene(), SceneType::Intro);
        EXPECT_FALSE(AnalyticsService::IsInitialized());  // no counting before consent in the EU

        ASSERT_TRUE(game.Tap(std::string(kTermsPopup) + "/Buttons/TermsTick"))
            << game.DescribeTree("UI Root");
        // The second tick completes the agreement: the consent popup has to follow with no further
        // button tapped.
        ASSERT_TRUE(game.Tap(std::string(kTermsPopup) + "/Buttons/InfoCollectTick"));
        ASSERT_TRUE(PopupShown(game, PopupKind::GDPR));
        game.Step(60);
        // A new object is loaded here, so the check reads the stored agreement and not the popup's
        // own state.
        TermsLocalData terms;
        terms.Load();
        EXPECT_TRUE(terms.IsAgreed);

        ASSERT_TRUE(game.Tap(std::string(kConsentPopup) + "/Buttons/AppStart/Agree"));
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
        EXPECT_TRUE(GdprConsentPrefs::IsConsented());
        EXPECT_TRUE(AnalyticsService::IsInitialized());
        EXPECT_TRUE(log.Contains("scene: entering InField"));
        firstUser = UserId();
        EXPECT_FALSE(firstUser.empty());
        game.Step(5);
        game.Quit();
    }
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Saves" / "account.zsv"));

    GameHarness again(folder.Path(), KoreanInGermany());
    again.Boot();
    // Once set, the flag stays set. It is updated on every check, so a popup that opens and closes
    // again on the way to the field is still noticed.
    bool askedAgain = false;
    ASSERT_TRUE(again.StepUntil(
        [&] {
            askedAgain = askedAgain || PopupHelper::IsPopupShown(PopupKind::Terms) ||
                         PopupHelper::IsPopupShown(PopupKind::GDPR);
            return again.CurrentScene() == SceneType::InField;
        },
        2000));
    EXPECT_FALSE(askedAgain);
    // An equal ID shows that the second start logged in to the stored account and did not make
    // another.
    EXPECT_EQ(UserId(), firstUser);
}

TEST_F(BootFlowTest, OutsideKoreanAndTheEuNothingIsAsked) {
    GameHarness game(folder.Path(), EnglishInTheUs());
    game.Boot();
    bool asked = false;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            // Any kind of popup counts here, not just the terms and the consent.
            asked = asked || PopupHelper::IsAnyPopupOpen();
            return game.CurrentScene() == SceneType::InField;
        },
        2000));
    EXPECT_FALSE(asked);
    EXPECT_TRUE(AnalyticsService::IsInitialized());
}

// A device speaking Japanese reads the Japanese texts, never a missing-text mark.
TEST_F(BootFlowTest, ADeviceInJapaneseReadsTheJapaneseTexts) {
    FakeDeviceLocale japanese;
    japanese.telephoneRegion = "JP";
    japanese.deviceRegion = "JP";
    japanese.languageCode = "ja";
    japanese.languageId = "ja_jp";
    GameHarness game(folder.Path(), japanese);
    game.Boot();
    ASSERT_TRUE(game.StepUntil([&] { return game.CurrentScene() == SceneType::InField; }, 2000))
        << BootFailure::Message();
    game.Step(120);
    EXPECT_EQ(AppEnvironment::GetLanguage(), LanguageType::JPN);
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
    // One text is compared word for word, because a complete set of texts in another language
    // would pass the check above too.
    EXPECT_EQ(TextLookup::GetText(510722), "お知らせ");
}

TEST_F(BootFlowTest, ADamagedSaveIsKeptAsideReportedAndTheBackupLoaded) {
    std::string firstUser;
    {
        GameHarness game(folder.Path(), EnglishInTheUs());
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
        firstUser = UserId();
        // A second write leaves the first whole save as the backup.
        LocalSaveManager::Get().MarkDirty();
        // MarkDirty only notes the change; these frames let it be written before the quit.
        game.Step(2);
        game.Quit();
    }
    // Just the main save is overwritten, so the backup still holds the first user's account.
    const std::filesystem::path save = folder.Path() / "Saves" / "account.zsv";
    { std::ofstream(save, std::ios::binary | std::ios::trunc) << "not a save"; }

    GameHarness game(folder.Path(), EnglishInTheUs());
    game.Boot();
    ASSERT_TRUE(PopupShown(game, PopupKind::Error));
    game.Step(60);
    // The loop below would pass without checking anything if the list were empty, so that is ruled
    // out first.
    EXPECT_FALSE(LocalSaveManager::Get().DamagedFiles().empty());
    for (const std::filesystem::path& kept : LocalSaveManager::Get().DamagedFiles()) {
        EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
    }
    ASSERT_TRUE(game.Tap("UI Root/PopupParent/UIPopup_Error/Window/Buttons/OK"));
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    // The ID from before the damage shows that the old account came back, not merely that some
    // account exists.
    EXPECT_EQ(UserId(), firstUser);
}

TEST_F(BootFlowTest, BackKeyInTheFieldAsksWhetherToQuit) {
    GameHarness game(folder.Path(), EnglishInTheUs());
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    game.PressBack();
    ASSERT_TRUE(PopupShown(game, PopupKind::Common));
    game.Step(60);  // past its opening
    // The second press takes the question back: the popup has to close and no quit may be
    // requested.
    game.PressBack();
    EXPECT_TRUE(game.StepUntil([] { return !PopupHelper::IsAnyPopupOpen(); }, 60));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

class SceneFlowTest : public ::testing::Test {
protected:
    kx::testsupport::TempFolder folder;
};

TEST_F(SceneFlowTest, TheTextTablesBootToTheFieldAsTheBinaryOnesDo) {
    GameHarness game(folder.Path(), EnglishInTheUs());
    game.UseTextTables();
    game.Boot();
    EXPECT_TRUE(game.StepUntilScene(SceneType::InField));
}

TEST_F(SceneFlowTest, ReturningToTheIntroLogsInAgainAndComesBackToTheField) {
    GameHarness game(folder.Path(), EnglishInTheUs());
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    const std::string user = LocalSaveManager::Get().GetAccount().UserData.UserID;
    GameAppUtil::ReturnToIntro();
    // The intro has to be seen first. The wait for the field further down could otherwise end at
    // once on the scene the game has not left yet.
    ASSERT_TRUE(game.StepUntil([&] { return game.CurrentScene() == SceneType::Intro; }, 600));
    // The cast gives null when the current framework is of another type, which the assert below
    // turns into a failure.
    auto* intro = dynamic_cast<IntroFramework*>(
        SingletonHelper<KXSceneFrameworkManager>::Instance()->CurrentFramework());
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->IsFirstStart());
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    EXPECT_EQ(LocalSaveManager::Get().GetAccount().UserData.UserID, user);
}

TEST_F(SceneFlowTest, GoingToTheBackgroundWritesAPendingChange) {
    GameHarness game(folder.Path(), EnglishInTheUs());
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    const std::filesystem::path save = folder.Path() / "Saves" / "account.zsv";
    ASSERT_TRUE(std::filesystem::exists(save));
    // With the file deleted, finding it again after the pause proves a new write. No frame is
    // stepped between MarkDirty and Pause, so that write belongs to the pause and not to a regular
    // frame.
    std::filesystem::remove(save);
    LocalSaveManager::Get().MarkDirty();
    game.Pause(true);
    EXPECT_TRUE(std::filesystem::exists(save));
    EXPECT_FALSE(LocalSaveManager::Get().IsDirty());
    game.Pause(false);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST(StageResumeTest, ARecordThisBuildCannotReplayLeadsToTheField) {
    kx::testsupport::TempFolder folder;
    {
        GameHarness game(folder.Path(), EnglishInTheUs());
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
        // The unfinished stage is set up in two places, the last stage ID here and the record in
        // the stage entry below. Both have to be cleared by the next start: the ID goes back to -1
        // and the command bytes are empty.
        AppStatePrefs::SetLastStageId(1);
        auto* entry = IngameLocalData::GetEntry<StageInfoEntry>(IngameLocalDataKind::StageInfo);
        ASSERT_NE(entry, nullptr);
        // Written by another build: its commands may not mean the same any more.
        GameRecord record;
        // Being one above the running build's number, it mismatches in whichever build runs the
        // test.
        record.BuildNumber = AppEnvironment::GetBuildNumber() + 1;
        record.FieldLevel = 1;
        entry->SetStageInfo(1, GameRecordCodec::Encode(record));
        // Saved before the quit, so that the second game finds the record in the data folder.
        entry->Save();
        game.Quit();
    }
    GameHarness game(folder.Path(), EnglishInTheUs());
    game.Boot();
    // Remembers even a short visit to the stage, which the final scene alone would not show.
    bool stage = false;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            stage = stage || game.CurrentScene() == SceneType::InGame;
            return game.CurrentScene() == SceneType::InField;
        },
        2000));
    EXPECT_FALSE(stage);
    EXPECT_FALSE(PopupHelper::IsAnyPopupOpen());
    // Dropped: no later start tries it again.
    const auto* entry = IngameLocalData::GetEntry<StageInfoEntry>(IngameLocalDataKind::StageInfo);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->GetData().ExecuteCommandBytes.empty());
    EXPECT_EQ(AppStatePrefs::GetLastStageId(), -1);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST(TimedInputLockTest, HoldsTheNamedLockForItsGameTimeOnly) {
    kx::testsupport::TempFolder folder;
    GameHarness game(folder.Path(), EnglishInTheUs());
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
    ASSERT_NE(locker, nullptr);
    GameAppUtil::LockInputForSeconds("BuildingMove", 0.5f);
    EXPECT_TRUE(locker->IsDirectLocking());
    // The refused call must leave the running lock as it was, neither dropping it nor making it
    // longer.
    EXPECT_FALSE(locker->DirectLock("BuildingMove"));  // a name is taken once
    // At 60 frames a second, 0.5 seconds is 30 frames. The lock is checked on both sides of that:
    // still held after 25 frames, gone after 35.
    game.Step(25);
    EXPECT_TRUE(locker->IsDirectLocking());
    game.Step(10);
    EXPECT_FALSE(locker->IsDirectLocking());
}

}  // namespace
}  // namespace kx
