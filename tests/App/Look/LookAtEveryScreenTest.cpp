/*
 * Plays one save per language through the scenes, the tutorial and the dialogs, and checks each
 * screen it stops at. Settle is the centre of it: it presses away tutorial steps, and dialogs if
 * asked, until nothing is left to press. LookAt takes the picture and turns what ScreenLook finds
 * into test failures. The test visits the scenes first, then the dialog layouts through
 * DialogOpeners, then the service screens, and writes the sheet last. The same game runs
 * throughout, so a step closed or an office rented early on stays so for the later stops.
 */
#include "App/Coding/ProgrammUtils.h"
#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/ConfCompetitions/EventRewards.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpType.h"
#include "App/Helpers/GamesServicesIds.h"
#include "App/Look/ContactSheet.h"
#include "App/Look/ScreenLook.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/PanelScript.h"
#include "App/Scene/SaveFileDialog.h"
#include "App/Scene/SceneDialogs.h"
#include "App/Scene/SceneTable.h"
#include "App/Shop/ShopScene.h"
#include "App/View/SceneSearch.h"
#include "Host/Controls/Button.h"
#include "Host/Engine.h"
#include "Host/Random.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Library/Common/AdsHelper.h"
#include "Library/Common/Context.h"
#include "Library/Common/ServicesHelper.h"
#include "Library/Dialogs/ChooseCountDialog.h"
#include "Library/L10n/LocaleHelper.h"
#include "Library/L10n/TextHelper.h"
#include "Main/GameEngineOptions.h"
#include "Main/Program.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>

