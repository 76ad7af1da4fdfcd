#pragma once

#include "Host/Forward.h"
#include "Library/Platform/RewardedVideoService.h"

#include <memory>
#include <mutex>
#include <thread>

namespace Quorvane::Kestravon::Library::Platform {

// A rewarded-video service of our own: a "video" shown as one of the game's dialogs (a
// StandInScreen named "RewardedVideo") counts down its seconds of real time; watched to the end, the reward is granted
// from a thread of the service's own, as real ad services do (and waited for, so that it reaches the game on the next
// frame whatever the thread's timing); closed before the end, it is not. Paused, the countdown stops.
class LocalRewardedVideo final : public RewardedVideoService {
public:
    static constexpr float DefaultSeconds = 5.0f;

    LocalRewardedVideo(Host::Engine& engine, bool available, float seconds = DefaultSeconds);
    ~LocalRewardedVideo() override;
    LocalRewardedVideo(const LocalRewardedVideo&) = delete;
    LocalRewardedVideo& operator=(const LocalRewardedVideo&) = delete;

    void SetAvailable(bool available);
    bool Paused() const { return paused_; }
    // Waits until a reward being granted has been handed over.
    void WaitForReward();

    void Initialize(const std::string& applicationKey) override;
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placement) override;
    void OnPause(bool paused) override { paused_ = paused; }
    void SetRewardListener(RewardListener listener) override;

private:
    void Ended(const std::string& placement);
    void Grant(const std::string& placement);

    Host::Engine& engine_;
    bool available_;
    float seconds_;
    bool initialized_ = false;
    bool paused_ = false;
    std::weak_ptr<const void> showing_; // the life token of the video on screen
    std::mutex listenerLock_;
    RewardListener listener_;
    std::thread rewardThread_;
};

} // namespace Quorvane::Kestravon::Library::Platform
