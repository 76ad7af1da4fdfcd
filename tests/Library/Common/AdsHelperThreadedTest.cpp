/*
 * Plays rewarded videos through AdsHelper and checks who is rewarded, when and on which thread.
 * The video service counts down with the driver's frames and hands the reward over on a thread of
 * its own; the ThreadHelper queue then brings it back to the main thread in a later frame. Tests
 * therefore advance the driver, wait for the service, and advance again before they look at the
 * result.
 */
#include "Library/Common/AdsHelper.h"

#include "Host/Controls/Controls.h"
#include "Host/HeadlessDriver.h"
#include "Library/Common/AnalyticsService.h"
#include "Library/Common/ThreadHelper.h"
#include "Library/Dialogs/DialogComponents.h"
#include "Library/L10n/TextHelper.h"
#include "Library/Platform/LocalRewardedVideo.h"
#include "Library/Platform/StandInScreens.h"
#include "Library/View/LocalizationViews.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace Quorvane::Kestravon::Library::Common {
namespace {

// Keeps the "EVENT_NAME" of every video funnel event, per place.
class FunnelRecorder : public AnalyticsService {
public:
    bool IsInitialized() const override { return true; }
    void Initialize(std::function<void(bool)>, std::function<void(bool)>) override { }
    void ReportActivation() override { }
    // Every event must be a VIDEO_AD of value 1; at() throws if the place or the event name is
    // missing, which fails the test.
    void LogEvent(const std::string& name, std::optional<float> value, const AnalyticsParameters& parameters) override
    {
        EXPECT_EQ(name, "VIDEO_AD");
        EXPECT_EQ(value, 1.0f);
        events.push_back(
            std::get<std::string>(parameters.at("PLACE")) + " " + std::get<std::string>(parameters.at("EVENT_NAME")));
    }
    std::vector<std::string> events;
};

// A one-second stand-in video service and the helper, on an engine with the main-thread queue.
class AdsHelperThreadedTest : public ::testing::Test {
protected:
    AdsHelperThreadedTest()
    {
        // The members are already built when this body runs, so the recorder is ready to be
        // installed.
        AnalyticsService::Install(&funnel);
        // What the video's screen is made of, and its texts.
        Host::Controls::RegisterControls();
        View::RegisterLocalizationViews();
        Dialogs::RegisterDialogComponents();
        Platform::StandInScreens::RegisterComponents();
        L10n::TextHelper::SetLocale("en", driver.Resources());
    }
    ~AdsHelperThreadedTest() override
    {
        // The installed service is a member of this fixture, so it has to be taken out before that
        // member is destroyed.
        AnalyticsService::Install(nullptr);
        L10n::TextHelper::Reset();
    }

    // The video's screen: without a scene, on the stand-ins' own canvas.
    static std::string Video(const std::string& part = "")
    {
        return std::string(Platform::StandInScreens::OwnCanvasName) + "/RewardedVideo" + part;
    }

    // Plays to the end of the video and waits for the service's thread to hand the reward over.
    void WatchToTheEnd()
    {
        // The order matters: 1.1 s passes the end of the one-second video, the wait lets the
        // service's thread finish, and only then do the extra frames let the queue run the
        // callback.
        driver.AdvanceSeconds(1.1f);
        videos.WaitForReward();
        driver.AdvanceFrames(2);
    }

    // Lines from all threads are kept, because the service does part of its work away from the
    // main thread.
    Testing::LogCapture log {Testing::LogCapture::Threads::All};
    FunnelRecorder funnel;
    Host::HeadlessDriver driver;
    Host::Scene::Node& queueNode = driver.GetEngine().CreateNode("Queue");
    ThreadHelper& queue = queueNode.AddComponent<ThreadHelper>();
    Platform::LocalRewardedVideo videos {driver.GetEngine(), true, 1.0f};
    // The helper is given pointers to the videos and the queue, so it is declared last and
    // destroyed first.
    AdsHelper ads {&videos, "test-key", &queue};
};

TEST_F(AdsHelperThreadedTest, OnlyTheWatchedSecondOfferIsRewardedOnTheMainThread)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> rewards;
    ads.PlayVideo("PC_DIALOG", [&rewards] { rewards.push_back("first"); });
    ASSERT_TRUE(driver.IsVisible(Video("/Panel/Close")));
    EXPECT_EQ(driver.TextOf(Video("/Panel/Message")), "Your reward in 1 s");
    driver.Tap(Video("/Panel/Close"));
    // Longer than the whole video, so a closed one that went on counting would be caught here.
    driver.AdvanceSeconds(1.5f);
    EXPECT_TRUE(rewards.empty());

