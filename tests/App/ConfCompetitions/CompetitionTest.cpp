/*
 * Plays the tap contests through their dialog in a hosted game: a test opens an event, taps the
 * on-screen keyboard, moves time on and checks the place handed back. The first tap starts a
 * contest and later ones count, so tests keep the two apart where exact numbers matter. The
 * fixture collects places and hide calls through the dialog's callbacks, and opponents are frozen
 * at chosen clicks where the outcome has to be fixed.
 */
#include "App/ConfCompetitions/Competition.h"

#include "App/AppConstants.h"
#include "App/Bank/TaxUtils.h"
#include "App/Coding/CodebaseHelper.h"
#include "App/ConfCompetitions/ConfCompetitionPcCoderScript.h"
#include "App/ConfCompetitions/FastestClicksCount.h"
#include "App/ConfCompetitions/MaxClicksInTime.h"
#include "App/ConfCompetitions/TargetClicksInTime.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "EventGameFixture.h"
#include "Host/Controls/Button.h"
#include "Support/LogCapture.h"
#include "Support/MessageRecorder.h"

#include <stdexcept>

namespace Quorvane::Kestravon::App::ConfCompetitions {
namespace {

using Model::ConfCompetitionType;
using PlayerState::PlayerStateContainer;

class CompetitionTest : public EventGameFixture {
protected:
    // The place callback appends and the hide callback counts, so a second report from one contest
    // shows up as an extra element or a higher count. Both lambdas capture the fixture, which has
    // to outlive the dialog.
    Competition& Open(ConfCompetitionType type, float difficulty = 1.0f)
    {
        auto& dialog = dialogs->ShowCompetitionDialog(
            Event(type, difficulty), [this](const Model::ConfCompetition&, int place) { places.push_back(place); },
            [this](Host::Scene::Node&) { ++hidden; });
        host.AdvanceFrames(1);
        return dialog;
    }
    // Clicks the button directly and runs no frame itself, so a burst of taps does not depend on
    // contest time. The button is found by path: taps go to the dialog on the canvas, whichever
    // one is passed in.
    void Tap(Competition& dialog, int times = 1)
    {
        auto* keyboard = engine.Find("Canvas/Competition/Panel/Keyboard")->GetComponent<Host::Controls::Button>();
        for (int i = 0; i < times; ++i) {
            keyboard->Click();
        }
        (void)dialog;
    }
    // Opponents that stand still at these clicks.
    template <typename Logic> void HoldOpponents(Competition& dialog, float clicks)
    {
        // The cast is unchecked, so Logic has to be the class behind the opened kind:
        // MaxClicksInTime for medals, FastestClicksCount for cups. Enemies are changed by
        // reference, which makes the running contest use the new numbers.
        for (Enemy& enemy : static_cast<Logic*>(dialog.Logic())->Enemies()) {
            enemy.Speed = 0.0f;
            enemy.ClicksCount = clicks;
        }
    }

