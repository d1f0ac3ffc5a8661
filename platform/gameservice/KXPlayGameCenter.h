#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kx {

// A leaderboard entry as the game service reports it.
struct GameServiceScore {
    std::string LeaderboardId;
    int64_t Value = 0;
    std::string Date;
    std::string FormattedValue;
    std::string UserId;
    int32_t Rank = 0;
};

// A player as the game service reports it; never a friend.
struct GameServiceUserProfile {
    std::string Id;
    std::string UserName;
    int32_t State = 0;
    std::string Image;
};

// The optional game service (leaderboards, achievements, cloud data). Nothing in the game calls it yet.
class KXPlayGameCenter {
public:
    using LoginCallback = std::function<void(bool success, const std::string& text)>;
    using ResultCallback = std::function<void(bool)>;
    using ScoresCallback =
        std::function<void(const GameServiceScore& local, const std::vector<GameServiceScore>&)>;
    using UsersCallback = std::function<void(const std::vector<GameServiceUserProfile>&)>;
    using DataCallback = std::function<void(bool success, const std::string& data)>;

    virtual ~KXPlayGameCenter() = default;
    virtual std::string GetUID() const = 0;
    virtual std::string GetDisplayName() const = 0;
    virtual std::string GetImage() const = 0;
    virtual void Initialize() = 0;
    virtual void Release() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void Login(LoginCallback callback, bool silent) = 0;
    virtual void Logout() = 0;
    virtual void ReportLeaderboardScore(int64_t score, const std::string& leaderboardId,
                                        ResultCallback callback) = 0;
    virtual void ShowLeaderBoard() = 0;
    virtual void LoadLeaderBoardScores(const std::string& leaderboardId, int32_t count,
                                       ScoresCallback callback) = 0;
    virtual void LoadUsers(const std::vector<std::string>& ids, UsersCallback callback) = 0;
    virtual void ShowLeaderBoard(const std::string& leaderboardId) = 0;
    virtual void ReportAchievementPercent(double percent, const std::string& achievementId,
                                          ResultCallback callback) = 0;
    virtual void ShowAchievenemt() = 0;
    virtual void SaveUserData(const std::string& key, const std::string& data, ResultCallback callback) = 0;
    virtual void LoadUserData(const std::string& key, DataCallback callback) = 0;
};

}  // namespace kx
