/*
 * Walks the conference hall through its whole cycle: a button opens a list of offers, a chosen
 * offer asks for its fee, the rules follow, then the game, and the outcome leads to a win dialog
 * or an offer to try again. Most tests drive this through taps and read the texts on screen, while
 * the outcome tests call the hall's completion methods directly. Cash, energy, daily stamps and
 * win counters live in the player's stored data and carry over between rounds of a loop, so tests
 * set them or read them just before each step. A required event takes the place of the lists until
 * it is won.
 */
#include "App/ConfCompetitions/ConfCompetitionScene.h"

#include "App/AppConstants.h"
#include "App/ConfCompetitions/ConfCompetitionKinds.h"
#include "App/ConfCompetitions/ConfCompetitionListDialog.h"
#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/ConfCompetitions/EventSceneFixture.h"
#include "App/ConfCompetitions/ReqConfCompetitionContainer.h"
#include "App/ConfCompetitions/WinDialog.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Help/HelpScene.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Shop/PurchaseTestSupport.h"
#include "App/View/SceneSearch.h"
#include "Library/Common/Context.h"
#include "Library/Common/ServicesHelper.h"
#include "Library/Platform/StandInServices.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/MessageRecorder.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {
namespace {

using Model::ConfCompetition;
using Model::ConfCompetitionType;
using PlayerState::PlayerStateContainer;
using PlayerState::Upgrades::UpgradeType;
using PlayerState::Upgrades::UpgradeUtils;

// A day in clock ticks: 86,400 seconds times 10,000,000 ticks a second.
constexpr std::int64_t Day = 864000000000;

// An event with fixed rewards: 20 experience, the given money and 10 popularity.
ConfCompetition Event(ConfCompetitionType type, std::int64_t money, UpgradeType award = UpgradeType::NONE)
{
    // Known rewards let the tests state exact payouts: with 60 money a single win pays 20, 60 and
    // 10, and a doubled one 40, 120 and 20.
    return ConfCompetition(
        type, "competition_name_1", "competition_description_1", "medal", 20, 0, money, 0, 10, 0, 1.0f, award);
}

// Each kind has its own stamp holding the clock of its last finished event, so using up the bonus
// for cups leaves the one for medals alone.
std::string StampKey(ConfCompetitionType type)
{
    return "competition_time_" + Model::ConfCompetitionTypeNames.NameOf(type);
}

class ConfCompetitionSceneTest : public EventSceneFixture {
protected:
    ConfCompetitionScene& OpenHall() { return Open<ConfCompetitionScene>("Conference"); }
    // Energy can only be changed by an amount here, so the difference is added: going from 80 to
    // 50 adds -30.
    void SetEnergy(std::int64_t energy) { PlayerStateContainer::AddEnergy(energy - PlayerStateContainer::GetEnergy()); }
    // Returns null while no list is on the canvas, which the tests use to check that a list has
    // closed or was not offered. The pointer is good only until the list goes away, so it is
    // fetched again after each opening.
    ConfCompetitionListDialog* List() const
    {
        Host::Scene::Node* node = engine.Find("Canvas/ConfCompetitionListDialog");
        return node != nullptr ? node->GetComponent<ConfCompetitionListDialog>() : nullptr;
    }
    // Confirms the entry fee of the event on screen.
    void Confirm() { TapCommon("Positive"); }
};

TEST_F(ConfCompetitionSceneTest, EachListButtonOffersFourEventsOfItsKind)
{
    struct Case {
        const char* button;
        ConfCompetitionType type;
        const char* title;
    };
    OpenHall();
    for (const Case& row : {Case {"Medals", ConfCompetitionType::MedalCompetition, "Medal competitions"},
             Case {"Cups", ConfCompetitionType::CupCompetition, "Cup competitions"},
             Case {"Listen", ConfCompetitionType::ListenConf, "Listening conferences"},
             Case {"Talk", ConfCompetitionType::TalkConf, "Talking conferences"}}) {
        Tap(std::string("Canvas/Content/Events/") + row.button);
        ConfCompetitionListDialog* list = List();
        ASSERT_NE(list, nullptr) << row.button;
        EXPECT_EQ(Text("Canvas/ConfCompetitionListDialog/Panel/Header/Title"), row.title);
        ASSERT_EQ(list->ConfCompetitions().size(), 4U);
        for (const ConfCompetition& offer : list->ConfCompetitions()) {
            EXPECT_EQ(offer.Type(), row.type) << row.button;
        }
        // The list is closed in every round, so the next lookup by path can only find the list
        // opened by the next button.
        Tap("Canvas/ConfCompetitionListDialog/Panel/Close");
        EXPECT_EQ(OpenDialogs(), 0U);
    }
}

TEST_F(ConfCompetitionSceneTest, ARowShowsTheOfferAndItsDailyBonus)
{
    OpenHall();
    const std::string rows = "Canvas/ConfCompetitionListDialog/Panel/Rows/";
    // The unstamped round has to come first, because the stamp stays in the stored data once it is
    // written. With it set to the present clock the bonus counts as used, and both the ribbon and
    // its note disappear.
    for (const bool stamped : {false, true}) {
        if (stamped) {
            host.Data().SetLong(StampKey(ConfCompetitionType::CupCompetition), host.ClockTicks());
        }
        Tap("Canvas/Content/Events/Cups");
        // The offer belongs to the open list, so the reference is used only before the close tap
        // below. The texts are compared with the offer's own values instead of fixed numbers, so
        // the test holds for whatever events the list picks.
        const ConfCompetition& offer = List()->ConfCompetitions().front();
        EXPECT_EQ(offer.IsDoubleBonus(), !stamped);
        EXPECT_EQ(Text(rows + "Row1/Run/Price"), std::to_string(offer.Price()));
        EXPECT_EQ(Text(rows + "Row1/Exp/Value"), std::to_string(offer.Exp()));
        EXPECT_EQ(Text(rows + "Row1/Money/Value"), std::to_string(offer.Money()));
        EXPECT_EQ(Text(rows + "Row1/Popularity/Value"), std::to_string(offer.Popularity()));
        EXPECT_EQ(host.Driver().PictureOf(rows + "Row1/Icon"), "ConfCompetition/cup");
        EXPECT_EQ(host.Driver().IsVisible(rows + "Row1/DailyBonus"), !stamped);
        EXPECT_EQ(host.Driver().IsVisible("Canvas/ConfCompetitionListDialog/Panel/DailyBonusNote"), !stamped)
            << "the ribbon is explained while it shows";
        Tap("Canvas/ConfCompetitionListDialog/Panel/Close");
    }
}

TEST_F(ConfCompetitionSceneTest, ChoosingAnOfferAsksToPayItsFeeAndClosesTheList)
{
    OpenHall();
    Tap("Canvas/Content/Events/Medals");
    // The name and the price are copied before the tap, because choosing a row closes the list
    // that owns the offers. Row3 on screen is index 2 in the list.
    const std::string third = List()->ConfCompetitions()[2].NameKey();
    const std::int64_t price = List()->ConfCompetitions()[2].Price();
    Tap("Canvas/ConfCompetitionListDialog/Panel/Rows/Row3/Run");

    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(CommonTitle(), "Take part?");
    EXPECT_EQ(CommonMessage(), "The entry fee is " + std::to_string(price) + "$. Ready to start?");
    const std::int64_t cash = PlayerStateContainer::GetCashMoney();
    Confirm();
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), cash - price) << third;
}

