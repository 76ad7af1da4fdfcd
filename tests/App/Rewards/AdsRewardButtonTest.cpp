/*
 * Both advert offers go through one shared scenario: hidden for the full wait, shown, declined,
 * accepted, then hidden for the full wait again. Each test supplies only the button, its analytics
 * place, the wait and two callbacks that empty and check the player's state. Time has to move on
 * the host clock and in frames, because a hidden button looks at the clock only now and then.
 */
#include "App/Rewards/AdsRewardButton.h"

#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/SceneFixture.h"
#include "Library/Constants.h"
#include "Support/AnalyticsRecorder.h"

namespace Quorvane::Kestravon::App::Rewards {
namespace {

using PlayerState::PlayerStateContainer;

class AdsRewardButtonTest : public Testing::SceneFixture {
protected:
    // What sets one offer apart. offer is the node name under Rewards, while place is the name the
    // same offer has in analytics.
    struct Case {
        const char* offer;
        const char* place;
        std::int64_t wait;
        std::function<void()> drain; // empties what the reward gives back
        std::function<bool()> rewarded;
    };

    // Lets the hidden button notice the time (it looks every ten seconds).
    void Pass(std::int64_t ticks)
    {
        game.AdvanceClock(ticks);
        // Half a second more than the polling interval, so at least one look falls after the clock
        // has moved.
        game.Driver().AdvanceSeconds(10.5f, 0.25f);
    }
    bool Offered(const Case& c) { return game.Driver().IsVisible(At(std::string("Rewards/") + c.offer + "/Button")); }
    void Press(const Case& c) { game.Driver().Tap(At(std::string("Rewards/") + c.offer + "/Button")); }

    // A fresh game: no offer for the whole wait, then one that a "no" keeps on screen, a "yes"
    // rewards and hides for the whole wait again.
    void CheckOffer(const Case& c)
    {
        Open("Room1");
        EXPECT_FALSE(Offered(c));
        // Twenty seconds is more than the 10.5 that Pass runs in frames. Even if those count
        // towards the wait, the offer is still 9.5 seconds short.
        Pass(c.wait - 20 * Library::Constants::TicksPerSecond);
        EXPECT_FALSE(Offered(c));
        Pass(20 * Library::Constants::TicksPerSecond);
        ASSERT_TRUE(Offered(c));

        Press(c);
        Answer("Negative");
        EXPECT_TRUE(Offered(c)) << "declined, the offer stays";
        // Done only after the refusal, so that full bars at the end can come from nothing but the
        // reward.
        c.drain();
        Press(c);
        Answer("Positive");
        EXPECT_TRUE(c.rewarded());
        EXPECT_FALSE(Offered(c));

        Pass(c.wait - 20 * Library::Constants::TicksPerSecond);
        EXPECT_FALSE(Offered(c));
        Pass(20 * Library::Constants::TicksPerSecond);
        EXPECT_TRUE(Offered(c));

        // Events are filtered by place to keep other adverts out. The offer that returned last was
        // not pressed, so just two questions appear, one for each answer.
        std::vector<std::string> funnel;
        for (const auto& event : analytics.events) {
            if (event.name == "VIDEO_AD" && event.Text("PLACE") == c.place) {
                funnel.push_back(event.Text("EVENT_NAME"));
            }
        }
        EXPECT_EQ(funnel,
            (std::vector<std::string> {"VIDEO_QUESTION_OPENED", "VIDEO_QUESTION_ANSWERED_NO", "VIDEO_QUESTION_OPENED",
                "VIDEO_QUESTION_ANSWERED_YES"}));
    }

    Testing::AnalyticsRecorder analytics;
};

TEST_F(AdsRewardButtonTest, TheMoneyOfferComesEveryHour)
{
    // Nothing needs emptying for money: the game starts with 100 in cash and the reward brings it
    // to 1100.
    CheckOffer({"MoneyOffer", "MONEY_BY_ADS", Library::Constants::TicksPerHour, [] {},
        [] { return PlayerStateContainer::GetCashMoney() == 1100; }});
}

TEST_F(AdsRewardButtonTest, TheRestoreOfferComesEveryDay)
{
    CheckOffer({"RestoreOffer", "RESTORE_HEALTH", Library::Constants::TicksPerDay,
        [] {
            PlayerStateContainer::AddEnergy(-PlayerStateContainer::GetMaxEnergy());
            PlayerStateContainer::AddFood(-PlayerStateContainer::GetMaxFood() / 2);
            PlayerStateContainer::AddHealth(-PlayerStateContainer::GetMaxHealth() / 2);
        },
        [] {
            return PlayerStateContainer::GetEnergy() == PlayerStateContainer::GetMaxEnergy()
                && PlayerStateContainer::GetFood() == PlayerStateContainer::GetMaxFood()
                && PlayerStateContainer::GetHealth() == PlayerStateContainer::GetMaxHealth();
        }});
}

TEST_F(AdsRewardButtonTest, TheButtonsStandAtTheLeftEdgeOfTheSafeArea)
{
    // A phone whose left edge is taken by a rounded corner or a camera cut-out.
    Host::ScreenInfo screen = game.Driver().GetEngine().Screen();
    screen.safeArea.x = 48.0f;
    // Narrowing by the same amount keeps the right edge where it was. The screen is set before the
    // room opens, so the layout is built with it.
    screen.safeArea.width -= 48.0f;
    game.Driver().Backend().SetScreen(screen);
    Open("Room1");
    // A day covers both waits, so both buttons are on screen to be measured.
    Pass(Library::Constants::TicksPerDay);
    for (const char* offer : {"MoneyOffer", "RestoreOffer"}) {
        // The centre less 60, half the button's width, gives its left edge.
        const auto left = game.Driver().CanvasCentreOf(At(std::string("Rewards/") + offer + "/Button")).x - 60.0f;
        EXPECT_NEAR(left, 48.0f, 1.0f) << offer;
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Rewards
