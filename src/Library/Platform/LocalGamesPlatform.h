#pragma once

#include "Library/Platform/GamesPlatform.h"
#include "Library/Platform/ScreenContent.h"
#include "Library/Platform/StandInStateFile.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Library::Platform {

// A games-services platform of our own, kept in a state file: a player profile that signs in
// (or is refused), achievements of a number of steps whose progress reports add up to at most
// 100 percent, and leaderboards keeping each player's best score. Sign-in is remembered across
// runs, as a phone remembers its account. Answers are posted to the main thread. Titles are keys
// of the text table; the player's name on the leaderboard is the game's (the player has no
// account of their own here).
class LocalGamesPlatform final : public GamesPlatform {
public:
    struct Achievement {
        std::string id;
        std::string title;
        int steps = 1;
    };
    struct Leaderboard {
        std::string id;
        std::string title;
    };
    struct Options {
        bool available = true;
        bool refuseSignIn = false;
        // The name shown on the leaderboard; empty (or none): the text "services_player".
        std::function<std::string()> playerName;
        std::vector<Achievement> achievements;
        std::vector<Leaderboard> leaderboards;
    };
    // Runs an answer later on the main thread; empty: at once.
    using Poster = std::function<void(std::function<void()>)>;

    // Shows a platform screen; calls closed when the player closes it. Without a presenter the
    // screen closes at once.
    using ScreenPresenter = std::function<void(const ScreenContent& content, std::function<void()> closed)>;
    // Shows a short notice, such as the welcome of a sign-in.
    using NoticePresenter = std::function<void(const ScreenText& notice)>;

    LocalGamesPlatform(Options options, StandInStateFile stateFile, Poster poster = {});

    void SetRefuseSignIn(bool refuse) { options_.refuseSignIn = refuse; }
    void SetScreenPresenter(ScreenPresenter presenter) { presenter_ = std::move(presenter); }
    void SetNoticePresenter(NoticePresenter presenter) { noticePresenter_ = std::move(presenter); }
    std::string PlayerName() const;
    void SignOut();
    // 0 to 100; 0 for an achievement never reported.
    double ProgressOf(const std::string& achievementId) const;
    // The player's best score, 0 when none was reported.
    std::int64_t ScoreOf(const std::string& leaderboardId) const;

    bool IsAvailable() const override { return options_.available; }
    bool IsAuthenticated() const override;
    void Authenticate(Completion completed) override;
    void ShowAchievements(ScreenClosed closed) override;
    void ShowLeaderboard(const std::string& leaderboardId, ScreenClosed closed) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Completion completed) override;
    int StepsToComplete(const std::string& achievementId) const override;
    void ReportProgress(const std::string& achievementId, double percent, Completion completed) override;

private:
    const Achievement* FindAchievement(const std::string& id) const;
    const Leaderboard* FindLeaderboard(const std::string& id) const;
    std::string Refusal(const char* kind, const std::string& id, bool known) const;
    void Answer(std::function<void()> answer);
    void Present(ScreenContent content, ScreenClosed closed);
    void Save();

    Options options_;
    StandInStateFile stateFile_;
    Poster poster_;
    ScreenPresenter presenter_;
    NoticePresenter noticePresenter_;
    bool signedIn_ = false;
    std::map<std::string, double> progress_;
    std::map<std::string, std::int64_t> scores_;
};

} // namespace Quorvane::Kestravon::Library::Platform
