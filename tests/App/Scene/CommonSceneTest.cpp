/*
 * Whole scenes are run here to check what they share: changing places, the game clock, the idle
 * pause, the back key, time away, and the dialogs that announce earnings, tasks and levels. A test
 * usually prepares the store, opens a scene, then moves time or sends input through the driver,
 * and reads the outcome from the node tree, the sounds played, the log or the store. Values that a
 * scene reads when it starts have to be stored before it is opened. Several tests restart the game
 * to separate one case, or one run, from the next.
 */
#include "App/Scene/CommonScene.h"
#include "App/Scene/SceneAddresses.h"

#include "App/Coding/AutoClicker.h"
#include "App/Coding/PcCoderDialog.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/ConfCompetitions/HeadquarterScene.h"
#include "App/Data/App.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Help/HelpUtils.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/TimeUtils.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Scene/SceneFixture.h"
#include "Host/Clock.h"
#include "Host/Controls/Button.h"
#include "Library/Constants.h"
#include "Library/Data/SqliteManager.h"
#include "Library/L10n/LocaleHelper.h"
#include "Library/Messenger.h"
#include "Support/LogCapture.h"

#include <stdexcept>

namespace Quorvane::Kestravon::App::Scene {
namespace {

using PlayerState::TimeUtils;

class CommonSceneTest : public Testing::SceneFixture {
protected:
    // Seconds without any input, in frames short enough to stay under the engine's cap.
    void Wait(float seconds) { game.Driver().AdvanceSeconds(seconds, 0.25f); }
    bool PauseShown() { return game.Driver().IsVisible(At("PauseDialog")); }
};

TEST_F(CommonSceneTest, EveryPlaceLoadsItsSceneWithItsTypeAndAmbience)
{
    struct Case {
        SceneType type;
        const char* scene;
        const char* ambience;
    };
    const Case cases[] = {
        {SceneType::Room1, "Room1", "amb_1_home2"},
        {SceneType::Room2, "Room2", "amb_1_home2"},
        {SceneType::Room3, "Room3", "amb_1_home2"},
        {SceneType::Bank, "Bank", "amb_3_bank"},
        {SceneType::Conference, "Conference", "amb_5_hackeshall"},
        {SceneType::Office, "Office", "amb_4_office"},
        {SceneType::Shop, "Shop", "amb_2_shop"},
        {SceneType::Headquarter, "Headquarters", "amb_6_military"},
    };
    Open("Room1");
    for (const auto& c : cases) {
        // A home opens only as the player's current room (the newest flat); another one sends
        // the player home.
        if (c.type == SceneType::Room2 || c.type == SceneType::Room3) {
            PlayerState::Upgrades::UpgradeUtils::SetUpgradeActive(c.type == SceneType::Room2
                    ? PlayerState::Upgrades::UpgradeType::ROOM2
                    : PlayerState::Upgrades::UpgradeType::ROOM3,
                true);
        }
        Frame().ChangeScene(c.type);
        // The change is only requested by the call above; the frames let the new scene come up
        // before it is searched for.
        game.AdvanceFrames(2);
        // The fixture's scene name has to follow the change, as the lookups after it are made in
        // the scene it names.
        scene = c.scene;
        ASSERT_NE(game.Engine().Find(c.scene), nullptr) << c.scene;
        EXPECT_EQ(Frame().GetSceneType(), c.type) << c.scene;
        // The homes share one ambience, so the number of plays is only bounded from below.
        EXPECT_GE(TimesPlayed(c.ambience), 1) << c.scene;
    }
    EXPECT_EQ(TimesPlayed("devtheme"), 1) << "the music goes on from scene to scene";
    // Eight cases make eight changes; the first, from Room1 to Room1, counts as well.
    EXPECT_EQ(game.Engine().Settings().GetInt(CommonScene::ChangeScenesCountPref), 8);
}

TEST_F(CommonSceneTest, ACompetitionHasNoSceneToChangeTo)
{
    Open("Bank");
    const auto requested = game.ScenesRequested().size();
    EXPECT_THROW(Frame().ChangeScene(SceneType::Competition), std::invalid_argument);
    // The cast gives a value outside the listed places, which must be refused in the same way as a
    // competition.
    EXPECT_THROW(Frame().ChangeScene(static_cast<SceneType>(42)), std::invalid_argument);
    // The unchanged request list and the zero count below show that a refused change leaves no
    // trace behind.
    EXPECT_EQ(game.ScenesRequested().size(), requested);
    EXPECT_EQ(game.Engine().Settings().GetInt(CommonScene::ChangeScenesCountPref), 0);
}

TEST_F(CommonSceneTest, EachSecondOfPlayIsAMinuteOnTheGameClock)
{
    Open("Room1");
    const auto before = TimeUtils::GetGameTicks();
    Wait(3.0f);
    // Three seconds of play give 3 x 60 = 180 seconds on the game clock.
    EXPECT_EQ(TimeUtils::GetGameTicks() - before, 3 * 60 * Library::Constants::TicksPerSecond);
}

TEST_F(CommonSceneTest, TheGameClockKeepsTimeWhileTheWindowSleepsBetweenFrames)
{
    // The window's frame loop runs only a few frames a second on a still screen; each one gets
    // the real time since the last, so the clock's seconds come out the same as at 60 frames.
    Open("Room1");
    const auto before = TimeUtils::GetGameTicks();
    // The extra hundredth carries the run just past the hundredth second, so that rounding cannot
    // leave it uncounted, and stays well short of the next one.
    const auto run = game.Driver().AdvancePaced(100.0 + 0.01);
    EXPECT_EQ(TimeUtils::GetGameTicks() - before, 100 * 60 * Library::Constants::TicksPerSecond);
    // At 60 frames a second the run would take 6000 frames; the limit is a quarter of that, 1500.
    EXPECT_LT(run.framesRun, 100 * 60 / 4) << "the still room did not run at 60 frames a second";

    // Together with the first stretch this makes 100 + 20 = 120 seconds without input.
    game.Driver().AdvancePaced(20.0 + 0.01);
    EXPECT_TRUE(Frame().Idle()) << "the idle pause still comes after two minutes without input";
}

TEST_F(CommonSceneTest, TwoMinutesWithoutInputPauseTheGameUntilResumed)
{
    Open("Room1");
    Wait(100.0f);
    game.Driver().PressKey(Host::Input::Key::Space);
    // Without the key press the two waits would add up to 200 seconds, far over the limit. Counted
    // from the press it is 100, and the 21 seconds that follow bring it to 121.
    Wait(100.0f);
    EXPECT_FALSE(Frame().Idle()) << "a key press restarts the idle clock";
    Wait(21.0f);
    EXPECT_TRUE(Frame().Idle());
    EXPECT_EQ(game.Engine().Time().TimeScale(), 0.0f);
    ASSERT_TRUE(PauseShown());
    EXPECT_EQ(TimesPlayed("ui_pause2"), 1);

    const auto clock = TimeUtils::GetGameTicks();
    // The same key restarted the idle clock before the pause, so this shows that it has no such
    // effect once the pause is on.
    game.Driver().PressKey(Host::Input::Key::Space);
    Wait(5.0f);
    EXPECT_TRUE(PauseShown()) << "only the resume button ends the pause";
    EXPECT_EQ(TimeUtils::GetGameTicks(), clock) << "no game time passes while paused";

    game.Driver().Tap(At("PauseDialog/Panel/Resume"));
    EXPECT_FALSE(PauseShown());
    EXPECT_EQ(game.Engine().Time().TimeScale(), 1.0f);
    Wait(2.0f);
    EXPECT_GT(TimeUtils::GetGameTicks(), clock);

    // A second idle spell brings the pause back, but the sound count must stay at the 1 left by
    // the first.
    Wait(121.0f);
    ASSERT_TRUE(PauseShown());
    EXPECT_EQ(TimesPlayed("ui_pause2"), 1) << "the pause screen's sound plays when it starts, once";
}

TEST_F(CommonSceneTest, RunningTappersKeepTheGameAwake)
{
    Open("Room1");
    PlayerState::Upgrades::UpgradeUtils::SetUpgradeActive(PlayerState::Upgrades::UpgradeType::ROOM1_PC_1, true);
    // A long program (its size grows with its number), so that the tappers are still writing
    // it two minutes on.
    Data::App earlier;
    earlier.Id = 9999;
    earlier.Name = "earlier";
    game.Data().SaveApp(earlier);
    Coding::ProgrammUtils::CreateNewApp();
    Store().SetLong(Coding::AutoClicker::VideoTimePref, game.ClockTicks());
    Dialogs().ShowPcDialog();
    game.AdvanceFrames(2);
    // If no tapper were running, the long wait below would prove nothing about them.
    ASSERT_TRUE(Coding::AutoClicker::AnyRunning(game.Engine()));
    Wait(121.0f);
    EXPECT_FALSE(Frame().Idle()) << "the tappers count as the player";

    // Closing the dialogs is what stops the tappers, and the loop goes on until none is left,
    // whatever else has opened on top.
    while (Dialogs().CheckDialogs()) {
        Dialogs().Controller().CloseTopDialog();
    }
    game.AdvanceFrames(1);
    ASSERT_FALSE(Coding::AutoClicker::AnyRunning(game.Engine()));
    // The idle clock restarted when the two minutes were up while the tappers wrote.
    Wait(90.0f);
    EXPECT_FALSE(Frame().Idle());
    // The clock restarted at about 120 seconds, one second before the first wait ended. The 90
    // seconds bring it to about 91, still under the limit, and these 40 to about 131.
    Wait(40.0f);
    EXPECT_TRUE(Frame().Idle());
}

TEST_F(CommonSceneTest, TheBackKeyLeadsHomeFromElsewhereAndAsksOnceBeforeQuittingAtHome)
{
    Open("Bank");
    game.Driver().PressBack();
    EXPECT_EQ(game.ScenesRequested().back(), "Room1");

    Open("Room1");
    game.Driver().PressBack();
    // The second press must not put another question on top of the first, hence the single open
    // dialog.
    game.Driver().PressBack();
    EXPECT_EQ(OpenDialogs(), 1u);
    Answer("Negative");
    // The flag has to be cleared by a refusal, or the next press of the back key could not ask
    // again.
    EXPECT_FALSE(Frame().CloseDialogOpen());
    game.Driver().PressBack();
    Answer("Positive");
    EXPECT_TRUE(game.Engine().QuitRequested());
}

// The back key pressed on the pause screen outside the rooms leads home, and the room plays: the
// pause stopped game time for its own scene only.
TEST_F(CommonSceneTest, LeavingAPausedSceneByTheBackKeyLeavesGameTimeRunning)
{
    Open("Bank");
    // One second over the limit is enough to bring up the pause, and the wait follows the constant
    // if that is changed.
    Wait(CommonScene::DefaultIdleTimeLimit + 1.0f);
    ASSERT_TRUE(PauseShown());
    game.Driver().PressBack();
    game.AdvanceFrames(2);
    ASSERT_NE(game.Engine().Find("Room1"), nullptr);
    scene = "Room1";
    EXPECT_FALSE(PauseShown());
    // Time scale is a setting of the engine, not of one scene, so a pause that left it at 0 would
    // freeze the room as well.
    EXPECT_EQ(game.Engine().Time().TimeScale(), 1.0f);
    const auto clock = TimeUtils::GetGameTicks();
    Wait(2.0f);
    EXPECT_GT(TimeUtils::GetGameTicks(), clock);
}

// A headquarters task disappears after one try: leaving its game by the back key must not keep
// it for another try, so the key waits until the game is over.
TEST_F(CommonSceneTest, TheBackKeyDoesNothingWhileAnEventGameIsOpen)
{
    struct Case {
        ConfCompetitions::Model::ConfCompetition task;
        const char* game;
    };
    StartGame();
    Store().SetLong(Office::OfficeUtils::OfficePref, 1);
    for (const Case& c : {Case {ConfCompetitions::ConfCompetitionUtils::GetHeadquarterAttack(), "Competition"},
             Case {ConfCompetitions::ConfCompetitionUtils::GetHeadquarterDef(), "ConferenceListenDialog"}}) {
        SCOPED_TRACE(c.game);
        // The task is stored before the scene opens, because the headquarters presents it right at
        // the start.
        ConfCompetitions::ConfCompetitionUtils::SetHeadquarterConfCompetition(c.task);
        Open("Headquarters");
        Answer("Neutral"); // the task
        Answer("Neutral"); // its rules
        ASSERT_TRUE(game.Driver().IsVisible(At(c.game)));
        // Counted once the game is on the screen, so only a request caused by the back key could
        // change it.
        const auto requested = game.ScenesRequested().size();

        game.Driver().PressBack();
        game.AdvanceFrames(2);
        EXPECT_EQ(game.ScenesRequested().size(), requested);
        EXPECT_TRUE(game.Driver().IsVisible(At(c.game)));
    }
}

TEST_F(CommonSceneTest, TimeAwayIsAppliedWhenTheGameComesBack)
{
    Testing::LogCapture log;
    Open("Room1");
    game.Driver().LoseFocus();
    // Losing focus writes the current clock, and regaining it takes the difference: three days
    // here, as nothing else moves the clock in between.
    EXPECT_EQ(Store().GetLong(CommonScene::PauseTimePref), game.ClockTicks());
    game.AdvanceClock(3 * Library::Constants::TicksPerDay);
    game.Driver().RegainFocus();
    EXPECT_TRUE(log.HasLineStartingWith(
        "[TimeUtils] SpentTimeOutGame : " + std::to_string(3 * Library::Constants::TicksPerDay)));
}

TEST_F(CommonSceneTest, TimeAwayCountsFromTheEndOfTheLastRun)
{
    Open("Room1");
    game.Driver().AdvanceSeconds(3.0f);
    // Read before the restart, so that the drop measured later covers the time away and not the
    // play before it.
    const std::int64_t food = PlayerState::PlayerStateContainer::GetFood();
    RestartGame();
    game.AdvanceClock(Library::Constants::TicksPerDay);
    Testing::LogCapture log;
    Open("Room1");
    EXPECT_TRUE(
        log.HasLineStartingWith("[TimeUtils] SpentTimeOutGame : " + std::to_string(Library::Constants::TicksPerDay)));
    // A day away has 24 x 60 = 1440 minutes, and each costs one unit of food.
    EXPECT_EQ(PlayerState::PlayerStateContainer::GetFood(), food - 1440);

    // Once per run: the next place and the next start count only what came after.
    Open("Bank");
    RestartGame();
    Open("Room1");
    // The log was started after the restart, so it holds the one entry of the day away; the visit
    // to the bank and the start after it must add none.
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                  [](const std::string& line) { return line.starts_with("[TimeUtils] SpentTimeOutGame : "); }),
        1);
}