TEST_F(ConfCompetitionSceneTest, ARequiredEventIsAskedForInsteadOfEveryList)
{
    // The purchases come before the hall opens, since the hall asks for a required event as soon
    // as it starts.
    Testing::BuyUpToTheFirstBadge();
    OpenHall();
    const std::string required = "To move on, attend this conference first. The entry fee is 82$.";
    EXPECT_EQ(CommonMessage(), required) << "asked for at the start";
    // Declining does not lift the requirement: the dialog is dismissed here and has to come back
    // for each of the four buttons below.
    TapCommon("Negative");
    for (const char* button : {"Medals", "Cups", "Listen", "Talk"}) {
        Tap(std::string("Canvas/Content/Events/") + button);
        EXPECT_EQ(List(), nullptr) << button;
        EXPECT_EQ(CommonTitle(), "Conference") << button;
        EXPECT_EQ(CommonMessage(), required) << button;
        TapCommon("Negative");
    }
    Tap("Canvas/Content/Events/Talk");
    // Accepting leads to the ordinary fee question with the same price of 82$, so a required event
    // is paid for like a chosen one.
    TapCommon("Positive");
    EXPECT_EQ(CommonMessage(), "The entry fee is 82$. Ready to start?");
}

TEST_F(ConfCompetitionSceneTest, TheFirstVisitExplainsTheEventsTheConferencesAndTheRequiredEvents)
{
    Testing::BuyUpToTheFirstBadge();
    DevContext::DevDataHelper().SetLong(PlayerState::PlayerViewUtils::DialogShownPrefName, 1);
    // The hall is built from its layout here instead of through OpenHall, so that the explanations
    // of a first visit can be stepped through.
    engine.Layouts().Instantiate("Scenes/Content/Conference", engine.Find("Canvas"));
    host.AdvanceFrames(1);
    auto& tutorial = Help::HelpScene::Of(*engine.Find("Canvas"));
    // The steps have to appear in this order, each replaced by the next after one tap on Next.
    // After the fourth no view is left, and only then is the required event's question checked.
    for (const Help::HelpType step : {Help::HelpType::HELP_45_CC_GREETINGS, Help::HelpType::HELP_46_CC_DESCRIPTION,
             Help::HelpType::HELP_47_CC_CONF_DESCRIPTION, Help::HelpType::HELP_48_CC_REQ_DESCRITION}) {
        ASSERT_NE(tutorial.ShownView(), nullptr);
        EXPECT_EQ(tutorial.ShownView()->GetHelp().Type, step);
        Tap("HelpView/Face/Bubble/Next");
    }
    EXPECT_EQ(tutorial.ShownView(), nullptr);
    EXPECT_EQ(CommonMessage(), "To move on, attend this conference first. The entry fee is 82$.")
        << "the required event waits under the explanations";
}

