/*
 * Reports go straight to the platform while the player is signed in, and otherwise gather in two
 * maps, one for achievement steps and one for scores, mirrored as one JSON object in the settings.
 * DeliverPending empties both maps through the same ReportAchievement and ReportScore that direct
 * reports use. It runs from the constructor, after a successful sign-in and ahead of each direct
 * report. The two screen operations share ShowScreen, which signs the player in first when needed
 * and then starts the operation over.
 */
#include "Library/Common/ServicesHelper.h"

#include "Host/Log.h"
#include "Host/Services/Settings.h"
#include "Library/Platform/GamesPlatform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace Quorvane::Kestravon::Library::Common {

ServicesHelper::ServicesHelper(Platform::GamesPlatform* platform, Host::Services::Settings* settings)
    : platform_(platform)
    , settings_(settings)
    , available_(platform != nullptr && platform->IsAvailable())
{
    // Without a platform the stored record is neither read nor changed, so it stays for a start on
    // which the platform is available.
    if (!available_) {
        return;
    }
    LoadPending();
    if (IsSignedInServices()) {
        DeliverPending();
    }
}

namespace {
constexpr const char* PendingStepsKey = "achievements";
constexpr const char* PendingScoresKey = "leaderboards";

// The members of one table that are whole numbers; the rest is left out and named in the log.
std::map<std::string, std::int64_t> ReadPendingTable(const nlohmann::json& pending, const char* key)
{
    std::map<std::string, std::int64_t> table;
    const auto found = pending.find(key);
    if (found == pending.end() || !found->is_object()) {
        return table;
    }
    for (const auto& [name, value] : found->items()) {
        // Parsed non-negative integers are held as unsigned, so the upper bound must be tested
        // before the conversion to a signed value. For example 12 and -3 are kept, while
        // 9223372036854775808 (one above the signed maximum) and 12.0 (a floating-point number)
        // are left out.
        if (value.is_number_integer()
            && (!value.is_number_unsigned()
                || value.get<std::uint64_t>()
                    <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
            table[name] = value.get<std::int64_t>();
        } else {
            Host::Log::Write("[ServicesHelper] LoadPending : left out \"" + name + "\" of \"" + key + "\"");
        }
    }
    return table;
}
} // namespace

void ServicesHelper::LoadPending()
{
    if (settings_ == nullptr || !settings_->HasKey(PendingPref)) {
        return;
    }
    const std::string text = settings_->GetString(PendingPref);
    // With exceptions turned off, malformed text gives a discarded value, which is not an object.
    // Broken text and valid JSON of another kind, such as an array, therefore both take the branch
    // below.
    const nlohmann::json pending = nlohmann::json::parse(text, nullptr, false);
    if (!pending.is_object()) {
        // Moved aside, so that nothing is lost, and started afresh.
        const std::string aside = std::string(PendingPref) + "_broken";
        Host::Log::Write("[ServicesHelper] LoadPending : the setting \"" + std::string(PendingPref)
            + "\" holds no record of reports; moved aside to \"" + aside + "\"");
        settings_->SetString(aside, text);
        settings_->DeleteKey(PendingPref);
        settings_->Save();
        return;
    }
    pendingSteps_ = ReadPendingTable(pending, PendingStepsKey);
    pendingScores_ = ReadPendingTable(pending, PendingScoresKey);
}

void ServicesHelper::SavePending(bool itemsChanged) const
{
    if (settings_ == nullptr) {
        return;
    }
    // With nothing left to report the key is removed, so that the next start finds no record and
    // LoadPending returns at once.
    if (pendingSteps_.empty() && pendingScores_.empty()) {
        settings_->DeleteKey(PendingPref);
    } else {
        nlohmann::json pending = nlohmann::json::object();
        pending[PendingStepsKey] = pendingSteps_;
        pending[PendingScoresKey] = pendingScores_;
        settings_->SetString(PendingPref, pending.dump());
    }
    // A sale adds to what is pending many times a minute: rewriting the settings file each time
    // would cost more than the sale. Only a new pending item (or none left) is written at once;
    // a changed amount reaches the file when the game loses focus or ends.
    if (itemsChanged) {
        settings_->Save();
    }
}

void ServicesHelper::DeliverPending()
{
    if (pendingSteps_.empty() && pendingScores_.empty()) {
        return;
    }
    // The items are moved out and the stored record is removed before the first report goes out. A
    // nested call then finds nothing pending, and an item already handed over is not loaded again
    // at the next start. The clear calls are needed because a moved-from map may still hold
    // content.
    const auto steps = std::move(pendingSteps_);
    const auto scores = std::move(pendingScores_);
    pendingSteps_.clear();
    pendingScores_.clear();
    SavePending(true);
    Host::Log::Write("[ServicesHelper] DeliverPending : " + std::to_string(steps.size()) + " achievements, "
        + std::to_string(scores.size()) + " scores earned before the sign-in");
    for (const auto& [achievId, value] : steps) {
        ReportAchievement(achievId, value);
    }
    for (const auto& [leaderboardId, value] : scores) {
        ReportScore(leaderboardId, value);
    }
}

bool ServicesHelper::IsSignedInServices() const
{
    return available_ && platform_->IsAuthenticated();
}

void ServicesHelper::SignInServices(OperationCompletedHandler completedHandler)
{
    if (!available_) {
        completedHandler(false);
        return;
    }
    if (platform_->IsAuthenticated()) {
        // Handlers hear of the sign-in before the pending items are delivered. A handler that
        // sends a report itself sets off the delivery through SendScore or SendAchiev, and the
        // call below then finds both maps empty.
        OnSignInChanged(true);
        DeliverPending();
        completedHandler(true);
        return;
    }
    // The callback uses this helper, so the helper must still exist when the platform answers. A
    // failed sign-in leaves the pending items untouched.
    platform_->Authenticate(
        [this, completedHandler = std::move(completedHandler)](bool success, const std::string& error) {
            if (success) {
                OnSignInChanged(true);
                DeliverPending();
            }
            completedHandler(success);
            Host::Log::Write(
                "[ServiceHelper] SignInServices : success='" + Host::Log::Flag(success) + "'; error='" + error + "'");
        });
}

// The show argument opens the screen, and again repeats the public operation from its start. Once
// signed in, the repeated call passes the check below and reaches show.
void ServicesHelper::ShowScreen(const std::string& operation,
    std::function<void(std::function<void(const std::string&)>)> show, std::function<void()> again,
    OperationCompletedHandler completedHandler)
{
    if (!available_) {
        completedHandler(false);
        return;
    }
    if (!IsSignedInServices()) {
        // The handler is copied here because again carries its own copy. After a successful
        // sign-in the repeated operation answers it, and after a failed one this lambda does.
        SignInServices([again = std::move(again), completedHandler](bool success) {
            if (success) {
                again();
            } else {
                completedHandler(false);
            }
        });
        return;
    }
    show([operation, completedHandler = std::move(completedHandler)](const std::string& error) {
        // The platform reports a screen's outcome as text alone, so an empty error is what counts
        // as success.
        completedHandler(error.empty());
        Host::Log::Write("[ServiceHelper] " + operation + " : error='" + error + "'");
    });
}

void ServicesHelper::ShowAchevs(OperationCompletedHandler completedHandler)
{
    ShowScreen(
        "ShowAchevs", [this](auto closed) { platform_->ShowAchievements(std::move(closed)); },
        [this, completedHandler] { ShowAchevs(completedHandler); }, completedHandler);
}

void ServicesHelper::ShowLeaderbord(const std::string& leaderboardId, OperationCompletedHandler completedHandler)
{
    ShowScreen(
        "ShowLeaderbord",
        [this, leaderboardId](auto closed) { platform_->ShowLeaderboard(leaderboardId, std::move(closed)); },
        [this, leaderboardId, completedHandler] { ShowLeaderbord(leaderboardId, completedHandler); }, completedHandler);
}

void ServicesHelper::SendScore(const std::string& leaderboardId, std::int64_t value)
{
    if (!available_) {
        return;
    }
    if (!IsSignedInServices()) {
        // The board keeps each player's best, so the best earned meanwhile is what it gets.
        auto [entry, added] = pendingScores_.try_emplace(leaderboardId, value);
        // A first score is stored as it is, and later ones only raise it: 120, then 90, then 150
        // leaves 120, 120 and 150. Only the first asks for the settings file to be written at
        // once.
        if (!added) {
            entry->second = std::max(entry->second, value);
        }
        SavePending(added);
        return;
    }
    // What was earned earlier goes out before the new score. This also covers a player who became
    // signed in without passing through SignInServices.
    DeliverPending();
    ReportScore(leaderboardId, value);
}

void ServicesHelper::ReportScore(const std::string& leaderboardId, std::int64_t value)
{
    platform_->ReportScore(leaderboardId, value, [](bool success, const std::string& error) {
        Host::Log::Write(
            "[ServiceHelper] SendCoins : success='" + Host::Log::Flag(success) + "'; error='" + error + "'");
    });
}

void ServicesHelper::SendAchiev(const std::string& achievId, std::int64_t value)
{
    if (!available_) {
        return;
    }
    if (!IsSignedInServices()) {
        // Steps add up instead of replacing each other: reports of 1 and then 2 leave 3 pending
        // for the achievement, delivered later as a single report. The entry starts at 0 so that
        // first and later reports share the same addition.
        auto [entry, added] = pendingSteps_.try_emplace(achievId, 0);
        entry->second += value;
        SavePending(added);
        return;
    }
    DeliverPending();
    ReportAchievement(achievId, value);
}

void ServicesHelper::ReportAchievement(const std::string& achievId, std::int64_t value)
{
    const int steps = platform_->StepsToComplete(achievId);
    Host::Log::Write("[ServicesHelper] SendUpAchiev : id='" + achievId + "'; v=" + std::to_string(value)
        + "; sv=" + std::to_string(value) + "; sc=" + std::to_string(steps));
    // An achievement the platform does not know has no steps: its report is left to the
    // platform to refuse rather than divided by zero.
    const double percent
        = steps > 0 ? std::min(static_cast<double>(value) / static_cast<double>(steps) * 100.0, 100.0) : 0.0;
    platform_->ReportProgress(achievId, percent, [](bool success, const std::string& error) {
        Host::Log::Write(
            "[ServicesHelper] SendAchiev: success='" + Host::Log::Flag(success) + "'; error='" + error + "'");
    });
}

} // namespace Quorvane::Kestravon::Library::Common
