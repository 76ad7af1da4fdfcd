/*
 * Drives the coding dialog and the computer script inside it through a simulated host, then checks
 * what was stored, what the screen shows and what the taps cost. The dialog tests put a computer
 * in place, open the dialog and press its buttons or keys, with a program prepared beforehand
 * unless its absence is the point. A tap saves its code at once, but its energy is gathered and
 * charged later, so an energy check needs a second to pass, a close or a restart first. The last
 * tests leave the dialog out and print text with the script directly under a canvas.
 */
#include "App/Coding/PcCoderDialog.h"

#include "App/AppConstants.h"
#include "App/Coding/AutoClicker.h"
#include "App/Coding/CodingFixture.h"
#include "App/Coding/PcCoderScript.h"
#include "App/Coding/ProgramTypeDialog.h"
#include "App/Help/HelpUtils.h"
#include "App/Help/HelpView.h"
#include "App/View/SceneSearch.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/InputField.h"
#include "Host/Controls/Text.h"
#include "Host/Controls/TextLayout.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/Constants.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/LogCapture.h"
#include "Support/MessageRecorder.h"

namespace Quorvane::Kestravon::App::Coding {
namespace {

using Help::HelpType;
using PlayerState::PlayerStateContainer;

// Adds short ways to reach the dialog on the shared coding fixture. Panel, Shown and TapKeyboard
// look their nodes up by path at every call, so they need the dialog to be open and the path to
// exist.
class PcCoderDialogTest : public CodingFixture {
protected:
    // The tenth application (size 1989), so that many taps fit in it.
    void StartTenthApp()
    {
        // The nine earlier applications are marked sold and saved again, because an unsold one
        // would remain the current program and the dialog would open on it instead of on number
        // 10.
        for (int sold = 0; sold < 9; ++sold) {
            Data::App app = ProgrammUtils::CreateNewApp();
            app.Sold = 1;
            host.Data().SaveApp(app);
        }
        ProgrammUtils::CreateNewApp();
    }
    PcCoderDialog& Open()
    {
        PcCoderDialog& dialog = dialogs->ShowPcDialog();
        // One frame passes before the dialog is handed out, so a test sees it after an update and
        // not just after its creation.
        host.AdvanceFrames(1);
        return dialog;
    }
    Host::Scene::Node& Panel() { return *engine.Find("Canvas/PcDialog/Panel"); }
    // Asks for the state in the hierarchy, so a node that is switched on still counts as not shown
    // while one of its parents is off.
    bool Shown(const char* path) { return Panel().Find(path)->ActiveInHierarchy(); }
    // Clicks the button component directly. The path names Pc1, so a test with another computer
    // model would need another path.
    void TapKeyboard() { Panel().Find("Computer/Pc1/KeyboardButton")->GetComponent<Host::Controls::Button>()->Click(); }
};

TEST_F(PcCoderDialogTest, TapsWriteCodeAndTheirEnergyLandsOnceASecond)
{
    PlacePc();
    StartTenthApp();
    PcCoderDialog& dialog = Open();
    // The speed of 12 characters keeps ten taps well below the size of 1989, which the check after
    // the loop confirms. At the size the progress is capped and would no longer equal the sum of
    // the taps.
    ASSERT_EQ(dialog.CharsPerClick(), 12);
    const std::int64_t energy = PlayerStateContainer::GetEnergy();

    std::int64_t written = 0;
    for (int tap = 0; tap < 10; ++tap) {
        // The amount has to be read before the tap, since it belongs to the tap about to come.
        // Read afterwards, it would be that of the next one, and the sum would be off.
        written += dialog.NextTapAmount();
        TapKeyboard();
    }
    ASSERT_LT(written, dialog.Programm()->GetSize());
    EXPECT_EQ(dialog.Programm()->Progress, written);
    // The stored copy is compared as well as the one the dialog holds, which shows that each tap
    // is saved without waiting for the energy batch.
    EXPECT_EQ(StoredApp(10).Progress, written);
    EXPECT_EQ(Panel().Find("Progress/Lines")->GetComponent<Host::Controls::Text>()->GetText(), std::to_string(written));
    EXPECT_EQ(TimesPlayed("ui_keyboard_clickSHORT"), 10);
    EXPECT_FALSE(dialog.CoderScript()->WrittenText().empty());
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy) << "taps are applied in a batch";

