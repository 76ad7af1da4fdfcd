#pragma once

#include "Host/Event.h"
#include "Library/Forward.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Library::Common {

// Plays rewarded videos. The ad service may report the reward on any thread; the waiting
// callback always runs on the main thread, through the main-thread queue. Main thread only,
// apart from the reward listener.
class AdsHelper {
public:
    // The host setting holding the ad service's application key of this game.
    static constexpr const char* AndroidIdPref = "AdsHelper_androidId";
    static constexpr const char* DefaultAndroidId = "kestravon-rewarded-video";
    using VideoShownHandler = std::function<void()>;

    // Subscribes to the service's events and initialises it with the key. service may be null
    // (no videos); it must outlive the helper. threadHelper null: the context's, when needed.
    AdsHelper(Platform::RewardedVideoService* service, std::string androidId, ThreadHelper* threadHelper = nullptr);
    ~AdsHelper();
    AdsHelper(const AdsHelper&) = delete;
    AdsHelper& operator=(const AdsHelper&) = delete;

    // Calls callback on the main thread once the service reports the reward; a video that
    // cannot be played never calls back.
    void PlayVideo(const std::string& place, VideoShownHandler callback);
    // The video funnel's analytics event "VIDEO_AD" (value 1, "PLACE" and "EVENT_NAME").
    static void SendVideoAdEvent(const std::string& place, const std::string& eventName);
    // Focus lost and regained: the service pauses and resumes.
    void OnFocusChanged(bool hasFocus);

private:
    void OnRewarded(const std::string& placement);

    Platform::RewardedVideoService* service_;
    std::string androidId_;
    std::atomic<ThreadHelper*> threadHelper_; // read by the reward listener
    VideoShownHandler onVideoShown_;
    std::vector<std::function<void()>> unsubscribe_;
};

} // namespace Quorvane::Kestravon::Library::Common