TEST_F(ConfCompetitionSceneTest, OnlyARequiredKindOfTheHallCanBeRequired)
{
    // A headquarters attack is not an event of the hall, so asking for its required texts throws
    // instead of falling back to another kind.
    EXPECT_THROW(ConfCompetitionKinds::OfRequired(ConfCompetitionType::HeadquarterAttack), std::out_of_range);
    EXPECT_EQ(ConfCompetitionKinds::OfRequired(ConfCompetitionType::CupCompetition).requiredTitleKey,
        "competition_req_title");
}

TEST_F(ConfCompetitionSceneTest, TheFeeIsTakenOnlyWhenTheCashCoversIt)
{
    struct Case {
        const char* name;
        std::int64_t cash;
        std::int64_t money; // the fee is a third of it
        std::int64_t energy;
        bool starts;
        const char* message; // the title shown next
    };
    // One hall serves all rows. Money of 150 makes a fee of 49: cash of 49 starts the event and 48
    // does not. A player in debt gets a different refusal from one who is merely short, yet an
    // event with no money reward costs nothing and starts even at -10.
    auto& hall = OpenHall();
    for (const Case& row : {
             Case {"enough cash", 100, 150, 5000, true, "Rules"},
             Case {"exactly the fee", 49, 150, 5000, true, "Rules"},
             Case {"one short", 48, 150, 5000, false, "Not enough money"},
             Case {"in debt", -10, 150, 5000, false, "You are in debt"},
             Case {"free while in debt", -10, 0, 5000, true, "Rules"},
             Case {"last energy", 100, 150, 50, true, "Rules"},
         }) {
        // Cash and energy are set again for every row, because the row before may have spent them.
        // Health is not reset, so it is read here and compared as a difference.
        Testing::SetCash(row.cash);
        SetEnergy(row.energy);
        const std::int64_t health = PlayerStateContainer::GetHealth();
        const ConfCompetition event = Event(ConfCompetitionType::MedalCompetition, row.money);
        Testing::MessageRecorder messages({std::string(AppConstants::MessagePlayerStateChanged)});
        hall.ShowConfCompetition(event);
        Confirm();

        // Checks that the title begins with the expected text, since rfind with position 0 can
        // match only at the start.
        EXPECT_EQ(CommonTitle().rfind(row.message, 0), 0U) << row.name << ": " << CommonTitle();
        const std::int64_t fee = row.starts ? event.Price() : 0;
        EXPECT_EQ(PlayerStateContainer::GetCashMoney(), row.cash - fee) << row.name;
        // Starting costs 50 energy and a refusal costs none: 5000 becomes 4950, and 50 becomes 0.
        EXPECT_EQ(
            PlayerStateContainer::GetEnergy(), row.starts ? std::max<std::int64_t>(row.energy - 50, 0) : row.energy)
            << row.name;
        // The row that spends its last 50 energy also loses 50 health, while rows with energy left
        // over keep their health.
        EXPECT_EQ(PlayerStateContainer::GetHealth(), health - (row.starts && row.energy == 50 ? 50 : 0)) << row.name;
        // Fee and energy together send one state message, and a refused start sends none. The
        // recorder lives for one row, so counts do not add up.
        EXPECT_EQ(messages.Messages().size(), row.starts ? 1U : 0U) << row.name;
        // The same button closes a refusal or goes on from the rules into the game. LeaveGame
        // therefore runs for both outcomes, and no dialog may remain before the next row.
        TapCommon("Neutral");
        LeaveGame();
        EXPECT_EQ(OpenDialogs(), 0U) << row.name;
    }
}