    ads.PlayVideo("RESTORE_FOOD", [&rewards, mainThread] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        rewards.push_back("second");
    });
    WatchToTheEnd();
    EXPECT_EQ(rewards, (std::vector<std::string> {"second"}));
    EXPECT_EQ(driver.TextOf(Video("/Panel/Message")), "Reward earned");
    EXPECT_TRUE(log.HasLineStartingWith("[AdsHelper] RewardedVideoAdRewardedEvent : RESTORE_FOOD"));
    EXPECT_TRUE(log.HasLineStartingWith("[AdsHelper] RewardedVideoAdClosedEvent : "));
    // The first offer was closed early and still counts as played: the event does not depend on a
    // reward.
    EXPECT_EQ(funnel.events, (std::vector<std::string> {"PC_DIALOG VIDEO_PLAYED", "RESTORE_FOOD VIDEO_PLAYED"}));

    // Closing after the reward must only remove the screen, not pay out again.
    driver.Tap(Video("/Panel/Close"));
    EXPECT_FALSE(driver.Exists(Video()));
    EXPECT_EQ(rewards.size(), 1u) << "a reward is given once";
}

// However slowly the service's thread runs, the reward is handed over before the frame in which
// the video ended goes on, so it reaches the game on the next frame: a recorded run plays back
// the same.
TEST_F(AdsHelperThreadedTest, TheRewardIsHandedOverInTheFrameTheVideoEnds)
{
    // Atomic because the listener sets it on the service's thread while the test reads it on the
    // main one.
    std::atomic<bool> granted {false};
    bool ended = false;
    videos.SetRewardListener([&granted](const std::string&) {
        // The delay makes the thread lose the race unless the frame waits for it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        granted = true;
    });
    videos.VideoEnded.Add([&ended] { ended = true; });
    videos.ShowRewardedVideo("PC_DIALOG");
    // Stops at the very frame in which the video ends, so a reward that came a frame late would
    // not pass. The limit of 120 keeps a video that never ends from hanging the test.
    for (int frame = 0; frame < 120 && !ended; ++frame) {
        driver.AdvanceFrames(1);
    }
    ASSERT_TRUE(ended);
    EXPECT_TRUE(granted);
}

TEST_F(AdsHelperThreadedTest, NoVideoAvailableReportsTheFailureAndNeverCallsBack)
{
    videos.SetAvailable(false);
    bool rewarded = false;
    ads.PlayVideo("RESTORE_ENERGY", [&rewarded] { rewarded = true; });
    driver.AdvanceSeconds(2.0f);
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(driver.Exists(Video()));
    EXPECT_EQ(funnel.events, (std::vector<std::string> {"RESTORE_ENERGY VIDEO_FAILED"}));
    EXPECT_TRUE(log.HasLineStartingWith("[AdsHelper] isRewardedVideoNotAvailable"));
    EXPECT_TRUE(log.HasLineStartingWith("[AdsHelper] RewardedVideoAvailabilityChangedEvent : False"));
}

TEST_F(AdsHelperThreadedTest, AVideoRemovedWithoutItsButtonDoesNotBlockTheNextOne)
{
    ads.PlayVideo("PC_DIALOG", [] {});
    EXPECT_FALSE(videos.IsRewardedVideoAvailable()) << "one video at a time";
    // Destroying the node goes past the close button, so the service has to notice by itself that
    // its screen is gone.
    driver.NodeAt(Video()).Destroy();
    driver.AdvanceFrames(1);
    EXPECT_TRUE(videos.IsRewardedVideoAvailable());
}

TEST_F(AdsHelperThreadedTest, APausedVideoStopsCountingDown)
{
    bool rewarded = false;
    ads.PlayVideo("OFFICE_ORDER", [&rewarded] { rewarded = true; });
    ads.OnFocusChanged(false);
    // Twice the length of the video, so it would have ended if time still counted without focus.
    driver.AdvanceSeconds(2.0f);
    EXPECT_FALSE(rewarded);
    ads.OnFocusChanged(true);
    WatchToTheEnd();
    EXPECT_TRUE(rewarded);
}

TEST_F(AdsHelperThreadedTest, ARewardAfterTheHelperIsGoneIsNotDelivered)
{
    bool rewarded = false;
    {
        AdsHelper shortLived(&videos, "test-key", &queue);
        shortLived.PlayVideo("PC_DIALOG", [&rewarded] { rewarded = true; });
        // Half the video has run when the helper goes out of scope. The service plays on to the
        // end, but the reward finds no one to call.
        driver.AdvanceSeconds(0.5f);
    }
    WatchToTheEnd();
    EXPECT_FALSE(rewarded);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Common
