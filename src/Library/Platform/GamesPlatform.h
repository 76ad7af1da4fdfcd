#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Quorvane::Kestravon::Library::Platform {

// What the game uses of a phone's games-services platform: sign-in of the local user,
// achievements, leaderboards and the platform's own screens of both. Completions arrive on the
// main thread.
class GamesPlatform {
public:
    using Completion = std::function<void(bool success, const std::string& error)>;
    // Called when the platform's screen closes; an empty error is a normal close.
    using ScreenClosed = std::function<void(const std::string& error)>;

    virtual ~GamesPlatform() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Completion completed) = 0;
    virtual void ShowAchievements(ScreenClosed closed) = 0;
    // The board of all time.
    virtual void ShowLeaderboard(const std::string& leaderboardId, ScreenClosed closed) = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Completion completed) = 0;
    // 0 for an achievement the platform does not know.
    virtual int StepsToComplete(const std::string& achievementId) const = 0;
    // percent from 0 to 100.
    virtual void ReportProgress(const std::string& achievementId, double percent, Completion completed) = 0;
};

} // namespace Quorvane::Kestravon::Library::Platform