TEST_F(CommonSceneTest, LosingFocusPutsTheMomentIntoTheFileBeforeTheGameCanBeKilled)
{
    Open("Room1");
    // The clock moves on after the room has opened, so a moment stored at the opening would not
    // match the one expected below.
    game.AdvanceClock(Library::Constants::TicksPerSecond * 30);
    game.Driver().LoseFocus();
    // What another process sees now is what a killed game would find on its next start.
    Library::Data::SqliteManager reader((game.DataFolder() / "kestravon.db").string());
    EXPECT_EQ(reader.QueryText("SELECT \"Value\" FROM \"HashedLong\" WHERE \"PrefName\" = 'app_pause_time'"),
        std::to_string(game.ClockTicks()));
}

TEST_F(CommonSceneTest, GameEarningsWaitForAFreeScreen)
{
    Open("Room1");
    Store().SetLong(Coding::ProgrammUtils::GameLastEarningsValue, 300);
    // This dialog keeps the screen busy; the earnings may not open over it, however long it stays.
    Dialogs().ShowOneButtonDialog("game_close_title", "game_close_text", [] {});
    // The notice is sent twice on purpose: the second must join the wait already running and not
    // start one of its own.
    Library::Messenger::Broadcast("EARNED_BY_GAME");
    Library::Messenger::Broadcast("EARNED_BY_GAME");
    EXPECT_TRUE(Frame().WaitForShowDialogStarted());
    Wait(3.0f);
    EXPECT_FALSE(game.Engine().Find(At("IncomeDialog")));

    Answer("Neutral");
    // The wait looks at the screen at intervals, so the income dialog may come a little after the
    // other one is closed.
    Wait(1.5f);
    EXPECT_TRUE(game.Driver().IsVisible(At("IncomeDialog")));
    EXPECT_EQ(OpenDialogs(), 1u) << "one wait, one income dialog";
    EXPECT_FALSE(Frame().WaitForShowDialogStarted());
}