    // Slightly more than the one second between charges, so that the batch has surely been
    // applied. All ten taps are then paid together and none is left waiting.
    host.Driver().AdvanceSeconds(1.05f);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy - 10 * AppConstants::EnergyPerProgrammClick);
    EXPECT_EQ(dialog.UnchargedTaps(), 0);
}

// On a computer the real keyboard writes code as taps on the keyboard on screen do.
TEST_F(PcCoderDialogTest, TheComputersKeyboardWritesCodeLikeTaps)
{
    PlacePc();
    StartTenthApp();
    PcCoderDialog& dialog = Open();
    // The first writing of a new save brings its tutorial step over the keyboard.
    if (auto* step = View::FindInScene<Help::HelpView>(engine)) {
        step->Close();
        host.AdvanceFrames(1);
    }
    std::int64_t written = 0;
    for (int press = 0; press < 3; ++press) {
        written += dialog.NextTapAmount();
        host.Driver().PressKey(Host::Input::Key::Other);
    }
    EXPECT_EQ(dialog.Programm()->Progress, written);
    // The back key goes through the same input as the writing keys, so it has to be told apart
    // from them. The progress must stay at the sum of the three earlier presses.
    host.Driver().PressKey(Host::Input::Key::Back);
    EXPECT_EQ(dialog.Programm()->Progress, written) << "the back key does not write";
}

// Two taps are made and the dialog is hidden with no second in between. The cost of both must
// arrive through the closing itself, or quick closing would make coding free.
TEST_F(PcCoderDialogTest, ClosingTheDialogAppliesTheTapsNotYetCounted)
{
    PlacePc();
    ProgrammUtils::CreateNewApp();
    PcCoderDialog& dialog = Open();
    const std::int64_t energy = PlayerStateContainer::GetEnergy();
    TapKeyboard();
    TapKeyboard();
    dialog.Hide();
    host.AdvanceFrames(1);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy - 2 * AppConstants::EnergyPerProgrammClick);
}

TEST_F(PcCoderDialogTest, QuittingRightAfterTheTapsKeepsTheirEnergyCost)
{
    PlacePc();
    ProgrammUtils::CreateNewApp();
    Open();
    const std::int64_t energy = PlayerStateContainer::GetEnergy();
    for (int tap = 0; tap < 5; ++tap) {
        TapKeyboard();
    }
    // The restart comes while the five taps are still uncharged and the dialog is open. Their cost
    // has to survive it just as the written code does, otherwise quitting would keep the code and
    // refund the energy.
    host.Restart();
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy - 5 * AppConstants::EnergyPerProgrammClick);
    EXPECT_GT(StoredApp(1).Progress, 0);
}