TEST_F(ConfCompetitionSceneTest, TheRulesOfEachKindFollowThePaidFee)
{
    auto& hall = OpenHall();
    // Enough for all four rounds, whose fees of 49 come to 196.
    Testing::SetCash(1000);
    for (const auto& [type, message] : {
             std::pair {ConfCompetitionType::MedalCompetition, "Tap the keyboard as fast as you can."},
             std::pair {ConfCompetitionType::CupCompetition, "Reach the target number of taps before anyone else."},
             std::pair {ConfCompetitionType::TalkConf, "Fill every gap in the falling lines"},
             std::pair {ConfCompetitionType::ListenConf, "Watch the falling letters"},
         }) {
        hall.ShowConfCompetition(Event(type, 150));
        Confirm();
        EXPECT_EQ(CommonTitle(), "Rules");
        // Only the beginning of the rules is compared, so the text may go on after it.
        EXPECT_EQ(CommonMessage().rfind(message, 0), 0U) << CommonMessage();
        TapCommon("Neutral");
        LeaveGame();
    }
}

TEST_F(ConfCompetitionSceneTest, TheRulesOpenTheGameOfTheKindWhoseOutcomeIsPaid)
{
    struct Case {
        ConfCompetitionType type;
        const char* dialog;
    };
    auto& hall = OpenHall();
    Testing::SetCash(1000);
    const std::string letters = "Canvas/Content/Screen/Letters";
    for (const Case& row : {Case {ConfCompetitionType::MedalCompetition, "Competition"},
             Case {ConfCompetitionType::CupCompetition, "Competition"},
             Case {ConfCompetitionType::TalkConf, "ConferenceTalkDialog"},
             Case {ConfCompetitionType::ListenConf, "ConferenceListenDialog"}}) {
        const std::string name = Model::ConfCompetitionTypeNames.NameOf(row.type);
        const ConfCompetition event = Event(row.type, 150);
        hall.ShowConfCompetition(event);
        Confirm();
        TapCommon("Neutral");
        const std::string game = std::string("Canvas/") + row.dialog;
        ASSERT_TRUE(host.Driver().IsVisible(game)) << name;
        EXPECT_FALSE(host.Driver().IsVisible(letters)) << name << ": the hall's letters wait for the game";

        // The counter is read before the game ends, because wins are stored per kind; the check is
        // that this one game adds exactly one.
        const std::int64_t wins = ConfCompetitionUtils::GetCompletedCounter(row.type);
        EndGame(event, true);
        EXPECT_EQ(ConfCompetitionUtils::GetCompletedCounter(row.type), wins + 1) << name;
        EXPECT_TRUE(host.Driver().IsVisible("Canvas/WinDialog")) << name;
        EXPECT_TRUE(host.Driver().IsVisible(letters)) << name;
        // The close button of the win dialog appears only after its delay, so the tap has to wait
        // slightly longer than that.
        host.Driver().AdvanceSeconds(WinDialog::CloseDelaySeconds + 0.1f);
        Tap("Canvas/WinDialog/Panel/Close");
        EXPECT_EQ(OpenDialogs(), 0U) << name;
    }
}