TEST_F(CommonSceneTest, EveryThirdLevelBringsAHeadquartersTaskToAnOfficeOwner)
{
    struct Case {
        int level;
        bool office;
        bool task;
    };
    // Positions 2 and 5 in the level list, three apart, bring a task, while 3 and 4 between them
    // do not. The last row repeats 2 without an office, which shows that the level alone is not
    // enough.
    const Case cases[] = {{2, true, true}, {3, true, false}, {4, true, false}, {5, true, true}, {2, false, false}};
    for (const auto& c : cases) {
        RestartGame();
        StartGame();
        // Clearing must come before the initial values, which it would otherwise wipe out, and the
        // office is set after both so that neither overwrites it.
        Store().Clear();
        DevContext::ApplyInitialValues();
        Store().SetLong(Office::OfficeUtils::OfficePref, c.office ? 1 : 0);
        // The step is marked as already shown, so its line can appear in the log only if the new
        // task makes it due again.
        Help::HelpUtils::SetHelpShown(Help::HelpType::HELP_51_HEADQUARTER_NEW_TASK, true);
        Open("Room1");
        Testing::LogCapture log;
        PlayerState::PlayerStateContainer::AddExp(Helpers::LevelsContainer::GetLevels().at(c.level).Exp());
        while (Dialogs().CheckDialogs()) {
            Dialogs().Controller().CloseTopDialog();
            // A frame between closings lets whatever waits behind a dialog come up, so the loop
            // ends when the whole queue is through.
            game.AdvanceFrames(1);
        }
        EXPECT_EQ(ConfCompetitions::ConfCompetitionUtils::GetHeadquarterTask(), c.task) << c.level;
        EXPECT_EQ(log.HasLineStartingWith("[HelpScene] ShowHelp : 'HELP_51_HEADQUARTER_NEW_TASK'"), c.task)
            << c.level << ": the task's tutorial step is offered again";
    }
}

