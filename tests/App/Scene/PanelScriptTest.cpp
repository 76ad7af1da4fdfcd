/*
 * Checks the top panel against the player's state: the counters and bars follow money, energy and
 * food, an empty bar raises an alarm and offers a video, and the rebirth button asks for its
 * price. The tests change the state directly, let game time pass and then read the panel's nodes,
 * the played sounds, the analytics events and the stored flags.
 */
#include "App/Scene/PanelScript.h"

#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/SceneFixture.h"
#include "Library/Messenger.h"
#include "Library/View/CounterText.h"
#include "Library/View/ProgressBar.h"
#include "Support/AnalyticsRecorder.h"

namespace Quorvane::Kestravon::App::Scene {
namespace {

using PlayerState::PlayerStateContainer;

class PanelScriptTest : public Testing::SceneFixture {
protected:
    template <typename T> T& Get(const std::string& path)
    {
        // Neither the node nor the component is checked for null, so the path must name a node of
        // the open scene that carries a T.
        return *game.Engine().Find(At("TopPanel/" + path))->GetComponent<T>();
    }
    // Counts from the start of the test, as the recorder is a member of the fixture and is made
    // anew for each one.
    int Events(const std::string& name)
    {
        return static_cast<int>(std::count_if(analytics.events.begin(), analytics.events.end(),
            [&name](const auto& event) { return event.name == name; }));
    }
    std::string Message() { return game.Driver().TextOf(At("CommonDialog/Panel/Message")); }

    Testing::AnalyticsRecorder analytics;
};

TEST_F(PanelScriptTest, ThePanelShowsThePlayerAndFollowsChanges)
{
    Open("Room1");
    EXPECT_EQ(game.Driver().TextOf(At("TopPanel/Portrait/Level/Text")), "0");
    EXPECT_EQ(game.Driver().TextOf(At("TopPanel/Counters/Money/Value")), "100$");
    EXPECT_FLOAT_EQ(Get<Library::View::ProgressBar>("Bars/Energy").GetProgress(), 1.0f);
    EXPECT_EQ(game.Driver().TextOf(At("TopPanel/Portrait/Rebirth/Text")), "");
    EXPECT_FALSE(game.Driver().IsVisible(At("TopPanel/Buttons/Rebirth"))) << "no office yet";

    PlayerStateContainer::AddCashMoney(400);
    PlayerStateContainer::AddEnergy(-PlayerStateContainer::GetMaxEnergy() / 2);
    Library::Messenger::Broadcast("PLAYER_STATE_CHANGED");
    // The time lets the counter and the bar move to their new values: 100 + 400 = 500 in cash, and
    // half of the energy.
    game.Driver().AdvanceSeconds(2.5f);
    EXPECT_EQ(Get<Library::View::CounterText>("Counters/Money/Value").DisplayedValue(), 500);
    EXPECT_NEAR(Get<Library::View::ProgressBar>("Bars/Energy").GetProgress(), 0.5f, 0.01f);
}

TEST_F(PanelScriptTest, AnEmptyFoodBarRaisesOneAlarmAndOneVideoOffer)
{
    Open("Room1");
    PlayerStateContainer::AddFood(-PlayerStateContainer::GetMaxFood());
    game.Driver().AdvanceSeconds(1.0f);
    EXPECT_EQ(TimesPlayed("fx_rest"), 1);
    EXPECT_EQ(OpenDialogs(), 1u);
    Answer("Negative");
    game.Driver().AdvanceSeconds(9.0f);
    // One second before the answer and nine after it give ten events, one for each second with an
    // empty bar, while the sound and the offer come only once.
    EXPECT_EQ(Events("NO_FOOD"), 10);
    EXPECT_EQ(TimesPlayed("fx_rest"), 1);
    EXPECT_EQ(OpenDialogs(), 0u) << "the offer is made once per time the bar runs empty";

    // Food above zero clears the stored alarm flag, so the next time the bar runs empty can raise
    // the alarm again.
    PlayerStateContainer::AddFood(1000);
    game.Driver().AdvanceSeconds(1.0f);
    EXPECT_EQ(Store().GetLong(PanelScript::HealthAlarmPlayed), 0);
}

TEST_F(PanelScriptTest, TheRestoreVideoFillsTheBarThatRanOut)
{
    Open("Room1");
    PlayerStateContainer::AddEnergy(-PlayerStateContainer::GetMaxEnergy());
    game.Driver().AdvanceSeconds(1.0f);
    EXPECT_EQ(TimesPlayed("fx_sleep1"), 1);
    Answer("Positive");
    // The stand-in video plays for a few seconds, then grants its reward.
    for (int second = 0; second < 30 && PlayerStateContainer::GetEnergy() == 0; ++second) {
        game.Driver().AdvanceSeconds(1.0f);
    }
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), PlayerStateContainer::GetMaxEnergy());
}

TEST_F(PanelScriptTest, RebirthNeedsAHundredThousandInCash)
{
    StartGame();
    Store().SetLong(Office::OfficeUtils::OfficePref, 1);
    Open("Room1");
    ASSERT_TRUE(game.Driver().IsVisible(At("TopPanel/Buttons/Rebirth")));
    for (const std::int64_t cash : {99999, 100000}) {
        // Adding the difference sets the cash to the exact amount: one short of the price in the
        // first round, the price itself in the second.
        PlayerStateContainer::AddCashMoney(cash - PlayerStateContainer::GetCashMoney());
        game.Driver().Tap(At("TopPanel/Buttons/Rebirth"));
        Answer("Positive");
        // Rebirth is confirmed twice in both rounds; the title that tells of missing money is read
        // only after the second answer.
        Answer("Positive");
        game.AdvanceFrames(2);
        if (cash < 100000) {
            EXPECT_EQ(game.Driver().TextOf(At("CommonDialog/Panel/Header/Title")), "Not enough money");
            EXPECT_EQ(Store().GetLong(PlayerStateContainer::rebirthKey), 0);
            // Closes the refusal, so that the second round starts from the bare panel.
            Answer("Neutral");
        } else {
            EXPECT_EQ(Store().GetLong(PlayerStateContainer::rebirthKey), 1);
            EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 100);
        }
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Scene