TEST_F(ConfCompetitionSceneTest, TheFirstWinOfADayPaysDoubleAndTheNextOneSingle)
{
    auto& hall = OpenHall();
    Testing::AnalyticsRecorder analytics;
    const ConfCompetition event = Event(ConfCompetitionType::CupCompetition, 60);
    const std::string win = "Canvas/WinDialog/Panel/";
    struct Expected {
        std::int64_t exp, money, popularity;
        bool marker;
    };
    // Both rounds use the same event on the same clock. The first finds no stamp and is doubled,
    // from 20, 60 and 10 to 40, 120 and 20; it leaves a stamp, so the second is paid single and
    // shows no marker.
    for (const Expected& expected : {Expected {40, 120, 20, true}, Expected {20, 60, 10, false}}) {
        const std::int64_t exp = PlayerStateContainer::GetExp();
        const std::int64_t cash = PlayerStateContainer::GetCashMoney();
        const std::int64_t popularity = PlayerStateContainer::GetPopularity();
        // The second argument is the place reached: 1 is a win, and the loss test below passes 2.
        hall.OnCompetitionCompleted(event, 1);
        host.AdvanceFrames(1);

        EXPECT_EQ(PlayerStateContainer::GetExp() - exp, expected.exp);
        EXPECT_EQ(PlayerStateContainer::GetCashMoney() - cash, expected.money);
        EXPECT_EQ(PlayerStateContainer::GetPopularity() - popularity, expected.popularity);
        // The stamp still equals the start in the second round, although seconds were played in
        // between: playing frames does not move this clock, only AdvanceClock does.
        EXPECT_EQ(host.Data().GetLong(StampKey(ConfCompetitionType::CupCompetition)), Testing::GameHost::StartTicks);
        EXPECT_EQ(host.Driver().IsVisible(win + "DailyBonus"), expected.marker);
        EXPECT_EQ(Text(win + "Position"), "You took first place!");
        // The reward is already in the player's cash at this point, while the dialog still shows 0
        // and counts up to it. Closing or cutting short the animation can therefore not change
        // what was paid.
        EXPECT_EQ(Text(win + "Money/Value"), "0");
        EXPECT_FALSE(host.Driver().IsVisible(win + "Close")) << "closable after a second";

        // Created after the payment, so the one message counted below is sent while the dialog
        // plays its animation.
        Testing::MessageRecorder messages({std::string(AppConstants::MessagePlayerStateChanged)});
        host.Driver().AdvanceSeconds(5.0f);
        EXPECT_TRUE(host.Driver().IsVisible(win + "Prize/OpenedBox"));
        EXPECT_FALSE(host.Driver().IsVisible(win + "Prize/ClosedBox"));
        EXPECT_EQ(Text(win + "Exp/Value"), std::to_string(expected.exp)) << "counts up to what was paid";
        EXPECT_EQ(Text(win + "Money/Value"), std::to_string(expected.money));
        EXPECT_EQ(Text(win + "Popularity/Value"), std::to_string(expected.popularity));
        EXPECT_EQ(messages.Count(AppConstants::MessagePlayerStateChanged), 1U);
        Tap(win + "Close");
        EXPECT_EQ(OpenDialogs(), 0U);
    }
    EXPECT_EQ(ConfCompetitionUtils::GetCompletedCounter(ConfCompetitionType::CupCompetition), 2);
    // 120 from the doubled win plus 60 from the single one.
    EXPECT_EQ(ConfCompetitionUtils::GetCompletedMoney(ConfCompetitionType::CupCompetition), 180)
        << "counts the money paid, doubled the first time";
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string> {"fx_game_win", "fx_game_win"}));
    ASSERT_EQ(analytics.events.size(), 2U);
    EXPECT_EQ(analytics.events[0].name, "COMPETITION_CupCompetition_WIN");

    // Both wins were stamped at the starting clock, so this moves one tick past a full day since
    // the last one, and the bonus is due again.
    host.AdvanceClock(Day + 1);
    hall.OnCompetitionCompleted(event, 1);
    host.AdvanceFrames(1);
    EXPECT_TRUE(host.Driver().IsVisible(win + "DailyBonus")) << "doubled again a day later";
}

