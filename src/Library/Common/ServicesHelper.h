#pragma once

#include "Host/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quorvane::Kestravon::Library::Platform {
class GamesPlatform;
}

namespace Quorvane::Kestravon::Library::Common {

// The game's door to the games-services platform: sign-in, achievements, the leaderboard and
// the platform's screens. Without a platform (none on this device) every operation with a
// handler answers false at once and reports are dropped. Main thread only.
class ServicesHelper {
public:
    using OperationCompletedHandler = std::function<void(bool success)>;
    using SignInChangeHandler = std::function<void(bool signedIn)>;

    // platform may be null; it must outlive the helper. Availability is read here, once.
    explicit ServicesHelper(Platform::GamesPlatform* platform = nullptr);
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

    Platform::GamesPlatform* platform_ = nullptr;
    bool available_ = false;
};

} // namespace Quorvane::Kestravon::Library::Common