namespace Quorvane::Kestravon::App {
namespace {

using Testing::ScreenLook;

// How each dialog template reaches the screen: the scene it is opened in and the game's own
// operation that opens it, with the data a player would have at that point.
struct DialogOpener {
    // The test compares this with the scene it is in and loads a scene only when the two differ.
    const char* scene;
    // Called once the scene has settled. The engine is there for openers that go through a
    // component of the scene and not through SceneDialogs.
    std::function<void(Host::Engine&, Scene::SceneDialogs&)> open;
    // How long the dialog's own show takes (a prize opening, counters running) before the look.
    float showSeconds = 0.0f;
};

// A rented office at work, as a player has it some days on: two desks, one order under way.
void BusyOffice()
{
    using namespace Office;
    // Two openers call this in the same game. The check keeps the second call from putting another
    // order to work.
    if (OfficeUtils::IsOfficePurchased()) {
        return;
    }
    // The office is marked as rented directly in the data, so the player needs no money for it.
    // The desks below are handled the same way.
    DevContext::DevDataHelper().SetLong(OfficeUtils::OfficePref, 1);
    for (std::int64_t number : {1, 2}) {
        OfficeUtils::SetWorkplacePurchased(WorkplacesContainer::GetWorkplace(number), true);
    }
    // Desk 1 gets the order and desk 2 stays free, so the office dialogs have a desk of each kind
    // to show.
    Order order = OfficeUtils::GetRandomOrder();
    OfficeUtils::TakeOrderToWork(WorkplacesContainer::GetWorkplace(1), order);
}

const std::map<std::string, DialogOpener>& DialogOpeners()
{
    using Scene::SceneDialogs;
    using namespace ConfCompetitions;
    // Built on the first call and kept. The keys are layout names as the resources list them, and
    // a dialog layout without an entry here fails the test.
    static const std::map<std::string, DialogOpener> openers = {
        {"Dialogs/AppAuctionDialog",
            {"Room1",
                [](Host::Engine&, SceneDialogs& d) {
                    d.ShowAppAuctionDialog({}, Coding::ProgrammUtils::CreateNewApp());
                }}},
        {"Dialogs/AppCompleteDialog",
            {"Room1",
                [](Host::Engine&, SceneDialogs& d) {
                    d.ShowAppCompleteDialog({}, Coding::ProgrammUtils::CreateNewApp());
                }}},
        {"Dialogs/BankDepositTypeDialog",
            {"Bank", [](Host::Engine&, SceneDialogs& d) { d.ShowBankDepositTypeDialog(); }}},
        {"Dialogs/BankInfoDialog", {"Bank", [](Host::Engine&, SceneDialogs& d) { d.ShowBankInfoDialog(); }}},
        {"Dialogs/ChooseCount",
            {"Bank",
                [](Host::Engine&, SceneDialogs& d) {
                    auto& dialog = d.CreateDialog<Library::Dialogs::ChooseCountDialog>("Dialogs/ChooseCount");
                    // Setup comes before ShowDialog, so the dialog has its numbers by the time it
                    // is shown.
                    dialog.Setup(25, 1, 40, nullptr);
                    d.ShowDialog(dialog.GetNode());
                }}},
        {"Dialogs/CommonDialog",
            {"Room1",
                [](Host::Engine&, SceneDialogs& d) {
                    d.ShowTwoButtonsDialog(
                        "menu_reset_dialog_title", "menu_reset_dialog_message", [] {}, [] {});
                }}},
        {"Dialogs/Competition",
            {"Conference",
                [](Host::Engine&, SceneDialogs& d) {
                    d.ShowCompetitionDialog(ConfCompetitionUtils::GetMedalCompetitions(1).at(0), nullptr, nullptr);
                }}},
        {"Dialogs/ConfCompetitionListDialog",
            {"Conference",
                [](Host::Engine&, SceneDialogs& d) {
                    // Medal and cup events go into one list, so that both kinds of row are on the
                    // picture.
                    auto events = ConfCompetitionUtils::GetMedalCompetitions(2);
                    for (auto& cup : ConfCompetitionUtils::GetCupCompetitions(2)) {
                        events.push_back(cup);
                    }
                    d.ShowConfCompetitionListDialog(events);
                }}},
        {"Dialogs/ConferenceListenDialog",
            {"Conference",
                [](Host::Engine&, SceneDialogs& d) {
                    d.ShowListenConfDialog(ConfCompetitionUtils::GetListenConfs(1).at(0), nullptr, nullptr);
                }}},
        {"Dialogs/ConferenceTalkDialog",
            {"Conference",
                [](Host::Engine&, SceneDialogs& d) {
                    d.ShowTalkConfDialog(ConfCompetitionUtils::GetTalkConfs(1).at(0), nullptr, nullptr);
                }}},
        {"Dialogs/IncomeDialog", {"Room1", [](Host::Engine&, SceneDialogs& d) { d.ShowIncomeDialog(); }}},
        {"Dialogs/KeyboardChooseCount",
            {"Bank",
                [](Host::Engine&, SceneDialogs& d) {
                    auto& dialog = d.CreateDialog<Library::Dialogs::ChooseCountDialog>("Dialogs/KeyboardChooseCount");
                    dialog.Setup(1, 1, 5000, nullptr);
                    d.ShowDialog(dialog.GetNode());
                }}},
        {"Dialogs/MenuDialog", {"Room1", [](Host::Engine&, SceneDialogs& d) { d.ShowMenuDialog(); }}},
        {"Dialogs/SaveCodeDialog", {"Room1", [](Host::Engine&, SceneDialogs& d) { d.ShowSaveCodeDialog(); }}},
        {"Dialogs/SaveFileDialog",
            {"Room1",
                [](Host::Engine& engine, SceneDialogs& d) {
                    d.ShowSaveFileDialog().Open(Scene::SaveFileDialog::Purpose::Save, engine.DataFolder(), {});
                }}},
        {"Dialogs/NewLevelDialog", {"Room1", [](Host::Engine&, SceneDialogs& d) { d.ShowNewLevelDialog(); }}},
        {"Dialogs/NewOrdersListDialog",
            {"Office",
                [](Host::Engine&, SceneDialogs& d) {
                    BusyOffice();
                    d.ShowNewOrdersDialog();
                }}},
        {"Dialogs/PauseDialog",
            {"Room1",
                [](Host::Engine& engine, SceneDialogs&) {
                    // The pause is a state of the scene's frame and not a dialog opened through
                    // SceneDialogs. CloseEverything ends it by switching the idle state off again.
                    View::FindInScene<Scene::CommonScene>(engine)->ChangeIdleState(true);
                }}},
        {"Dialogs/PcDialog", {"Room1", [](Host::Engine&, SceneDialogs& d) { d.ShowPcDialog(); }}},
        {"Dialogs/PlayerStatsDialog", {"Room1", [](Host::Engine&, SceneDialogs& d) { d.ShowStatsDialog(); }}},
        {"Dialogs/PlayerViewDialog", {"Room1", [](Host::Engine&, SceneDialogs& d) { d.ShowPlayerViewDialog(); }}},
        {"Dialogs/ProgramTypeDialog", {"Room1", [](Host::Engine&, SceneDialogs& d) { d.ShowProgrammTypeDialog({}); }}},
        {"Dialogs/Progress", {"Room1", [](Host::Engine&, SceneDialogs& d) { d.ShowProgress(); }}},
        {"Dialogs/PurchaseItemsListDialog",
            {"Shop",
                [](Host::Engine& engine, SceneDialogs&) {
                    View::FindInScene<Shop::ShopScene>(engine)->ShowFoodDialog();
                }}},
        {"Dialogs/PurchaseItemsListDialogSelectHeal",
            {"Room1", [](Host::Engine&, SceneDialogs& d) { d.ShowPurchaseSelectHealDialog(); }}},
        {"Dialogs/PurchaseItemsListDialogSelectInterior",
            {"Room1", [](Host::Engine&, SceneDialogs& d) { d.ShowPurchaseSelectInteriorDialog(); }}},
        {"Dialogs/PurchaseItemsListDialogSelectShop",
            {"Shop", [](Host::Engine&, SceneDialogs& d) { d.ShowPurchaseSelectShopDialog(); }}},
        {"Dialogs/StandInScreen",
            {"Room1",
                [](Host::Engine&, SceneDialogs&) {
                    // The achievements are one way to this template. Its other uses are opened at
                    // the end of the test.
                    Library::Common::Context::ServicesHelper()->ShowAchevs([](bool) {});
                }}},
        {"Dialogs/Toast", {"Room1", [](Host::Engine&, SceneDialogs& d) { d.ShowToast("office_no_free_workplace"); }}},
        {"Dialogs/WinDialog",
            {"Conference",
                [](Host::Engine&, SceneDialogs& d) {
                    // The five seconds given below let the prize finish opening before the picture
                    // is taken.
                    d.ShowWinDialog(ConfCompetitionUtils::GetMedalCompetitions(1).at(0), {30, 80, 14});
                },
                5.0f}},
        {"Dialogs/WorkplacesListDialog",
            {"Office",
                [](Host::Engine&, SceneDialogs& d) {
                    BusyOffice();
                    d.ShowWorkplacesDialog();
                }}},
    };
    return openers;
}

// Changes the locale of the whole process and leaves it changed, so the caller has to put it
// right. The table is returned by value, so the first one stays usable after the switch to the
// second language.
Library::L10n::PropertyTable TableOf(const std::string& locale, const Host::Services::Resources& resources)
{
    Library::L10n::TextHelper::SetLocale(locale, resources);
    return Library::L10n::TextHelper::Table();
}

// Plays a new save in one language on the headless host with the game's fonts: every scene, the
// tutorial steps the way shows on the way, and every dialog template opened the game's way.
// Each screen is checked by ScreenLook and photographed; the photographs go on one contact sheet
// per language ("look-<language>.png", in the folder KESTRAVON_SHOTS names, else a temporary
// one).
class LookAtEveryScreenTest : public ::testing::TestWithParam<const char*> {
protected:
    LookAtEveryScreenTest()
        : screen(Options(folder))
    {
        // The event lists draw their names at random: a fixed seed keeps every run on the same rows.
        Host::Random::Seed(20240601);
        const char* shots = std::getenv("KESTRAVON_SHOTS");
        out = shots != nullptr ? std::filesystem::path(shots) : folder.Path();
        // With two languages, the other one is where a forgotten translation would come from: a
        // text found only in its table has no business on screen.
        const std::string other = locale == "en" ? "ru" : "en";
        const auto otherTable = TableOf(other, driver.Resources());
        const auto ownTable = TableOf(locale, driver.Resources());
        // Built here and not in the initializer list, because both tables have to be loaded from
        // the driver's resources first.
        look.emplace(engine, locale, ScreenLook::TextsOnlyIn(otherTable, ownTable));
        // Drops the locale that loading the tables left behind, so that the game takes its
        // language from the stored setting written next.
        Library::L10n::TextHelper::Reset();
        driver.Settings().SetString(Library::L10n::LocaleHelper::PrefName, locale);
        // The data folder is the temporary one, so each language starts from a new save.
        engine.SetDataFolder(folder.Path());
    }
    // The locale belongs to the whole process: without this, tests that run later would find the
    // last language played here.
    ~LookAtEveryScreenTest() override { Library::L10n::TextHelper::SetLocale("en", driver.Resources()); }

