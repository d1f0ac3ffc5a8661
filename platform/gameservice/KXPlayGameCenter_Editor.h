#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/gameservice/KXPlayGameCenter.h"

namespace kx {

// The local stand-in of the game service: never logged in, data kept in the stored settings, and made-up
// leaderboards answered after five seconds on the routine host.
class KXPlayGameCenter_Editor : public KXPlayGameCenter {
public:
    static constexpr const char* kDisplayName = "EditorTestUser";
    static constexpr const char* kLoginText = "Editor: no game service";
    static constexpr float kLeaderboardDelaySec = 5.0f;
    static constexpr int32_t kLocalRank = 150;

    // The component whose routines answer the leaderboard loads; without one they are not answered.
    explicit KXPlayGameCenter_Editor(engine::Component* routineHost = nullptr) : host_(routineHost) {}

    std::string GetUID() const override { return {}; }
    std::string GetDisplayName() const override { return kDisplayName; }
    std::string GetImage() const override { return {}; }
    void Initialize() override {}
    void Release() override {}
    bool IsLoggedIn() const override { return loggedIn_ && !GetUID().empty(); }
    void Login(LoginCallback callback, bool silent) override;
    void Logout() override { loggedIn_ = false; }
    void ReportLeaderboardScore(int64_t, const std::string&, ResultCallback) override {}
    void ShowLeaderBoard() override {}
    void LoadLeaderBoardScores(const std::string& leaderboardId, int32_t count,
                               ScoresCallback callback) override;
    void LoadUsers(const std::vector<std::string>& ids, UsersCallback callback) override;
    void ShowLeaderBoard(const std::string&) override {}
    void ReportAchievementPercent(double percent, const std::string& achievementId,
                                  ResultCallback callback) override;
    void ShowAchievenemt() override {}
    void SaveUserData(const std::string& key, const std::string& data, ResultCallback callback) override;
    void LoadUserData(const std::string& key, DataCallback callback) override;

private:
    engine::Routine AnswerScores(std::string leaderboardId, int32_t count, ScoresCallback callback) const;

    engine::Ref<engine::Component> host_;
    bool loggedIn_ = false;
};

}  // namespace kx