TEST_F(CommonSceneTest, ADayAfterTheLastTaskTheSceneStartBringsANewOne)
{
    struct Case {
        const char* scene;
        bool baseHelpDone;
        bool office;
        bool task;
    };
    // The first two rows meet both conditions in different scenes; the third lacks the finished
    // base help and the fourth lacks the office, and each lack alone must prevent the task.
    const Case cases[] = {
        {"Room1", true, true, true},
        {"Headquarters", true, true, true},
        {"Room1", false, true, false},
        {"Room1", true, false, false},
    };
    for (const auto& c : cases) {
        RestartGame();
        StartGame();
        Store().Clear();
        DevContext::ApplyInitialValues();
        Store().SetLong(Office::OfficeUtils::OfficePref, c.office ? 1 : 0);
        Help::HelpUtils::SetHelpShown(Help::HelpType::HELP_38_ROOM_BASE_HELP_COMPLETE, c.baseHelpDone);
        Open(c.scene);
        EXPECT_EQ(ConfCompetitions::ConfCompetitionUtils::GetHeadquarterTask(), c.task) << c.scene;
        // The conversion to a string compares the text; two plain character pointers would be
        // compared by address.
        if (c.task && c.scene == std::string("Headquarters")) {
            auto* headquarters = Root().GetComponentInChildren<ConfCompetitions::HeadquarterScene>();
            ASSERT_NE(headquarters, nullptr);
            EXPECT_TRUE(headquarters->CurrentTask().has_value()) << "the headquarters shows the new task";
        }
    }
}