    std::vector<int> places;
    int hidden = 0;
};

TEST_F(CompetitionTest, TheFirstTapOnlyStartsTheContest)
{
    auto& medal = Open(ConfCompetitionType::MedalCompetition);
    EXPECT_EQ(Shown("Competition/Panel/Clock"), "00.15");
    EXPECT_EQ(Shown("Competition/Panel/Header/Title"), "Competition");
    Tap(medal);
    EXPECT_TRUE(medal.Logic()->Active());
    EXPECT_EQ(Shown("Competition/Panel/Clicks"), "0");
    Tap(medal, 3);
    EXPECT_EQ(Shown("Competition/Panel/Clicks"), "3");
    EXPECT_FALSE(medal.CoderScript().CodeText().empty()) << "counted taps type code";
    medal.Hide();

    auto& cup = Open(ConfCompetitionType::CupCompetition);
    EXPECT_EQ(Shown("Competition/Panel/Clock"), "00.00");
    Tap(cup);
    // Before any counted tap the cup shows 150, the number of taps that finishes it, where the
    // medal contest shows 0.
    EXPECT_EQ(Shown("Competition/Panel/Clicks"), "150");
    host.Driver().AdvanceSeconds(2.05f);
    EXPECT_EQ(Shown("Competition/Panel/Clock"), "00.02") << "the cup clock counts up";
}

TEST_F(CompetitionTest, MedalPlaceCountsOnlyOpponentsWithMoreWholeClicks)
{
    // All opponents get the same clicks, so the place is either 1 or 20. At 40.9 against 40 the
    // fraction is dropped and the tie goes to the player; at 41.0 all 19 opponents are a whole
    // click ahead, which gives 19 + 1 = 20.
    const struct {
        float opponentClicks;
        int playerClicks;
        int place;
    } table[] = {{40.9f, 40, 1}, {41.0f, 40, 20}, {12.0f, 30, 1}};
    for (const auto& row : table) {
        places.clear();
        auto& medal = Open(ConfCompetitionType::MedalCompetition);
        Tap(medal);
        HoldOpponents<MaxClicksInTime>(medal, row.opponentClicks);
        Tap(medal, row.playerClicks);
        host.Driver().AdvanceSeconds(MaxClicksInTime::Duration + 0.1f);
        EXPECT_EQ(places, std::vector<int> {row.place}) << row.opponentClicks << " against " << row.playerClicks;
        EXPECT_FALSE(DialogsOpen());
    }
}

TEST_F(CompetitionTest, TheEndReportsOnceChargesEnergyRecordsTheEarningAndHides)
{
    Testing::LogCapture log;
    // Listening starts before the dialog opens, so the single message expected below covers the
    // opening, the taps and the end together.
    Testing::MessageRecorder messages({std::string(AppConstants::MessagePlayerStateChanged)});
    auto& medal = Open(ConfCompetitionType::MedalCompetition);
    Tap(medal);
    Tap(medal, 5);
    // Energy is read after the taps, so the difference checked later is the charge made at the end
    // alone.
    const auto energy = PlayerStateContainer::GetEnergy();
    const auto earnings = host.Data().GetLong(Bank::TaxUtils::TaxEarningsPref);
    host.Driver().AdvanceSeconds(16.0f);
    EXPECT_EQ(places.size(), 1u);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy - AppConstants::EnergyPerAction);
    EXPECT_EQ(host.Data().GetLong(Bank::TaxUtils::TaxEarningsPref), earnings + 1);
    EXPECT_EQ(host.Data().GetLong(Bank::TaxUtils::TaxValuePref), 2) << "a tenth of the doubled 200 money, recorded";
    EXPECT_EQ(messages.Count(AppConstants::MessagePlayerStateChanged), 1u);
    EXPECT_EQ(log.Lines().back(), "[Competition] OnGameEnded : " + std::to_string(places[0]));
}

TEST_F(CompetitionTest, TapsWithoutEnergyCostHealth)
{
    auto& medal = Open(ConfCompetitionType::MedalCompetition);
    Tap(medal);
    // Energy is emptied after the start tap and health read after that, so the loss comes from the
    // two counted taps, each costing EnergyPerProgrammClick.
    EmptyEnergy();
    const auto health = PlayerStateContainer::GetHealth();
    Tap(medal, 2);
    EXPECT_EQ(PlayerStateContainer::GetHealth(), health - 2 * AppConstants::EnergyPerProgrammClick);
}

TEST_F(CompetitionTest, CupEndsWhenThePlayerOrTheLastOpponentFinishes)
{
    auto& won = Open(ConfCompetitionType::CupCompetition);
    Tap(won);
    HoldOpponents<FastestClicksCount>(won, 10.0f);
    auto& finishedEnemies = static_cast<FastestClicksCount*>(won.Logic())->Enemies();
    // One opponent is marked as finished, with both the full clicks and a completion time, while
    // the others stay at 10. The player's 150th counted tap then ends the contest in place 1 + 1 =
    // 2.
    finishedEnemies[0].ClicksCount = 150.0f;
    finishedEnemies[0].CompleteTime = 1.0f;
    Tap(won, 149);
    EXPECT_TRUE(places.empty());
    Tap(won);
    EXPECT_EQ(places, std::vector<int> {2}) << "one opponent was done before the player";

    places.clear();
    auto& lost = Open(ConfCompetitionType::CupCompetition);
    Tap(lost);
    HoldOpponents<FastestClicksCount>(lost, 149.5f);
    for (Enemy& enemy : static_cast<FastestClicksCount*>(lost.Logic())->Enemies()) {
        // Each opponent is half a click short of 150, so at this speed a single frame takes them
        // all over the line. The player has 20 taps and ends behind 19 finished opponents.
        enemy.Speed = 100.0f;
    }
    Tap(lost, 20);
    host.AdvanceFrames(1);
    EXPECT_EQ(places, std::vector<int> {20}) << "the last opponent to finish ends the contest at once";
}

TEST_F(CompetitionTest, AttackReportsASecondAfterTheColumnsRunAgain)
{
    auto& attack = Open(ConfCompetitionType::HeadquarterAttack);
    EXPECT_FALSE(column->Active()) << "the attack stops the falling columns";
    EXPECT_FALSE(host.Driver().IsVisible("Canvas/Competition/Panel/Close"));
    EXPECT_FALSE(host.Driver().IsVisible("Canvas/Competition/Panel/Clicks"));
    EXPECT_EQ(Shown("Competition/Panel/Header/Title"), "Attack");
    Tap(attack);
    const auto target = static_cast<TargetClicksInTime*>(attack.Logic())->ClicksTarget();
    EXPECT_EQ(target, 74);
    // The start tap was made separately, so exactly 74 counted taps follow. The contest ends and
    // the columns run again at once, but the place arrives only after the wait below.
    Tap(attack, static_cast<int>(target));
    EXPECT_TRUE(attack.Logic()->Ended());
    EXPECT_TRUE(column->Active());
    EXPECT_TRUE(places.empty());
    host.Driver().AdvanceSeconds(1.1f);
    EXPECT_EQ(places, std::vector<int> {1});

    places.clear();
    auto& failed = Open(ConfCompetitionType::HeadquarterAttack);
    // One tap starts the attack and nine count, far below the target of 74, so time runs out and
    // LostPlace is reported.
    Tap(failed, 10);
    host.Driver().AdvanceSeconds(TargetClicksInTime::Duration);
    EXPECT_TRUE(engine.Find("Canvas/Competition/Panel/Alert") != nullptr);
    host.Driver().AdvanceSeconds(1.1f);
    EXPECT_EQ(places, std::vector<int> {TargetClicksInTime::LostPlace});
}

TEST_F(CompetitionTest, ClosingAMedalContestReportsNothing)
{
    auto& medal = Open(ConfCompetitionType::MedalCompetition);
    Tap(medal, 4);
    const auto energy = PlayerStateContainer::GetEnergy();
    host.Driver().Tap("Canvas/Competition/Panel/Close");
    // Runs past the 15 seconds of the medal clock, so a contest still ticking after the close
    // would report a place or charge energy here.
    host.Driver().AdvanceSeconds(16.0f);
    EXPECT_TRUE(places.empty());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy);
}