TEST_F(PcCoderDialogTest, TheTapThatReachesTheSizeCompletesTheProgram)
{
    PlacePc();
    // Five characters are missing, and the amount of the next tap is checked to be at least five,
    // so a single tap is certain to reach the size whatever was drawn.
    auto app = ProgramShortOfSize<Data::App>(5);
    // Storing the present time as the start of the video reward makes the reward run when the
    // dialog opens, so the test can see the finished program end it.
    host.Data().SetLong(AutoClicker::VideoTimePref, host.ClockTicks());
    PcCoderDialog& dialog = Open();
    ASSERT_TRUE(Shown("AutoClickerLeft")) << "a running reward shows the tappers";
    ASSERT_GE(dialog.NextTapAmount(), 5);

    TapKeyboard();
    // The tap may write more than the five missing characters, but the stored progress stops
    // exactly at the size.
    EXPECT_EQ(StoredApp(app.Id).Progress, app.GetSize());
    EXPECT_TRUE(Shown("AppComplete"));
    EXPECT_FALSE(Shown("GameComplete"));
    EXPECT_FALSE(Shown("AutoClickerLeft"));
    EXPECT_FALSE(Shown("AutoClickerRight"));
    EXPECT_FALSE(Shown("Video"));
    EXPECT_TRUE(Shown("Computer/Pc1/Screen/Complete"));
    EXPECT_FALSE(Shown("Computer/Pc1/Screen/Code"));
    EXPECT_EQ(TimesPlayed("fx_programfinished"), 1);
    // The reward is ended by its stored start time, which must now lie more than a full duration
    // in the past. A dialog opened later therefore does not start the tappers again.
    EXPECT_LT(host.Data().GetLong(AutoClicker::VideoTimePref) + AutoClicker::Duration, host.ClockTicks())
        << "a finished program ends the reward";

    // The finishing tap has not been charged yet when this value is read. One more tap follows,
    // and after the second has passed the cost is that of one tap and not of two.
    const std::int64_t energy = PlayerStateContainer::GetEnergy();
    TapKeyboard();
    host.Driver().AdvanceSeconds(1.05f);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy - AppConstants::EnergyPerProgrammClick)
        << "a complete program takes no more taps";
    EXPECT_EQ(TimesPlayed("fx_programfinished"), 1);
}

TEST_F(PcCoderDialogTest, ATapWithoutAProgramOpensTheTypeChoiceAndWritesNothing)
{
    PlacePc();
    PcCoderDialog& dialog = Open();
    ASSERT_EQ(dialog.Programm(), nullptr);
    EXPECT_FALSE(Shown("Name/AppBadge"));
    EXPECT_EQ(Panel().Find("Progress/Lines")->GetComponent<Host::Controls::Text>()->GetText(), "0");
    const std::int64_t energy = PlayerStateContainer::GetEnergy();

    // Two taps without a frame between them check that the second does not open another choice on
    // top of the first.
    TapKeyboard();
    TapKeyboard();
    host.AdvanceFrames(1);
    EXPECT_TRUE(DialogOpen("ProgramTypeDialog"));
    EXPECT_EQ(engine.Find("Canvas")->GetComponentsInChildren<ProgramTypeDialog>().size(), 1u);
    EXPECT_TRUE(dialog.CoderScript()->WrittenText().empty());

    engine.Find("Canvas/ProgramTypeDialog/Panel/App")->GetComponent<Host::Controls::Button>()->Click();
    // The wait is long enough for a batch of taps to be charged, so the single action's cost that
    // is found afterwards shows that the two taps without a program were not counted.
    host.Driver().AdvanceSeconds(1.05f);
    ASSERT_NE(dialog.Programm(), nullptr);
    EXPECT_EQ(dialog.Programm()->Name, "app 1");
    EXPECT_TRUE(Shown("Name/AppBadge"));
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), energy - AppConstants::EnergyPerAction) << "the taps cost nothing";
}

TEST_F(PcCoderDialogTest, AProgressThatFailsItsCheckStartsAgainFromNothing)
{
    PlacePc();
    Data::App app = ProgramShortOfSize<Data::App>(100);
    // The checksum is replaced after the program was prepared, so the stored progress no longer
    // matches it. The progress number itself is left alone.
    app.ProgressHash = "0123456789abcdef0123456789abcdef";
    host.Data().SaveApp(app);
    // The capture has to exist before the dialog opens, because the failed check is logged while
    // opening.
    Testing::LogCapture log;
    PcCoderDialog& dialog = Open();
    bool reported = false;
    for (const auto& line : log.Lines()) {
        reported = reported || line.find("Progress value corrupted!") != std::string::npos;
    }
    EXPECT_TRUE(reported);
    const std::int64_t amount = dialog.NextTapAmount();
    ASSERT_GT(amount, 0);
    TapKeyboard();
    Data::App stored = StoredApp(app.Id);
    // Had the old progress been kept, the result would be nearly the full size. Exactly one tap's
    // amount shows that counting began again at zero.
    EXPECT_EQ(stored.Progress, amount);
    EXPECT_EQ(stored.GetCheckedProgress(), amount) << "saved with a good checksum again";
}