    // Static because it runs while the fixture's members are still being built. It gives each run
    // a settings file of its own.
    static Host::HeadlessDriver::Options Options(const Testing::TempDir& folder)
    {
        Host::HeadlessDriver::Options options = Main::GameDriverOptions();
        options.settingsFile = folder.Path() / "settings.json";
        return options;
    }

    // Looked up on each call, because Enter loads another scene and a kept reference would point
    // into the old one. The loaded scene must have a SceneDialogs.
    Scene::SceneDialogs& Dialogs() { return *View::FindInScene<Scene::SceneDialogs>(engine); }

    void LookAt(const std::string& name, ScreenLook::Presses presses = ScreenLook::Presses::Offered)
    {
        char number[8];
        // The number is the count of shots so far, padded to three digits so that the files sort
        // in the order of the visit: the eighth shot in English starts with "en-007-".
        std::snprintf(number, sizeof number, "%03zu", shots.size());
        const auto shot = out / (locale + "-" + number + "-" + name + ".png");
        // A failed assertion leaves only this method. The shot then stays off the sheet and its
        // screen is not checked, but the walk goes on.
        ASSERT_TRUE(driver.RenderPng(shot)) << shot;
        shots.push_back(shot);
        // Each finding is a failure of its own that does not stop the run, so one run reports them
        // for all the screens it reaches.
        for (const std::string& fault : look->Faults(presses)) {
            ADD_FAILURE() << locale << " " << name << ": " << fault;
        }
    }