TEST_F(ConfCompetitionSceneTest, ALossUsesUpTheDailyBonusAndOffersAnotherTry)
{
    struct Case {
        ConfCompetitionType type;
        bool competition;
        const char* title;
        // Each conference game says what went wrong in it.
        const char* message;
    };
    // The four kinds run in one hall, each with its own stamp, so a loss in an earlier row does
    // not use up the bonus of a later one.
    auto& hall = OpenHall();
    Testing::SetCash(1000);
    for (const Case& row :
        {Case {ConfCompetitionType::MedalCompetition, true, "You lost", "Someone was faster this time. Try again?"},
            Case {ConfCompetitionType::CupCompetition, true, "You lost", "Someone was faster this time. Try again?"},
            Case {ConfCompetitionType::TalkConf, false, "Not this time", "Your talk did not go as planned. Try again?"},
            Case {ConfCompetitionType::ListenConf, false, "Not this time",
                "The code word got past you this time. Listen again?"}}) {
        const std::string name = Model::ConfCompetitionTypeNames.NameOf(row.type);
        Testing::AnalyticsRecorder analytics;
        // Played sounds add up over the whole test, so they are cleared to check each row alone.
        // The analytics recorder is new in every round for the same reason.
        host.Audio().ClearPlayed();
        const ConfCompetition event = Event(row.type, 150);
        const std::int64_t cash = PlayerStateContainer::GetCashMoney();
        // Competitions hand over a place and conferences only won or lost. Any comparison of the
        // two paths has to allow for that: the hall plays the losing sound and records the failure
        // for competitions, and does neither for conferences.
        if (row.competition) {
            hall.OnCompetitionCompleted(event, 2);
        } else {
            hall.OnConfCompleted(event, false);
        }
        host.AdvanceFrames(1);

        // A loss writes the stamp just as a win does, so the same event no longer offers a double
        // bonus when it is tried again.
        EXPECT_EQ(host.Data().GetLong(StampKey(row.type)), host.ClockTicks()) << name;
        EXPECT_FALSE(event.IsDoubleBonus()) << name;
        EXPECT_EQ(PlayerStateContainer::GetCashMoney(), cash) << name;
        EXPECT_EQ(CommonTitle(), row.title) << name;
        EXPECT_EQ(CommonMessage(), row.message) << name;
        EXPECT_EQ(
            SoundsPlayed(), row.competition ? std::vector<std::string> {"fx_game_lose"} : std::vector<std::string> {})
            << name;
        ASSERT_EQ(analytics.events.size(), row.competition ? 1U : 0U) << name;
        if (row.competition) {
            EXPECT_EQ(analytics.events[0].name, "COMPETITION_" + name + "_FAIL");
        }
        // Trying again goes back to the fee question instead of straight into the game. Cash was
        // unchanged by the loss, so after confirming it is lower by exactly one new fee.
        TapCommon("Positive");
        EXPECT_EQ(CommonTitle(), "Take part?") << name;
        Confirm();
        EXPECT_EQ(PlayerStateContainer::GetCashMoney(), cash - event.Price()) << name << ": a new fee";
        TapCommon("Neutral");
        LeaveGame();
    }
}