TEST_F(CompetitionTest, AConferenceIsRefusedAndLeavesNoDialog)
{
    for (auto type : {ConfCompetitionType::ListenConf, ConfCompetitionType::HeadquarterDef}) {
        EXPECT_THROW(dialogs->ShowCompetitionDialog(Event(type, 1.0f), nullptr, nullptr), std::out_of_range);
        // The kind is refused with an exception, and a frame later neither a dialog node nor an
        // open dialog may be left behind.
        host.AdvanceFrames(1);
        EXPECT_EQ(engine.Find("Canvas/Competition"), nullptr);
        EXPECT_FALSE(DialogsOpen());
    }
}

// The game's own sample code: the context brings it, so a contest played before any coding in
// this run types code too.
TEST_F(CompetitionTest, AContestBeforeAnyCodingTypesTheShippedCode)
{
    auto& medal = Open(ConfCompetitionType::MedalCompetition);
    // Prints directly, without a tap, so the check does not depend on a contest having started.
    medal.CoderScript().PrintChars(Competition::TypedCharsPerClick);
    EXPECT_FALSE(medal.CoderScript().CodeText().empty());
}

TEST_F(CompetitionTest, ATapTypesCodeOfTheAskedWeight)
{
    auto& medal = Open(ConfCompetitionType::MedalCompetition);
    auto& coder = medal.CoderScript();
    coder.PrintChars(Competition::TypedCharsPerClick);
    int weight = 0;
    // Whitespace weighs 1 and other characters 2; UTF-8 continuation bytes weigh 0, so a two-byte
    // letter still counts as 2. "if (a" gives 2 + 2 + 1 + 2 + 2 = 9.
    for (char c : coder.CodeText()) {
        weight += (c == ' ' || c == '\n' || c == '\t' || c == '\r')
            ? 1
            : ((static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 2);
    }
    EXPECT_GE(weight, 20);
    // A character of weight 2 typed at 19 brings the sum to 21, so one above the asked weight is
    // allowed.
    EXPECT_LE(weight, 21);

    DevContext::CodebaseHelper()->Destroy();
    host.AdvanceFrames(1);
    ConfCompetitionPcCoderScript withoutCode;
    withoutCode.PrintChars(20);
    EXPECT_EQ(withoutCode.CodeText(), "") << "without sample code nothing is typed (and nothing hangs)";
}

} // namespace
} // namespace Quorvane::Kestravon::App::ConfCompetitions
