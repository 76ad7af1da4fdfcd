#include "Library/Common/ServicesHelper.h"

#include "Host/Log.h"
#include "Library/Platform/GamesPlatform.h"

#include <algorithm>

namespace Quorvane::Kestravon::Library::Common {

ServicesHelper::ServicesHelper(Platform::GamesPlatform* platform)
    : platform_(platform)
    , available_(platform != nullptr && platform->IsAvailable())
{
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
        OnSignInChanged(true);
        completedHandler(true);
        return;
    }
    platform_->Authenticate(
        [this, completedHandler = std::move(completedHandler)](bool success, const std::string& error) {
            if (success) {
                OnSignInChanged(true);
            }
            completedHandler(success);
            Host::Log::Write(
                "[ServiceHelper] SignInServices : success='" + Host::Log::Flag(success) + "'; error='" + error + "'");
        });
}

void ServicesHelper::ShowScreen(const std::string& operation,
    std::function<void(std::function<void(const std::string&)>)> show, std::function<void()> again,
    OperationCompletedHandler completedHandler)
{
    if (!available_) {
        completedHandler(false);
        return;
    }
    if (!IsSignedInServices()) {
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
    platform_->ReportScore(leaderboardId, value, [](bool success, const std::string& error) {
        Host::Log::Write(
            "[ServiceHelper] SendCoins : success='" + Host::Log::Flag(success) + "'; error='" + error + "'");
    });
}

void ServicesHelper::SendAchiev(const std::string& achievId, std::int64_t value)
{
    if (!IsSignedInServices()) {
        return;
    }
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
