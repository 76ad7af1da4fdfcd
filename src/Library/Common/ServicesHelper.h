#pragma once

#include "Host/Event.h"

#include <cstdint>
#include <string>

namespace Quorvane::Kestravon::Library::Common {

// The games-services helper as the context publishes it. This build has no games-services
// platform: the player is never signed in and scores go nowhere.
class ServicesHelper {
public:
    virtual ~ServicesHelper() = default;

    virtual bool IsSigned() const { return false; }
    virtual void SendScore(const std::string& /*leaderboardId*/, std::int64_t /*value*/) { }
    // Raised with the new state whenever sign-in changes.
    Host::Event<bool> SignedChanged;
};

// The library's cloud-save helper as the context publishes it; nothing to save to here.
class SavingHelper {
public:
    virtual ~SavingHelper() = default;
};

// The rewarded-video helper as the context publishes it; no videos are available here.
class AdsHelper {
public:
    virtual ~AdsHelper() = default;
    virtual bool IsVideoAvailable() const { return false; }
};

} // namespace Quorvane::Kestravon::Library::Common