TEST_F(ConfCompetitionSceneTest, WinningARequiredEventGrantsItsAward)
{
    // Signing in comes first so that achievement progress can reach the games service that is read
    // below; the frames give the sign-in time to finish.
    Library::Common::Context::ServicesHelper()->SignInServices([](bool) {});
    host.AdvanceFrames(2);
    auto& hall = OpenHall();
    const auto& games = *host.HostObject()->GetComponent<Library::Platform::StandInServices>()->Games();
    for (const auto& [award, achievement] : {
             std::pair {UpgradeType::ROOM1_BADGE_1, AppConstants::AchievementListenToAnImportantConference()},
             std::pair {UpgradeType::ROOM1_MEDAL_2, std::string()},
         }) {
        // The event is looked up by the award it grants, so the test uses the real required event
        // instead of one built by the helper above.
        const ConfCompetition& event = *ReqConfCompetitionContainer::Get(award);
        hall.OnConfCompleted(event, true);
        host.Driver().AdvanceSeconds(WinDialog::CloseDelaySeconds + 0.1f);
        // Winning has to both give the upgrade and switch it on; checking the purchase alone would
        // miss an award that is owned but not in use.
        EXPECT_TRUE(UpgradeUtils::IsUpgradePurchased(award));
        EXPECT_TRUE(UpgradeUtils::IsUpgradeActive(award));
        if (!achievement.empty()) {
            EXPECT_DOUBLE_EQ(games.ProgressOf(achievement), 100.0);
        }
        Tap("Canvas/WinDialog/Panel/Close");
    }
    // The second medal was won above, and its win must not count towards the achievement tied to
    // the first.
    EXPECT_DOUBLE_EQ(games.ProgressOf(AppConstants::AchievementFirstImportantCompetition()), 0.0)
        << "only the first medal reports it";
}

// The hall inside its scene, with the frame's top panel: the mark that calls the player to the hall
// goes as soon as the required event is won.
TEST(ConfCompetitionSceneInTheGameTest, WinningTheRequiredEventClearsThePanelsMark)
{
    Testing::GameHost host;
    host.AdvanceFrames(1);
    // Done before the scene loads, so the required event is already pending when the hall and the
    // top panel are built. Paths in this test begin with the scene's own root, Conference, instead
    // of Canvas.
    Testing::BuyUpToTheFirstBadge();
    host.Engine().LoadScene("Conference");
    host.AdvanceFrames(3);
    auto* hall = View::FindInScene<ConfCompetitionScene>(host.Engine());
    ASSERT_NE(hall, nullptr);
    const std::string mark = "Conference/TopPanel/Buttons/Locations/Alert";
    // Seen before the win, so that its absence afterwards shows it was cleared and not that it was
    // missing from the start.
    EXPECT_TRUE(host.Driver().IsVisible(mark));

    hall->OnConfCompleted(*ReqConfCompetitionContainer::Get(UpgradeType::ROOM1_BADGE_1), true);
    host.AdvanceFrames(1);
    EXPECT_TRUE(host.Driver().IsVisible("Conference/WinDialog"));
    // The mark has to be gone after one frame, while the win dialog is still open, so the panel
    // cannot wait for the dialog to close or the scene to load again.
    EXPECT_FALSE(host.Driver().IsVisible(mark));
}

} // namespace
} // namespace Quorvane::Kestravon::App::ConfCompetitions