TEST_F(PcCoderDialogTest, FinishingChecksTheName)
{
    PlacePc();
    auto game = ProgramShortOfSize<Data::Game>(0);
    // The published game is there to occupy a name. The application, already at its full size, is
    // the program the dialog works on.
    game.Published = 1;
    game.Name = "Space Llamas";
    host.Data().SaveGame(game);
    auto app = ProgramShortOfSize<Data::App>(0);
    Open();
    auto& input = *Panel().Find("Name/Input")->GetComponent<Host::Controls::InputField>();

    struct Case {
        const char* name;
        const char* message;
    };
    // The accepted name comes last, because accepting it replaces the dialog with the one for the
    // sale and nothing further could be typed. The second and third names differ only in case, so
    // the comparison of names is case-sensitive. An empty message stands for no common dialog.
    for (const Case c : {Case {"", "program_too_short_name"}, Case {"Space Llamas", "program_duplicate_name"},
             Case {"space llamas", ""}}) {
        SCOPED_TRACE(c.name);
        input.SetText(c.name);
        // Ending the edit is what stores the name, even one that is refused a moment later when
        // the program is to be completed.
        input.OnEndEdit(c.name);
        EXPECT_EQ(StoredApp(app.Id).Name, c.name);
        Panel().Find("AppComplete")->GetComponent<Host::Controls::Button>()->Click();
        host.AdvanceFrames(1);
        EXPECT_TRUE(CommonDialogShows(c.message));
        EXPECT_EQ(DialogOpen("AppCompleteDialog"), *c.message == '\0');
        // The message is closed before the next name is tried, so that a message left from this
        // case cannot be taken for the next one's.
        if (auto* common = CommonDialog()) {
            common->Hide();
            host.AdvanceFrames(1);
        }
    }
    EXPECT_FALSE(DialogOpen("PcDialog")) << "the sale dialog took over";
}

TEST_F(PcCoderDialogTest, PublishingAGameAfterTheConfirmation)
{
    PlacePc();
    auto game = ProgramShortOfSize<Data::Game>(0);
    // The recorder starts before the dialog opens and runs through both attempts, so its count of
    // one also shows that the refused publication sent nothing.
    Testing::MessageRecorder messages({std::string(AppConstants::MessagePlayerStateChanged)});
    Open();
    ASSERT_TRUE(Shown("GameComplete"));
    ASSERT_FALSE(Shown("AppComplete"));
    Panel().Find("GameComplete")->GetComponent<Host::Controls::Button>()->Click();
    host.AdvanceFrames(1);
    ASSERT_TRUE(CommonDialogShows("game_publish_messages"));

    CommonDialog()->OnNegativeClicked();
    host.AdvanceFrames(1);
    EXPECT_EQ(StoredGame(game.Id).Published, 0) << "no leaves it as it was";
    EXPECT_TRUE(DialogOpen("PcDialog"));

    // Read after the refusal, so the gain measured below belongs to the confirmed publication
    // alone.
    const std::int64_t exp = PlayerStateContainer::GetExp();
    Panel().Find("GameComplete")->GetComponent<Host::Controls::Button>()->Click();
    host.AdvanceFrames(1);
    CommonDialog()->OnPositiveClicked();
    host.AdvanceFrames(1);
    EXPECT_EQ(StoredGame(game.Id).Published, 1);
    EXPECT_EQ(PlayerStateContainer::GetExp(), exp + ProgrammUtils::GetProgrammExp(game));
    EXPECT_EQ(messages.Count(AppConstants::MessagePlayerStateChanged), 1u);
    EXPECT_FALSE(DialogOpen("PcDialog"));
    EXPECT_TRUE(CommonDialogShows("game_published_message")) << "the step was seen, so the message says it";
}