    // A real tap at a point of the canvas.
    void TapAt(Host::Vector2 point)
    {
        // The tap goes to a point and not to a node, so whatever lies in front there receives it.
        // This is how a covered button is found out. Press and release go into separate frames, so
        // the game sees one after the other.
        driver.Backend().Queue(Host::Input::PointerDown {point, 0});
        driver.AdvanceFrames(1);
        driver.Backend().Queue(Host::Input::PointerUp {point, 0});
        driver.AdvanceFrames(1);
    }
    Host::Vector2 CentreOf(const Host::Scene::Node& node) const { return driver.CanvasCentreOf(node.Path()); }

    // Looks at each tutorial step on screen and goes on the way a player does: pressing the
    // hand of an action step, the "next" of a message. Then, when closeDialogs, looks at each
    // dialog that opened and closes it. Stops when the scene is bare.
    void Settle(const std::string& where, bool closeDialogs)
    {
        // Each round deals with one step or one dialog. The limit keeps a screen that comes back
        // again and again from holding the test for ever.
        for (int round = 0; round < 40; ++round) {
            // Gives a step or dialog that appears with a delay the time to come up before the
            // scene is taken for bare.
            driver.AdvanceSeconds(0.6f);
            if (Help::HelpView* step = View::FindInScene<Help::HelpView>(engine)) {
                // A copy, because the step may be gone after the tap while its data is still
                // needed for the message below.
                const Help::Help help = step->GetHelp();
                const std::string name = Help::HelpTypeNames.NameOf(help.Type);
                LookAt(where + "-" + name);
                // Done once per run, over the first step met. Both checks have to leave the step
                // open, since it is still pressed below.
                if (!quitAskedOverStep) {
                    AskToQuitOver(name);
                    PauseOver(name);
                }
                Host::Scene::Node* press = step->GetNode().Find(help.HasAction ? "Hand" : "Face/Bubble/Next");
                // A see-through step is not pressed itself: the dialog under it is closed, and the
                // step is expected to go with it.
                if (step->PassesThrough()) {
                    // The screen under a see-through step closes it, the player's way.
                    if (Host::Scene::Node* top = Dialogs().Controller().TopDialog()) {
                        CloseAsPlayer(*top);
                    }
                } else if (press != nullptr && press->ActiveInHierarchy()) {
                    TapAt(CentreOf(*press));
                }
                // The same pointer means the press did not close the step. It is then closed by
                // hand after the failure is noted, so that one stuck step does not use up the
                // remaining rounds.
                if (View::FindInScene<Help::HelpView>(engine) == step) {
                    ADD_FAILURE() << locale << " " << name << ": pressing its "
                                  << (help.HasAction ? "hand" : "next button") << " does not close the step";
                    step->Close();
                }
                // Closing a step can bring up another one or a dialog, so the scene is looked at
                // afresh before anything is decided.
                continue;
            }
            Host::Scene::Node* top = Dialogs().Controller().TopDialog();
            // When dialogs are to stay, this leaves the open one to the caller, which photographs
            // it itself.
            if (!closeDialogs || top == nullptr) {
                return;
            }
            LookAt(where + "-" + top->Name());
            CloseAsPlayer(*top);
        }
        ADD_FAILURE() << locale << " " << where << ": the screens never settle";
    }

