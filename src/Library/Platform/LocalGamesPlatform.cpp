/*
 * Simulates sign-in, achievement progress and leaderboard scores in memory, loading them at
 * construction and saving after each change. Requests are wrapped in Answer and do their checks
 * when the answer runs, so they see the state of that moment rather than of the call. Reports pass
 * through Refusal before they touch a table, and both screens end in Present, which checks sign-in
 * itself. The waiting answers hold this, so the object must outlive them.
 */
#include "Library/Platform/LocalGamesPlatform.h"

#include "Host/Log.h"
#include "Library/L10n/TextHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Quorvane::Kestravon::Library::Platform {

namespace {
constexpr const char* SignedInKey = "signedIn";
constexpr const char* ProgressKey = "achievements";
constexpr const char* ScoresKey = "leaderboards";
constexpr double Complete = 100.0;

// A member of another type or a number beyond the value's type is left out; the rest is kept.
std::optional<double> ReadValue(const nlohmann::json& value, double*)
{
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

// The library counts unsigned numbers as integers too, so the two kinds are split here.
// 9223372036854775807 is taken, while one more would turn negative in the cast and is left out. A
// fraction such as 12.5 is left out as well.
std::optional<std::int64_t> ReadValue(const nlohmann::json& value, std::int64_t*)
{
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(number);
        }
    }
    return std::nullopt;
}

// The null pointer passed to ReadValue is never read; its type alone picks the overload for double
// or std::int64_t. A missing table, or one that is not an object, gives an empty map.
template <typename Value> std::map<std::string, Value> ReadTable(const nlohmann::json& state, const char* key)
{
    std::map<std::string, Value> table;
    auto found = state.find(key);
    if (found == state.end() || !found->is_object()) {
        return table;
    }
    for (const auto& [name, value] : found->items()) {
        if (const auto read = ReadValue(value, static_cast<Value*>(nullptr))) {
            table[name] = *read;
        } else {
            Host::Log::Write("[LocalGamesPlatform] Load : left out \"" + name + "\" of \"" + key + "\"");
        }
    }
    return table;
}
} // namespace

LocalGamesPlatform::LocalGamesPlatform(Options options, StandInStateFile stateFile, Poster poster)
    : options_(std::move(options))
    , stateFile_(std::move(stateFile))
    , poster_(std::move(poster))
{
    nlohmann::json state = stateFile_.Load();
    const auto signedIn = state.find(SignedInKey);
    // The type is tested before get<bool>, which throws on anything but a boolean; such a state
    // counts as signed out.
    signedIn_ = signedIn != state.end() && signedIn->is_boolean() && signedIn->get<bool>();
    progress_ = ReadTable<double>(state, ProgressKey);
    scores_ = ReadTable<std::int64_t>(state, ScoresKey);
}

void LocalGamesPlatform::Save()
{
    // The object is built anew each time, so a field that must survive a restart has to be added
    // both here and in the constructor.
    nlohmann::json state = nlohmann::json::object();
    state[SignedInKey] = signedIn_;
    state[ProgressKey] = progress_;
    state[ScoresKey] = scores_;
    stateFile_.Save(state);
}

void LocalGamesPlatform::Answer(std::function<void()> answer)
{
    // Without a poster the answer runs before the requesting method returns, so a caller must be
    // ready for its completion that early.
    if (poster_) {
        poster_(std::move(answer));
    } else {
        answer();
    }
}

void LocalGamesPlatform::SignOut()
{
    // Takes effect at once, not through Answer: a report still waiting in the poster is then
    // refused. Progress and scores stay and are continued after the next sign-in.
    signedIn_ = false;
    Save();
}

bool LocalGamesPlatform::IsAuthenticated() const
{
    // A remembered sign-in does not count while the platform is unavailable, though signedIn_
    // keeps its value.
    return options_.available && signedIn_;
}

void LocalGamesPlatform::Authenticate(Completion completed)
{
    Answer([this, completed = std::move(completed)] {
        if (!options_.available) {
            completed(false, "games services are not available");
            return;
        }
        // A refusal leaves signedIn_ as it was, so a player already signed in stays so.
        if (options_.refuseSignIn) {
            completed(false, "sign-in refused by the player");
            return;
        }
        signedIn_ = true;
        Save();
        if (noticePresenter_) {
            noticePresenter_({"services_signed_in_message", {PlayerName()}});
        }
        completed(true, "");
    });
}

// The pointer leads into options_.achievements and holds only while that vector is unchanged. With
// duplicate ids the first one wins.
const LocalGamesPlatform::Achievement* LocalGamesPlatform::FindAchievement(const std::string& id) const
{
    auto found = std::find_if(options_.achievements.begin(), options_.achievements.end(),
        [&id](const Achievement& achievement) { return achievement.id == id; });
    return found == options_.achievements.end() ? nullptr : &*found;
}

const LocalGamesPlatform::Leaderboard* LocalGamesPlatform::FindLeaderboard(const std::string& id) const
{
    auto found = std::find_if(options_.leaderboards.begin(), options_.leaderboards.end(),
        [&id](const Leaderboard& board) { return board.id == id; });
    return found == options_.leaderboards.end() ? nullptr : &*found;
}