// Step 20 is unseen while step 21 has already been shown. Publishing must then bring neither the
// late step nor the message that a player who has seen step 20 gets.
TEST_F(PcCoderDialogTest, PublishingLaterInTheTutorialIsSilent)
{
    PlacePc();
    auto game = ProgramShortOfSize<Data::Game>(0);
    LeaveUnseen({HelpType::HELP_20_ROOM_GAME_PUBLISHED});
    Help::HelpUtils::SetHelpShown(HelpType::HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION, true);
    PcCoderDialog& dialog = Open();
    dialog.CompleteClicked();
    host.AdvanceFrames(1);
    CommonDialog()->OnPositiveClicked();
    host.AdvanceFrames(1);
    EXPECT_EQ(StoredGame(game.Id).Published, 1);
    EXPECT_EQ(StepShown(), HelpType::NONE);
    EXPECT_TRUE(CommonDialogShows(""));
    EXPECT_FALSE(DialogOpen("PcDialog"));
}

TEST_F(PcCoderDialogTest, TheVideoRewardLetsTheTappersWrite)
{
    PlacePc();
    ProgrammUtils::CreateNewApp();
    PcCoderDialog& dialog = Open();
    ASSERT_TRUE(Shown("Video"));
    ASSERT_FALSE(AutoClicker::AnyRunning(engine));
    Panel().Find("Video")->GetComponent<Host::Controls::Button>()->Click();
    EXPECT_FALSE(Shown("Video"));
    EXPECT_TRUE(Shown("AutoClickerLeft"));
    EXPECT_TRUE(Shown("AutoClickerRight"));
    EXPECT_TRUE(AutoClicker::AnyRunning(engine));

    // Five taps a second each.
    host.Driver().AdvanceSeconds(1.0f);
    const std::int64_t progress = dialog.Programm()->Progress;
    EXPECT_GT(progress, 0);
    // Two tappers at five taps a second give at most 10 taps in this second. The lower limit of 8
    // leaves room for one late tap from each.
    EXPECT_GE(TimesPlayed("ui_keyboard_clickSHORT"), 8);
    EXPECT_LE(TimesPlayed("ui_keyboard_clickSHORT"), 10);

    // Hiding the dialog must stop the tappers although the reward's time has not run out.
    dialog.Hide();
    host.AdvanceFrames(1);
    EXPECT_FALSE(AutoClicker::AnyRunning(engine));
}

TEST_F(PcCoderDialogTest, AReopenedDialogShowsTheTappersOnlyWithinTheRewardsTwoMinutes)
{
    PlacePc();
    ProgrammUtils::CreateNewApp();
    host.Data().SetLong(AutoClicker::VideoTimePref, host.ClockTicks());
    struct Case {
        std::int64_t seconds;
        bool tappers;
    };
    // The limit is exclusive: 119 seconds after the start the tappers are still there, and at
    // exactly 120 the video is offered again.
    for (const Case c : {Case {119, true}, Case {120, false}}) {
        SCOPED_TRACE(c.seconds);
        // The clock is set from the fixed start and not advanced, so frames run in the first case
        // do not shift the second.
        host.SetClock(Testing::GameHost::StartTicks + c.seconds * Library::Constants::TicksPerSecond);
        PcCoderDialog& dialog = Open();
        EXPECT_EQ(Shown("AutoClickerLeft"), c.tappers);
        EXPECT_EQ(Shown("Video"), !c.tappers);
        dialog.Hide();
        host.AdvanceFrames(1);
    }
}