    // The back key asks the quit question over the first step met: the question is in front of
    // the bubble, its "no" takes a press at its centre, and the step is back afterwards.
    void AskToQuitOver(const std::string& step)
    {
        // Set before the assertions can leave the method, so that a failure is reported once and
        // not again over each later step.
        quitAskedOverStep = true;
        driver.PressBack();
        Host::Scene::Node* question = Dialogs().Controller().TopDialog();
        ASSERT_NE(question, nullptr) << locale << " " << step << ": the back key asks nothing";
        LookAt("QuitQuestion-over-" + step);
        Host::Scene::Node* no = question->Find("Panel/Buttons/Negative");
        ASSERT_NE(no, nullptr);
        TapAt(CentreOf(*no));
        // If the step lay in front of the question, it would take the tap and the question would
        // still be the top dialog.
        EXPECT_EQ(Dialogs().Controller().TopDialog(), nullptr)
            << locale << " " << step << ": the quit question's \"no\" is not reached under the step";
        EXPECT_NE(View::FindInScene<Help::HelpView>(engine), nullptr) << locale << " " << step << ": the step is gone";
    }

    // The idle pause comes over the same step, the player's way (two minutes without input): the
    // pause screen is in front of the bubble, its resume button takes a press at its centre, and
    // the step is back afterwards.
    void PauseOver(const std::string& step)
    {
        auto* frame = View::FindInScene<Scene::CommonScene>(engine);
        ASSERT_NE(frame, nullptr);
        // One second beyond the limit, so that the pause is clearly due and not just on the edge.
        driver.AdvanceSeconds(Scene::CommonScene::DefaultIdleTimeLimit + 1.0f, 0.25f);
        ASSERT_TRUE(frame->Idle()) << locale << " " << step << ": the game did not pause";
        LookAt("Pause-over-" + step);
        // The pause screen hangs under the frame's own node, so it is found by path and not as the
        // top dialog.
        Host::Scene::Node* resume = engine.Find(frame->GetNode().Path() + "/PauseDialog/Panel/Resume");
        ASSERT_NE(resume, nullptr);
        TapAt(CentreOf(*resume));
        EXPECT_FALSE(frame->Idle()) << locale << " " << step << ": the resume button is not reached under the step";
        EXPECT_NE(View::FindInScene<Help::HelpView>(engine), nullptr) << locale << " " << step << ": the step is gone";
    }