// Why a report is refused; "" when it is taken.
std::string LocalGamesPlatform::Refusal(const char* kind, const std::string& id, bool known) const
{
    // Sign-in is tested first, so an unknown id reported while signed out gets "not signed in".
    if (!IsAuthenticated()) {
        return "not signed in";
    }
    return known ? std::string() : std::string("unknown ") + kind + " '" + id + "'";
}

int LocalGamesPlatform::StepsToComplete(const std::string& achievementId) const
{
    const Achievement* achievement = FindAchievement(achievementId);
    return achievement == nullptr ? 0 : achievement->steps;
}

double LocalGamesPlatform::ProgressOf(const std::string& achievementId) const
{
    auto found = progress_.find(achievementId);
    return found == progress_.end() ? 0.0 : found->second;
}

std::int64_t LocalGamesPlatform::ScoreOf(const std::string& leaderboardId) const
{
    auto found = scores_.find(leaderboardId);
    return found == scores_.end() ? 0 : found->second;
}

void LocalGamesPlatform::ReportProgress(const std::string& achievementId, double percent, Completion completed)
{
    Answer([this, achievementId, percent, completed = std::move(completed)] {
        if (const std::string refused
            = Refusal("achievement", achievementId, FindAchievement(achievementId) != nullptr);
            !refused.empty()) {
            completed(false, refused);
            return;
        }
        // The percent is a step to add, not a new total: 90 stored and 25 reported make 115, kept
        // as 100. A negative report counts as 0, so progress never falls.
        progress_[achievementId] = std::clamp(ProgressOf(achievementId) + std::max(percent, 0.0), 0.0, Complete);
        Save();
        completed(true, "");
    });
}

void LocalGamesPlatform::ReportScore(const std::string& leaderboardId, std::int64_t score, Completion completed)
{
    Answer([this, leaderboardId, score, completed = std::move(completed)] {
        if (const std::string refused
            = Refusal("leaderboard", leaderboardId, FindLeaderboard(leaderboardId) != nullptr);
            !refused.empty()) {
            completed(false, refused);
            return;
        }
        // The first score is stored as it is, even a negative one, which a comparison with a
        // default of 0 would lose. After that only a better one replaces it: 120 followed by 80
        // stays 120.
        auto [entry, added] = scores_.try_emplace(leaderboardId, score);
        if (!added) {
            entry->second = std::max(entry->second, score);
        }
        Save();
        completed(true, "");
    });
}

// Every path leads to closed, with an error only when signed out. A presenter has to call the
// function it is given, or the requester never hears that the screen ended.
void LocalGamesPlatform::Present(ScreenContent content, ScreenClosed closed)
{
    if (!IsAuthenticated()) {
        closed("not signed in");
        return;
    }
    if (!presenter_) {
        closed("");
        return;
    }
    presenter_(content, [closed = std::move(closed)] { closed(""); });
}

std::string LocalGamesPlatform::PlayerName() const
{
    // The name is asked for on each call, so a renamed player shows up on the next screen. An
    // unset function is tested first because calling it would throw.
    std::string name = options_.playerName ? options_.playerName() : std::string();
    return name.empty() ? L10n::TextHelper::GetText("services_player") : name;
}

// The screens are made on the platform's next turn, after the reports made before them.
void LocalGamesPlatform::ShowAchievements(ScreenClosed closed)
{
    // The lambda is mutable so that closed can be moved out of it, which makes it good for one run
    // only.
    Answer([this, closed = std::move(closed)]() mutable {
        ScreenContent content;
        content.title = {"services_achievements_title", {}};
        for (const Achievement& achievement : options_.achievements) {
            const double progress = ProgressOf(achievement.id);
            // The cast cuts off fractions, so 50 percent of 5 steps is 2.5 and shows 2. The small
            // addition guards against rounding in summed progress: 1.9999999999 would otherwise
            // show 1 instead of 2.
            const int stepsDone = static_cast<int>(progress * achievement.steps / Complete + 1e-9);
            content.rows.push_back({{achievement.title, {}},
                progress >= Complete ? ScreenText {"services_achievement_unlocked", {}}
                                     : ScreenText {"services_achievement_steps", {stepsDone, achievement.steps}}});
        }
        Present(std::move(content), std::move(closed));
    });
}

void LocalGamesPlatform::ShowLeaderboard(const std::string& leaderboardId, ScreenClosed closed)
{
    Answer([this, leaderboardId, closed = std::move(closed)]() mutable {
        const Leaderboard* board = FindLeaderboard(leaderboardId);
        // Tested before Present looks at sign-in, so here an unknown board is reported even to a
        // signed-out player, the reverse of the order in Refusal.
        if (board == nullptr) {
            closed("unknown leaderboard '" + leaderboardId + "'");
            return;
        }
        ScreenContent content;
        content.title = {board->title, {}};
        // The local player is the only one known, so the board has a single row at place 1, with a
        // score of 0 when none was reported.
        content.rows.push_back({{"services_leaderboard_place", {1, PlayerName()}},
            {"services_leaderboard_score", {ScoreOf(leaderboardId)}}});
        Present(std::move(content), std::move(closed));
    });
}

} // namespace Quorvane::Kestravon::Library::Platform
