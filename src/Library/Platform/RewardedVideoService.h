#pragma once

#include "Host/Event.h"

#include <functional>
#include <string>

namespace Quorvane::Kestravon::Library::Platform {

// A rewarded-video ad service. Its events are raised on the main thread, except the reward,
// which may come from any thread: its listener must only hand the work over.
class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;

    virtual void Initialize(const std::string& applicationKey) = 0;
    // Writes what the integration lacks to the log.
    virtual void ValidateIntegration() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void OnPause(bool paused) = 0;
    // Replaces the reward listener (empty: none). Safe while a reward is being delivered.
    using RewardListener = std::function<void(const std::string& placement)>;
    virtual void SetRewardListener(RewardListener listener) = 0;

    Host::Event<> VideoOpened;
    Host::Event<> VideoClosed;
    Host::Event<bool> AvailabilityChanged;
    Host::Event<> VideoStarted;
    Host::Event<> VideoEnded;
    Host::Event<const std::string&> ShowFailed;
};

} // namespace Quorvane::Kestravon::Library::Platform