    // Presses the dialog's own way out when it has one a player would take (its OK or its
    // close button), so that what the game remembers of closing it is remembered.
    void CloseAsPlayer(Host::Scene::Node& dialog)
    {
        // A dialog's own walkthrough (the look dialog's first set-up) holds its OK until read.
        for (int step = 0; step < 10; ++step) {
            // Looked up again for each press, because the walkthrough hides its button after the
            // last step. Ten presses are the upper limit.
            Host::Scene::Node* next = dialog.Find("Walkthrough/Next");
            if (next == nullptr || !next->ActiveInHierarchy()) {
                break;
            }
            TapAt(CentreOf(*next));
        }
        // The names are tried in this order, so a dialog with both an OK and a close button gets
        // its OK pressed. The loop ends right after the tap: the dialog may be gone by then and
        // must not be searched for the next name.
        for (const char* name : {"Ok", "OK", "Close"}) {
            const auto candidates = dialog.GetComponentsInChildren<Host::Controls::Button>();
            auto found = std::find_if(candidates.begin(), candidates.end(),
                [name](const Host::Controls::Button* button) { return button->GetNode().Name() == name; });
            if (found != candidates.end()) {
                TapAt(CentreOf((*found)->GetNode()));
                break;
            }
        }
        // For a dialog without such a button, or one that stayed open after the tap. Only the
        // address is compared, so this works even when the dialog no longer exists.
        if (Dialogs().Controller().TopDialog() == &dialog) {
            Dialogs().Controller().CloseTopDialog();
        }
    }

    void CloseEverything()
    {
        // The frame after each close lets it take effect before the next dialog is dealt with.
        while (Dialogs().Controller().HasActiveDialog()) {
            Dialogs().Controller().CloseTopDialog();
            driver.AdvanceFrames(1);
        }
        // The progress screen and the pause have their own switches and are put away separately
        // from the dialogs above.
        Dialogs().HideProgress();
        if (auto* frame = View::FindInScene<Scene::CommonScene>(engine)) {
            frame->ChangeIdleState(false);
        }
        // A screen may have stopped or slowed the game's clock. At normal speed again, the waits
        // that follow behave as in the first scene.
        engine.Time().SetTimeScale(1.0f);
    }

    // Opens the row of places with the top panel's button, as a player does, and looks at it.
    void LookAtPlaces(const std::string& scene)
    {
        // A scene without the panel, or with the button missing or hidden, is passed over without
        // a failure: there is no row of places to look at.
        auto* panel = View::FindInScene<Scene::PanelScript>(engine);
        Host::Scene::Node* places = panel != nullptr ? FindNamed(panel->GetNode(), "Locations") : nullptr;
        if (places == nullptr || !places->ActiveInHierarchy()) {
            return;
        }
        TapAt(CentreOf(*places));
        driver.AdvanceSeconds(0.6f);
        LookAt(scene + "-places");
        // The same button closes the row again, so that it does not lie over what is looked at
        // next.
        TapAt(CentreOf(*places));
        driver.AdvanceSeconds(0.6f);
    }
    // Searches depth first, starting with the root itself, and returns the first match or null. It
    // serves where only the name is known, while the other lookups here give a path.
    static Host::Scene::Node* FindNamed(Host::Scene::Node& root, const std::string& name)
    {
        if (root.Name() == name) {
            return &root;
        }
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            if (Host::Scene::Node* found = FindNamed(root.Child(i), name)) {
                return found;
            }
        }
        return nullptr;
    }

    void Enter(const std::string& scene)
    {
        // The scene gets two frames to come up. Settle then works off the steps and dialogs that
        // it opens by itself.
        engine.LoadScene(scene);
        driver.AdvanceFrames(2);
        Settle(scene, true);
    }

