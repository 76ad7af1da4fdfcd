#pragma once

#include "Host/Event.h"
#include "Host/Forward.h"
#include "Library/Forward.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Quorvane::Kestravon::Library::Common {

// The game's door to the games-services platform: sign-in, achievements, the leaderboard and
// the platform's screens. Without a platform (none on this device) every operation with a
// handler answers false at once and reports are dropped. What is earned while the player is not
// signed in (achievement steps, the best score of each leaderboard) is kept, in the stored
// setting "ServicesHelper_pending" when the helper has settings, and reported once the player
// is signed in: after a sign-in, at the next report, or when the helper starts on a platform
// that remembers the sign-in. Main thread only.
class ServicesHelper {
public:
    using OperationCompletedHandler = std::function<void(bool success)>;
    using SignInChangeHandler = std::function<void(bool signedIn)>;

    static constexpr const char* PendingPref = "ServicesHelper_pending";

    // platform may be null; it and settings (may be null: kept in memory) must outlive the
    // helper. Availability is read here, once.
    explicit ServicesHelper(Platform::GamesPlatform* platform = nullptr, Host::Services::Settings* settings = nullptr);
    virtual ~ServicesHelper() = default;

    bool IsSignedInServices() const;
    void SignInServices(OperationCompletedHandler completedHandler);
    void ShowAchevs(OperationCompletedHandler completedHandler);
    void ShowLeaderbord(const std::string& leaderboardId, OperationCompletedHandler completedHandler);
    virtual void SendScore(const std::string& leaderboardId, std::int64_t value);
    void SendAchiev(const std::string& achievId, std::int64_t value = 1);

    // Raised with true whenever the player becomes (or is found) signed in.
    Host::Event<bool> OnSignInChanged;

private:
    void ShowScreen(const std::string& operation, std::function<void(std::function<void(const std::string&)>)> show,
        std::function<void()> again, OperationCompletedHandler completedHandler);

    void ReportAchievement(const std::string& achievId, std::int64_t value);
    void ReportScore(const std::string& leaderboardId, std::int64_t value);
    void LoadPending();
    // itemsChanged: an item was added or all were delivered (written to the file at once).
    void SavePending(bool itemsChanged) const;
    void DeliverPending();

    Platform::GamesPlatform* platform_ = nullptr;
    Host::Services::Settings* settings_ = nullptr;
    bool available_ = false;
    std::map<std::string, std::int64_t> pendingSteps_;
    std::map<std::string, std::int64_t> pendingScores_;
};

} // namespace Quorvane::Kestravon::Library::Common
