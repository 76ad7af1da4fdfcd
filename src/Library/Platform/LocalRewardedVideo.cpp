#include "Library/Platform/LocalRewardedVideo.h"

#include "Host/Engine.h"
#include "Host/Log.h"
#include "Library/Platform/StandInScreen.h"
#include "Library/Platform/StandInScreens.h"

#include <cmath>

namespace Quorvane::Kestravon::Library::Platform {

namespace {

ScreenText CountdownText(float secondsLeft)
{
    return {"video_reward_in", {static_cast<int>(std::ceil(secondsLeft))}};
}

// Counts the video's real seconds down on its overlay while the service is not paused.
class VideoCountdown : public Host::Scene::ComponentOf<VideoCountdown> {
public:
    VideoCountdown(float seconds, const bool& paused, std::function<void()> ended)
        : left_(seconds)
        , paused_(&paused)
        , ended_(std::move(ended))
    {
    }

    void Update() override
    {
        if (*paused_ || !ended_) {
            return;
        }
        left_ -= GetEngine().Time().UnscaledDeltaTime();
        StandInScreen& screen = *GetNode().GetComponent<StandInScreen>();
        if (left_ > 0.0f) {
            screen.SetMessage(CountdownText(left_));
            return;
        }
        screen.SetMessage({"video_reward_earned", {}});
        auto ended = std::move(ended_);
        ended_ = nullptr;
        ended();
    }

private:
    float left_;
    const bool* paused_;
    std::function<void()> ended_;
};

} // namespace

LocalRewardedVideo::LocalRewardedVideo(Host::Engine& engine, bool available, float seconds)
    : engine_(engine)
    , available_(available)
    , seconds_(seconds)
{
}

LocalRewardedVideo::~LocalRewardedVideo()
{
    WaitForReward();
}

void LocalRewardedVideo::WaitForReward()
{
    if (rewardThread_.joinable()) {
        rewardThread_.join();
    }
}

void LocalRewardedVideo::Initialize(const std::string& applicationKey)
{
    initialized_ = !applicationKey.empty();
    if (!initialized_) {
        Host::Log::Write("[LocalRewardedVideo] Initialize : no application key, no videos will be shown");
    }
}

void LocalRewardedVideo::ValidateIntegration()
{
    Host::Log::Write(std::string("[LocalRewardedVideo] ValidateIntegration : ")
        + (initialized_ ? "initialised" : "not initialised"));
}

bool LocalRewardedVideo::IsRewardedVideoAvailable() const
{
    return available_ && initialized_ && showing_.expired();
}

void LocalRewardedVideo::SetAvailable(bool available)
{
    if (available != available_) {
        available_ = available;
        AvailabilityChanged(available);
    }
}

void LocalRewardedVideo::SetRewardListener(RewardListener listener)
{
    std::lock_guard lock(listenerLock_);
    listener_ = std::move(listener);
}

void LocalRewardedVideo::ShowRewardedVideo(const std::string& placement)
{
    if (!IsRewardedVideoAvailable()) {
        ShowFailed("no rewarded video is available");
        return;
    }
    ScreenContent content;
    content.title = {"video_title", {}};
    content.picture = "Ui/icon_video";
    content.message = CountdownText(seconds_);
    Host::Scene::Node& video
        = StandInScreens::Show(engine_, "RewardedVideo", content, [this] { VideoClosed(); }).GetNode();
    showing_ = video.LifeToken();
    video.AddComponent<VideoCountdown>(seconds_, paused_, [this, placement] { Ended(placement); });
    VideoOpened();
    VideoStarted();
}

void LocalRewardedVideo::Ended(const std::string& placement)
{
    VideoEnded();
    WaitForReward();
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A page has no threads: the reward comes on the main thread, and the listener queues it for a
    // later frame all the same.
    Grant(placement);
#else
    rewardThread_ = std::thread([this, placement] { Grant(placement); });
    // Handed over before the frame goes on: the frame the reward reaches the game in must not
    // depend on how fast the thread ran, or a replay of the run would part from it.
    WaitForReward();
#endif
}

void LocalRewardedVideo::Grant(const std::string& placement)
{
    std::lock_guard lock(listenerLock_);
    if (listener_) {
        listener_(placement);
    }
}

} // namespace Quorvane::Kestravon::Library::Platform