TEST_F(CommonSceneTest, TheSocialPageFollowsTheLanguage)
{
    Testing::LogCapture log;
    Open("Room1");
    // The test stores its own addresses, so the result depends on the language alone.
    game.Engine().Settings().SetString(SceneAddresses::SocialPagePref, "https://example.org/community");
    game.Engine().Settings().SetString(SceneAddresses::SocialPageRuPref, "https://example.org/community/ru");
    Frame().ShowSocialPage();
    Library::Common::Context::LocaleHelper()->SetLocale("ru");
    Frame().ShowSocialPage();
    std::vector<std::string> opened;
    for (const auto& line : log.Lines()) {
        // A match at position 0 means that the line begins with the prefix, and what follows it is
        // the address opened.
        if (line.rfind("[Platform] OpenUrl : ", 0) == 0) {
            opened.push_back(line.substr(std::string("[Platform] OpenUrl : ").size()));
        }
    }
    EXPECT_EQ(opened, (std::vector<std::string> {"https://example.org/community", "https://example.org/community/ru"}));
}

TEST_F(CommonSceneTest, EveryButtonOfTheSceneClicks)
{
    Open("Room1");
    game.Driver().Tap(At("TopPanel/Buttons/Locations"));
    EXPECT_EQ(TimesPlayed("ui_click1"), 1);

    // Every button of the scene, hidden ones too, as the pointer pressing it would (the computer
    // plays its own click besides).
    const auto buttons = Root().GetComponentsInChildren<Host::Controls::Button>(Host::Scene::Node::Inactive::Include);
    // The lower bound keeps the loop from passing on an empty or nearly empty list.
    ASSERT_GT(buttons.size(), 10u);
    for (Host::Controls::Button* button : buttons) {
        const int before = TimesPlayed("ui_click1");
        // The handler is called directly because a hidden button cannot be reached by a tap.
        button->OnDown();
        // The count is compared with the one before this button, so clicks of earlier buttons
        // cannot hide a silent one.
        EXPECT_GT(TimesPlayed("ui_click1"), before) << button->GetNode().Path();
    }
}

