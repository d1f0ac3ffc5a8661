/*
 * Exercises the editor version of the game service and the opener of the app settings screen.
 * Login and user data answer within the call, while leaderboard scores arrive after a delay that
 * the headless backend plays by stepping the engine. Settings live in memory for each test, and
 * the static settings handler is cleared afterwards.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/PlayerPrefs.h"
#include "platform/gameservice/AppSettingsOpener.h"
#include "platform/gameservice/KXPlayGameCenter_Editor.h"

namespace kx {
namespace {

// Empty component that gives the service a host on an engine node for its delayed answer.
class RoutineHost : public engine::Cloneable<RoutineHost> {};

class GameServiceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::UseMemory(); }
    // The handler set by a test captures a local string by reference, so it must not outlive that
    // test.
    void TearDown() override { AppSettingsOpener::SetHandler(nullptr); }

    engine::Engine engine;
    // Holds on to the engine, so it is declared after it. Each step advances 0.5 seconds.
    engine::HeadlessBackend backend{engine, 0.5};
};

TEST_F(GameServiceTest, TheStandInNeverLogsInAndKeepsUserDataInTheStoredSettings) {
    KXPlayGameCenter_Editor service;
    std::vector<std::string> answers;
    service.Login([&](bool ok, const std::string& text) { answers.push_back((ok ? "ok " : "no ") + text); },
                  false);
    EXPECT_EQ(answers, std::vector<std::string>{std::string("no ") + KXPlayGameCenter_Editor::kLoginText});
    EXPECT_FALSE(service.IsLoggedIn());

    service.SaveUserData("cloud", "saved", [&](bool ok) { answers.push_back(ok ? "saved" : "refused"); });
    std::string loaded;
    // A second, temporary service reads the value, which shows that it is not kept inside the
    // instance that saved it.
    KXPlayGameCenter_Editor().LoadUserData("cloud", [&](bool ok, const std::string& data) { loaded = data; });
    EXPECT_EQ(loaded, "saved");
    EXPECT_EQ(answers.back(), "saved");
}

TEST_F(GameServiceTest, LeaderboardsAnswerAfterFiveSecondsWithMadeUpRows) {
    auto* host = engine::Node::Create("Host")->AddComponent<RoutineHost>();
    KXPlayGameCenter_Editor service(host);
    std::optional<std::pair<GameServiceScore, std::vector<GameServiceScore>>> answer;
    service.LoadLeaderBoardScores("board", 3, [&](const GameServiceScore& local, const auto& rows) {
        answer = std::make_pair(local, rows);
    });
    // Nine steps make 4.5 seconds, just short of the five; three more reach 6.
    backend.Step(9);
    EXPECT_FALSE(answer) << "still waiting";
    backend.Step(3);
    // Stops the test here if no answer came, since the lines below dereference the optional.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->first.Rank, 150);
    ASSERT_EQ(answer->second.size(), 3u);
    // The first row has an empty user id; the others are numbered from one, so index 2 is UID3.
    EXPECT_EQ(answer->second[0].UserId, "");
    EXPECT_EQ(answer->second[2].UserId, "UID3");
    // The values are not fixed, so just their range is checked, both ends included.
    for (const GameServiceScore& row : answer->second) {
        EXPECT_GE(row.Value, 1);
        EXPECT_LE(row.Value, 999998);
    }
}

TEST_F(GameServiceTest, TheSettingsScreenIsAskedForWithThePackageUri) {
    std::string asked;
    AppSettingsOpener::SetHandler(
        [&](const std::string& action, const std::string& uri) { asked = action + " " + uri; });
    AppSettingsOpener::Open("com.kx.puzzle");
    EXPECT_EQ(asked, "android.settings.APPLICATION_DETAILS_SETTINGS package:com.kx.puzzle");
}

}  // namespace
}  // namespace kx