    // The order of these members matters. The folder is built before the screen, whose options
    // need its path, and the driver and engine are references into the screen. Destruction runs
    // the other way, so the host is gone before its folder.
    const std::string locale = GetParam();
    Testing::TempDir folder;
    std::filesystem::path out;
    Host::Sdl::HeadlessScreen screen;
    Host::HeadlessDriver& driver = screen.Driver();
    Host::Engine& engine = screen.GetEngine();
    std::optional<ScreenLook> look;
    std::vector<std::filesystem::path> shots;
    bool quitAskedOverStep = false;
};

TEST_P(LookAtEveryScreenTest, EveryScreenReadsInItsLanguageAndEveryButtonIsReachable)
{
    Main::Program::StartGame(engine, "Room1");
    driver.AdvanceFrames(1);
    // A new save opens its first steps and dialogs here. They are worked off before the round of
    // scenes begins.
    Settle("Room1", true);

    for (const char* sceneName : {"Room1", "Room2", "Room3", "Bank", "Conference", "Office", "Shop", "Headquarters"}) {
        // Stops the test with the scene's name if the table does not know it, before an attempt to
        // load it.
        ASSERT_TRUE(Scene::SceneTable::FindByScene(sceneName)) << sceneName;
        Enter(sceneName);
        LookAt(sceneName);
        LookAtPlaces(sceneName);
    }

    const auto& openers = DialogOpeners();
    std::string currentScene;
    // The loop follows the layouts that exist and not the openers, so a new dialog template nobody
    // added an opener for is noticed.
    for (const std::string& layout : driver.Resources().ListLayouts()) {
        if (layout.rfind("Dialogs/", 0) != 0) {
            continue;
        }
        auto opener = openers.find(layout);
        if (opener == openers.end()) {
            ADD_FAILURE() << layout << ": no way to open this dialog is known to the look at every screen";
            continue;
        }
        // The name starts empty, so the first dialog enters its scene too. Neighbouring dialogs of
        // the same scene share one visit.
        if (currentScene != opener->second.scene) {
            currentScene = opener->second.scene;
            Enter(currentScene);
        }
        const std::string name = layout.substr(layout.find('/') + 1);
        opener->second.open(engine, Dialogs());
        // The dialog first plays its own show. Settle then presses away steps that came up over
        // it, leaving it open for the picture.
        driver.AdvanceSeconds(opener->second.showSeconds);
        Settle(name, false);
        // The progress screen is there to hold presses back, so its look expects blocked buttons
        // where the others expect reachable ones.
        LookAt(name, name == "Progress" ? ScreenLook::Presses::Blocked : ScreenLook::Presses::Offered);
        CloseEverything();
        // Closing a dialog may set off another step or dialog, which would otherwise end up on the
        // next picture.
        Settle(currentScene, true);
    }

    // The other screens of the games services and the videos, made from the same template, and
    // the toast of a page that no browser opens.
    const std::pair<const char*, std::function<void()>> serviceScreens[] = {
        {"Leaderboard",
            [] {
                Library::Common::Context::ServicesHelper()->ShowLeaderbord(
                    Helpers::GamesServicesIds::Id("LeaderboardPopularity"), [](bool) {});
            }},
        {"RewardedVideo", [] { Library::Common::Context::AdsHelper()->PlayVideo("PC_DIALOG", [] {}); }},
        {"PageNotOpened",
            [this] {
                // With no browser to open the page, the game has to tell the player, which brings
                // up the toast. The switch is not turned back, so this entry belongs at the end of
                // the list.
                driver.Backend().SetUrlsOpen(false);
                View::FindInScene<Scene::CommonScene>(engine)->ShowSocialPage();
            }},
    };
    // The last dialog may have left the game in another scene.
    Enter("Room1");
    for (const auto& [name, open] : serviceScreens) {
        open();
        Settle(name, false);
        LookAt(name);
        CloseEverything();
    }

    std::string checked, unmarked;
    // Only for the printed summary: it shows which steps had a marked control to check and which
    // were just seen.
    for (const auto& step : look->StepsSeen()) {
        (step.marked ? checked : unmarked) += " " + step.step;
    }
    // These findings are gathered over the whole run, so they are asked for after the last screen.
    for (const std::string& fault : look->StepFaults()) {
        ADD_FAILURE() << locale << " tutorial: " << fault;
    }
    std::cout << "[LookAtEveryScreen] " << locale << " tutorial hands checked:" << checked << "\n[LookAtEveryScreen] "
              << locale << " steps shown without a marked control:" << unmarked << "\n";
    const auto sheet = out / ("look-" + locale + ".png");
    EXPECT_TRUE(Testing::ContactSheet::Write(shots, sheet)) << sheet;
}

// The language becomes the end of the test's name, so a report says "en" or "ru" and not 0 or 1.
INSTANTIATE_TEST_SUITE_P(Languages, LookAtEveryScreenTest, ::testing::Values("en", "ru"),
    [](const ::testing::TestParamInfo<const char*>& language) { return std::string(language.param); });

} // namespace
} // namespace Quorvane::Kestravon::App