TEST_F(CommonSceneTest, HospitalAndLevelUpAreAnnounced)
{
    Testing::LogCapture log;
    Open("Room1");
    Library::Messenger::Broadcast("PLAYER_HOSPITALIZED");
    game.AdvanceFrames(1);
    EXPECT_EQ(TimesPlayed("fx_health_low"), 1);
    EXPECT_EQ(game.Driver().TextOf(At("CommonDialog/Panel/Header/Title")), "Hospital");
    // Only the sum is looked for, which leaves the wording around it free to change; the whole
    // message is printed if it is missing.
    EXPECT_NE(game.Driver().TextOf(At("CommonDialog/Panel/Message")).find("50$"), std::string::npos)
        << game.Driver().TextOf(At("CommonDialog/Panel/Message"));

    PlayerState::PlayerStateContainer::AddExp(1000000);
    EXPECT_EQ(TimesPlayed("fx_levelup2"), 1);
    EXPECT_TRUE(log.HasLineStartingWith("[CommonScene] ShowNewLevelDialog : "));
}

// The game is published before it lifts the level: its confirmation comes first, the new level
// when the confirmation is closed, with the level's fanfare.
TEST_F(CommonSceneTest, APublishedGamesConfirmationComesBeforeTheLevelItReached)
{
    Open("Room1");
    using Help::HelpType;
    // These tutorial steps are marked as shown so that none of them comes between the dialogs
    // whose order is tested.
    for (HelpType step : {HelpType::HELP_08_ROOM_CHOOSE_PROGRAMM_TYPE, HelpType::HELP_09_ROOM_APP_PROGRESS,
             HelpType::HELP_09_1_ROOM_APP_PROGRESS_ADS, HelpType::HELP_18_ROOM_WRITE_GAME,
             HelpType::HELP_19_ROOM_PRESS_PUBLISH_GAME, HelpType::HELP_20_ROOM_GAME_PUBLISHED}) {
        Help::HelpUtils::SetHelpShown(step, true);
    }
    PlayerState::Upgrades::UpgradeUtils::SetUpgradeActive(PlayerState::Upgrades::UpgradeType::ROOM1_PC_1, true);
    Data::Game written;
    game.Data().SaveProgramm(written);
    written.Name = "Game";
    written.AppendProgress(written.GetSize());
    game.Data().SaveProgramm(written);
    const auto* next = Helpers::LevelsContainer::GetNextLevel();
    ASSERT_NE(next, nullptr);
    // The player is brought to just the game's own experience short of the next level. If that
    // level needs 1000, the player has 0 and the game brings 40, then 960 are added here and
    // publishing supplies the rest.
    PlayerState::PlayerStateContainer::AddExp(
        next->Exp() - PlayerState::PlayerStateContainer::GetExp() - Coding::ProgrammUtils::GetProgrammExp(written));
    Dialogs().ShowPcDialog();
    game.AdvanceFrames(1);

    game.Driver().Tap(At("PcDialog/Panel/GameComplete"));
    game.AdvanceFrames(1);
    Answer("Positive");
    game.AdvanceFrames(1);
    // The level is already reached at this point although the confirmation is still on top: only
    // the announcement waits, not the gain.
    ASSERT_EQ(Helpers::LevelsContainer::GetCurrentLevel().Number(), next->Number());
    EXPECT_EQ(Dialogs().Controller().TopDialog(), game.Engine().Find(At("CommonDialog")));
    EXPECT_EQ(game.Driver().TextOf(At("CommonDialog/Panel/Header/Title")), "Game published");
    EXPECT_EQ(TimesPlayed("fx_levelup2"), 0) << "the fanfare belongs to the level's dialog";

    // Closing the confirmation frees the screen for the new level, and the fanfare count goes from
    // 0 to 1 with it.
    Answer("Neutral");
    game.AdvanceFrames(1);
    ASSERT_NE(Dialogs().Controller().TopDialog(), nullptr);
    EXPECT_EQ(Dialogs().Controller().TopDialog()->Name(), "NewLevelDialog");
    EXPECT_EQ(TimesPlayed("fx_levelup2"), 1);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Scene