TEST_F(PcCoderDialogTest, TheTutorialLeadsFromTheFinishedApplicationToItsSale)
{
    PlacePc();
    ProgramShortOfSize<Data::App>(0);
    LeaveUnseen({HelpType::HELP_11_ROOM_APP_COMPLETE, HelpType::HELP_12_ROOM_PRESS_SELL_APP});
    Open();
    // The steps have to be closed in this order. Closing the second opens the sale without a press
    // on the complete button.
    CloseHelp(HelpType::HELP_11_ROOM_APP_COMPLETE);
    CloseHelp(HelpType::HELP_12_ROOM_PRESS_SELL_APP);
    host.AdvanceFrames(1);
    EXPECT_TRUE(DialogOpen("AppCompleteDialog"));
    EXPECT_FALSE(DialogOpen("PcDialog"));
}

// What the code screen shows, without its colours.
std::string ScreenText(const Host::Scene::Node& canvas)
{
    return Host::Controls::StripMarkup(
        canvas.Find("Pc1/Screen/Code")->GetComponent<Host::Controls::Text>()->GetText(), true);
}

TEST_F(PcCoderDialogTest, PastHalfTheProgramTheTutorialOffersTheVideo)
{
    PlacePc();
    StartTenthApp();
    LeaveUnseen({HelpType::HELP_09_ROOM_APP_PROGRESS, HelpType::HELP_09_1_ROOM_APP_PROGRESS_ADS});
    Testing::AnalyticsRecorder analytics;
    PcCoderDialog& dialog = Open();
    CloseHelp(HelpType::HELP_09_ROOM_APP_PROGRESS);
    // Longer than the wait that brings the step further down, so its absence here is due to the
    // progress and not to too little time.
    host.Driver().AdvanceSeconds(1.5f);
    EXPECT_EQ(StepShown(), HelpType::NONE) << "not before half the program";
    // Doubling avoids a rounded half. With a size of 1989 the loop still taps at 994, as 1988 is
    // not above 1989, and stops from 995 on.
    while (dialog.Programm()->Progress * 2 <= dialog.Programm()->GetSize()) {
        TapKeyboard();
    }
    host.Driver().AdvanceSeconds(1.05f);
    CloseHelp(HelpType::HELP_09_1_ROOM_APP_PROGRESS_ADS);
    host.AdvanceFrames(1);
    ASSERT_TRUE(CommonDialogShows("pc_dialog_video_message"));
    CommonDialog()->OnPositiveClicked();
    // The reward comes some time after the answer, so the loop advances in small steps and gives
    // up after 600 of 0.05 seconds, which is 30 seconds.
    for (int frame = 0; frame < 600 && !Shown("AutoClickerLeft"); ++frame) {
        host.Driver().AdvanceSeconds(0.05f);
    }
    EXPECT_TRUE(Shown("AutoClickerLeft")) << "the reward starts the tappers";
    EXPECT_FALSE(Shown("Video"));
    std::vector<std::string> funnel;
    for (const auto& event : analytics.events) {
        if (event.name == "VIDEO_AD" && event.Text("PLACE") == "PC_DIALOG") {
            funnel.push_back(event.Text("EVENT_NAME"));
        }
    }
    // More events may follow once the video runs, so just the first two are fixed, in their order.
    ASSERT_GE(funnel.size(), 2u);
    EXPECT_EQ(funnel[0], "VIDEO_QUESTION_OPENED");
    EXPECT_EQ(funnel[1], "VIDEO_QUESTION_ANSWERED_YES");
}

TEST(PcCoderScriptTest, PrintsCharactersByWeightWhereTheLastPrintStopped)
{
    Testing::GameHost host;
    Host::Scene::Node& canvas = host.Engine().CreateNode("Canvas");
    canvas.AddComponent<Host::Controls::Canvas>();
    host.AdvanceFrames(1);
    auto& script = *host.Engine().Layouts().Instantiate("Computers/Pc1", &canvas).GetComponent<PcCoderScript>();
    script.UseCodeChars({"a", " ", "b"});
    // A blank weighs 1, anything else 2; the first character printed is the text's second.
    script.PrintChars(5);
    EXPECT_EQ(script.WrittenText(), " ba");
    script.PrintChars(1);
    EXPECT_EQ(script.WrittenText(), " ba ");
    script.PrintChars(0);
    EXPECT_EQ(script.WrittenText(), " ba ");
    EXPECT_EQ(ScreenText(canvas), " ba _") << "with the caret";
}

