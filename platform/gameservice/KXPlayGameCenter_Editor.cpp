#include "platform/gameservice/KXPlayGameCenter_Editor.h"

#include "engine/PlayerPrefs.h"
#include "engine/Random.h"

namespace kx {

void KXPlayGameCenter_Editor::Login(LoginCallback callback, bool) {
    loggedIn_ = false;
    if (callback) {
        callback(false, kLoginText);
    }
}

void KXPlayGameCenter_Editor::LoadLeaderBoardScores(const std::string& leaderboardId, int32_t count,
                                                    ScoresCallback callback) {
    if (engine::Component* host = host_.Get()) {
        host->StartRoutine(AnswerScores(leaderboardId, count, std::move(callback)));
    }
}

engine::Routine KXPlayGameCenter_Editor::AnswerScores(std::string leaderboardId, int32_t count,
                                                      ScoresCallback callback) const {
    co_await engine::WaitSeconds{kLeaderboardDelaySec};
    co_await engine::WaitNextFrame{};
    std::vector<GameServiceScore> scores;
    for (int32_t i = 0; i < count; ++i) {
        GameServiceScore score;
        score.LeaderboardId = leaderboardId;
        score.UserId = i == 0 ? GetUID() : "UID" + std::to_string(i + 1);
        score.Value = engine::Random::Range(1, 999999);
        score.Rank = 1;
        scores.push_back(score);
    }
    GameServiceScore local;
    local.LeaderboardId = leaderboardId;
    local.Value = 1;
    local.Rank = kLocalRank;
    if (callback) {
        callback(local, scores);
    }
}

void KXPlayGameCenter_Editor::LoadUsers(const std::vector<std::string>& ids, UsersCallback callback) {
    std::vector<GameServiceUserProfile> users;
    for (size_t i = 0; i < ids.size(); ++i) {
        users.push_back({ids[i], "Name" + std::to_string(i), 0, ""});
    }
    if (callback) {
        callback(users);
    }
}

void KXPlayGameCenter_Editor::ReportAchievementPercent(double, const std::string&, ResultCallback callback) {
    if (callback) {
        callback(true);
    }
}

void KXPlayGameCenter_Editor::SaveUserData(const std::string& key, const std::string& data,
                                           ResultCallback callback) {
    engine::PlayerPrefs::SetString(key + GetUID(), data);
    engine::PlayerPrefs::Save();
    if (callback) {
        callback(true);
    }
}

void KXPlayGameCenter_Editor::LoadUserData(const std::string& key, DataCallback callback) {
    if (callback) {
        callback(true, engine::PlayerPrefs::GetString(key + GetUID()));
    }
}

}  // namespace kx
