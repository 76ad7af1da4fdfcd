/*
 * Links a rewarded video service to a waiting callback. PlayVideo stores the callback and shows
 * the video; the service later reports the reward to OnRewarded, which queues the callback on the
 * main-thread queue. Along the way the service's events are logged and the video's start or
 * failure goes to analytics. The constructor connects to the service and the destructor
 * disconnects, both doing nothing when there is none.
 */
#include "Library/Common/AdsHelper.h"

#include "Host/Log.h"
#include "Library/Common/AnalyticsService.h"
#include "Library/Common/Context.h"
#include "Library/Common/ThreadHelper.h"
#include "Library/Platform/RewardedVideoService.h"

namespace Quorvane::Kestravon::Library::Common {

namespace {

std::string ToText(bool value)
{
    return Host::Log::Flag(value);
}
std::string ToText(const std::string& value)
{
    return value;
}

// Adds a handler that logs the line with the event's arguments appended, and returns the function
// that removes it. That function refers to the event, so the event must still exist when it is
// called.
template <typename... Args> std::function<void()> LogOn(Host::Event<Args...>& event, std::string line)
{
    auto id = event.Add([line = std::move(line)](Args... args) {
        // Copied because the handler can run many times and must start from the bare line.
        std::string text = line;
        ((text += ToText(args)), ...);
        Host::Log::Write(text);
    });
    return [&event, id] { event.Remove(id); };
}

} // namespace

void AdsHelper::SendVideoAdEvent(const std::string& place, const std::string& eventName)
{
    if (auto* analytics = AnalyticsService::Installed()) {
        analytics->LogEvent("VIDEO_AD", 1.0f, {{"PLACE", place}, {"EVENT_NAME", eventName}});
    }
}

AdsHelper::AdsHelper(Platform::RewardedVideoService* service, std::string androidId, ThreadHelper* threadHelper)
    : service_(service)
    , androidId_(std::move(androidId))
    , threadHelper_(threadHelper)
{
    if (service_ == nullptr) {
        return;
    }
    unsubscribe_ = {
        LogOn(service_->VideoOpened, "[AdsHelper] RewardedVideoAdOpenedEvent : "),
        LogOn(service_->VideoClosed, "[AdsHelper] RewardedVideoAdClosedEvent : "),
        LogOn(service_->AvailabilityChanged, "[AdsHelper] RewardedVideoAvailabilityChangedEvent : "),
        LogOn(service_->VideoStarted, "[AdsHelper] RewardedVideoAdStartedEvent : "),
        LogOn(service_->VideoEnded, "[AdsHelper] RewardedVideoAdEndedEvent : "),
        LogOn(service_->ShowFailed, "[AdsHelper] RewardedVideoAdShowFailedEvent : "),
    };
    // Set before Initialize, so the listener is already in place when the service starts up.
    service_->SetRewardListener([this](const std::string& placement) { OnRewarded(placement); });
    service_->Initialize(androidId_);
    service_->ValidateIntegration();
}

AdsHelper::~AdsHelper()
{
    if (service_ == nullptr) {
        return;
    }
    // Once this returns no reward is being delivered to this helper any more.
    service_->SetRewardListener({});
    for (auto& unsubscribe : unsubscribe_) {
        unsubscribe();
    }
}

void AdsHelper::PlayVideo(const std::string& place, VideoShownHandler callback)
{
    if (service_ == nullptr || !service_->IsRewardedVideoAvailable()) {
        SendVideoAdEvent(place, "VIDEO_FAILED");
        Host::Log::Write("[AdsHelper] isRewardedVideoNotAvailable");
        return;
    }
    // Must be settled before the video is shown: OnRewarded does not look the queue up itself and
    // drops the reward when there is none.
    if (threadHelper_.load() == nullptr) {
        threadHelper_ = Context::ThreadHelper();
    }
    Host::Log::Write("[AdsHelper] isRewardedVideoAvailable");
    SendVideoAdEvent(place, "VIDEO_PLAYED");
    // There is one slot, so a second call before the reward replaces the callback that was
    // waiting.
    onVideoShown_ = std::move(callback);
    service_->ShowRewardedVideo(place);
}

// Any thread: only the hand-over to the main thread happens here.
void AdsHelper::OnRewarded(const std::string& placement)
{
    Host::Log::Write("[AdsHelper] RewardedVideoAdRewardedEvent : " + placement);
    ThreadHelper* queue = threadHelper_.load();
    if (queue == nullptr) {
        Host::Log::Write("[AdsHelper] RewardedVideoAdRewardedEvent : no main-thread queue, reward dropped");
        return;
    }
    queue->Enqueue([this] {
        if (onVideoShown_) {
            // Taken out and cleared before the call, so the callback may start another video
            // without its new handler being wiped, and a repeated reward finds nothing to call.
            auto shown = std::move(onVideoShown_);
            onVideoShown_ = nullptr;
            shown();
        }
    });
}

void AdsHelper::OnFocusChanged(bool hasFocus)
{
    if (service_ != nullptr) {
        // The service is told about pausing, the opposite of having focus.
        service_->OnPause(!hasFocus);
    }
}

} // namespace Quorvane::Kestravon::Library::Common