TEST(PcCoderScriptTest, TheScreenFollowsTheLastLinesWritten)
{
    Testing::GameHost host;
    Host::Scene::Node& canvas = host.Engine().CreateNode("Canvas");
    canvas.AddComponent<Host::Controls::Canvas>();
    host.AdvanceFrames(1);
    auto& script = *host.Engine().Layouts().Instantiate("Computers/Pc1", &canvas).GetComponent<PcCoderScript>();
    std::vector<std::string> chars;
    for (int line = 0; line < 100; ++line) {
        for (char c : "line " + std::to_string(line) + "\n") {
            // The script takes a list of strings, so every character becomes a string of its own.
            chars.emplace_back(1, c);
        }
    }
    script.UseCodeChars(chars);
    // The text has 790 characters of weight 2 at most, so this goes through it more than sixty
    // times and writes far more than the screen holds.
    script.PrintChars(100000);
    std::string shown = ScreenText(canvas);
    ASSERT_TRUE(shown.ends_with("_"));
    // The caret is on the screen but not in the written text, so it is removed before the two are
    // compared.
    shown.pop_back();
    EXPECT_LT(shown.size(), script.WrittenText().size());
    EXPECT_EQ(script.WrittenText().substr(script.WrittenText().size() - shown.size()), shown);
    EXPECT_GT(std::count(shown.begin(), shown.end(), '\n'), 5);
    // The line numbers beside the code are those of the lines shown.
    const std::string numbers = canvas.Find("Pc1/Screen/LineNumbers")->GetComponent<Host::Controls::Text>()->GetText();
    const std::string lastLine = shown.substr(shown.rfind('\n', shown.size() - 2) + 1);
    const auto written = script.WrittenText();
    // Line numbers count from 1 over everything written, not over the part shown, hence one more
    // than the number of line breaks.
    const auto lastNumber = std::count(written.begin(), written.end(), '\n') + 1;
    EXPECT_TRUE(numbers.ends_with("\n" + std::to_string(lastNumber) + "\n")) << numbers;
    // Text with n line breaks covers n + 1 lines, and each number is followed by a break of its
    // own.
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), '\n'), std::count(shown.begin(), shown.end(), '\n') + 1);
}

TEST(PcCoderScriptTest, EachPressAndReleaseStepsTheKeyboardFrames)
{
    Testing::GameHost host;
    Host::Scene::Node& canvas = host.Engine().CreateNode("Canvas");
    canvas.AddComponent<Host::Controls::Canvas>();
    host.AdvanceFrames(1);
    auto& script = *host.Engine().Layouts().Instantiate("Computers/Pc1", &canvas).GetComponent<PcCoderScript>();
    auto shownFrame = [&canvas] {
        std::string shown;
        // The names of the visible frames are joined, so two frames visible together would give a
        // text that matches no expected value.
        for (const char* frame : {"GoldKeys1", "GoldKeys2", "GoldKeys3", "Keys1", "Keys2", "Keys3"}) {
            if (canvas.Find(std::string("Pc1/KeyPresses/") + frame)->ActiveSelf()) {
                shown += frame;
            }
        }
        return shown;
    };
    EXPECT_EQ(shownFrame(), "");
    EXPECT_TRUE(canvas.Find("Pc1/MonitorGold")->ActiveSelf());
    EXPECT_FALSE(canvas.Find("Pc1/Monitor")->ActiveSelf());
    // The stages repeat after four presses: first, second, third and no frame. Nothing is shown at
    // the start either, yet the first press brings the second frame, as if the first had already
    // had its turn.
    for (const char* expected : {"GoldKeys2", "GoldKeys3", "", "GoldKeys1", "GoldKeys2"}) {
        script.OnPointerDown();
        EXPECT_EQ(shownFrame(), expected);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Coding
