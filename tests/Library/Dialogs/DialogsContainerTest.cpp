/*
 * Runs the scene's dialog container in a test game host: dialogs stacked and closed, button
 * handlers, toasts, the progress overlay, layouts with missing parts, and pop-ups that wait their
 * turn. A test typically shows something through the container, taps or hides it, and then checks
 * the controller's list, the children of the canvas and the recorded callbacks. Hiding and removal
 * are separate steps: a hidden dialog leaves the controller's list at once, but its node goes when
 * the frame ends. That is why checks on the canvas come after a frame has been advanced.
 */
#include "Library/Dialogs/DialogsContainer.h"

#include "Host/Controls/Image.h"
#include "Host/Controls/InputField.h"
#include "Host/Input/PointerRouter.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Dialogs/DialogFixture.h"
#include "Library/Dialogs/ThreeButtonDialog.h"
#include "Library/Dialogs/Toast.h"
#include "Support/LogCapture.h"

#include <algorithm>
#include <array>
#include <map>

namespace Quorvane::Kestravon::Library::Dialogs {
namespace {

using DialogsContainerTest = DialogFixture;

TEST_F(DialogsContainerTest, StackedDialogsCloseInEveryOrder)
{
    // next_permutation returns false after the last order, so the loop has to start from the
    // sorted one to cover all six.
    std::array<int, 3> order {0, 1, 2};
    do {
        std::vector<ThreeButtonDialog*> dialogs;
        std::vector<int> counts;
        auto subscription = container->Controller().CountChangeHandler.Add([&](int count) { counts.push_back(count); });
        for (int i = 0; i < 3; ++i) {
            dialogs.push_back(&container->ShowOneButtonDialog("common_ok", "common_ok", nullptr));
        }
        for (int index : order) {
            dialogs[static_cast<std::size_t>(index)]->OnNeutralClicked();
        }
        // counts lives for one round and the handler holds a reference to it, so the handler must
        // be removed before the round ends. Otherwise the next round's dialogs would write to a
        // vector that is gone.
        container->Controller().CountChangeHandler.Remove(subscription);
        EXPECT_EQ(counts, (std::vector<int> {1, 2, 3, 2, 1, 0}))
            << "closing order " << order[0] << order[1] << order[2];
        EXPECT_FALSE(container->CheckDialogs());
        host.AdvanceFrames(1);
        EXPECT_EQ(Canvas().ChildCount(), 0U) << "hidden dialogs are destroyed";
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(DialogsContainerTest, CloseTopDialogHidesTheMostRecentOne)
{
    auto& first = container->ShowOneButtonDialog("common_ok", "common_ok", nullptr);
    auto& second = container->ShowTwoButtonsDialog("common_ok", "common_ok", nullptr, nullptr);
    container->Controller().CloseTopDialog();
    EXPECT_FALSE(second.Visible());
    EXPECT_TRUE(first.Visible());
    container->Controller().CloseTopDialog();
    EXPECT_FALSE(container->Controller().HasActiveDialog());
    // With nothing open the call throws instead of doing nothing, so a caller that is unsure has
    // to ask HasActiveDialog first.
    EXPECT_THROW(container->Controller().CloseTopDialog(), std::logic_error);
}

TEST_F(DialogsContainerTest, AButtonHidesTheDialogBeforeItsHandlerRuns)
{
    Testing::LogCapture log;
    std::vector<std::string> events;
    // Starts as true, so the check below can pass only if the handler ran and found no open
    // dialog.
    bool dialogsOpenInHandler = true;
    ThreeButtonDialog* next = nullptr;
    auto& dialog = container->ShowOneButtonDialog("common_ok", "common_ok", [&] {
        events.push_back("neutral");
        dialogsOpenInHandler = container->CheckDialogs();
        next = &container->ShowTwoButtonsDialog("common_yes", "common_no", nullptr, nullptr);
    });
    // Added after the button's handler, yet expected first in events: the order comes from the
    // dialog hiding itself before it calls the button's handler, not from the order in which the
    // handlers were added.
    dialog.AddHiddenHandler([&](Host::Scene::Node&) { events.push_back("hidden"); });
    host.Driver().Tap("Canvas/CommonDialog/Panel/Buttons/Neutral");

    EXPECT_EQ(events, (std::vector<std::string> {"hidden", "neutral"}));
    EXPECT_FALSE(dialogsOpenInHandler);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->Visible());
    // The one active dialog is the one opened inside the handler. The first had left the list
    // before that handler ran.
    EXPECT_EQ(container->Controller().ActiveCount(), 1U);
    EXPECT_TRUE(log.HasLineStartingWith("[CommonDialogController] OnNeutralClicked"));
    EXPECT_EQ(Canvas().ChildCount(), 1U) << "the first dialog is gone at the end of the frame";
}

TEST_F(DialogsContainerTest, TheTwoButtonDialogCallsTheHandlerOfTheButtonPressed)
{
    struct Case {
        const char* button;
        std::vector<std::string> expected;
    };
    // A press closes the dialog, so each round opens its own. The list of calls starts empty each
    // time, and comparing all of it also shows that the other button's handler was not called.
    for (const Case& row : {Case {"Positive", {"positive"}}, Case {"Negative", {"negative"}}}) {
        std::vector<std::string> calls;
        container->ShowTwoButtonsDialog(
            "common_yes", "common_no", [&] { calls.push_back("positive"); }, [&] { calls.push_back("negative"); });
        EXPECT_FALSE(host.Driver().IsVisible("Canvas/CommonDialog/Panel/Buttons/Neutral"));
        host.Driver().Tap(std::string("Canvas/CommonDialog/Panel/Buttons/") + row.button);
        EXPECT_EQ(calls, row.expected) << row.button;
        EXPECT_FALSE(container->CheckDialogs());
    }
}

TEST_F(DialogsContainerTest, TitleAndMessageShowTheirKeysTexts)
{
    // The title's text is filled in with Snake, while the message passes nullopt for its arguments
    // and shows the plain text of its key.
    container->ShowTwoButtonsDialog(
        "game_publish_title", L10n::TextArguments {"Snake"}, "common_cancel", std::nullopt, nullptr, nullptr);
    EXPECT_EQ(host.Driver().TextOf("Canvas/CommonDialog/Panel/Header/Title"), "Publish \"Snake\"?");
    EXPECT_EQ(host.Driver().TextOf("Canvas/CommonDialog/Panel/Message"), "Cancel");
    EXPECT_FALSE(host.Driver().IsVisible("Canvas/CommonDialog/Panel/Buttons/Neutral"));
    // A null handler does not take its button away; the two-button form shows it all the same.
    EXPECT_TRUE(host.Driver().IsVisible("Canvas/CommonDialog/Panel/Buttons/Positive"));
}

TEST_F(DialogsContainerTest, HidingTwicePlaysTheClickAndReleasesAssetsOnce)
{
    int hidden = 0;
    auto& dialog = container->ShowOneButtonDialog("common_ok", "common_ok", nullptr);
    dialog.AddHiddenHandler([&](Host::Scene::Node&) { ++hidden; });
    dialog.Hide();
    // The first Hide did all the work. This call and the click after it reach a dialog that is
    // hidden but whose node still exists, as no frame has ended, and neither may move the counters
    // again.
    dialog.Hide();
    dialog.OnNeutralClicked();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(DialogsContainerTest, ADialogWhoseHiddenHandlerFailsIsStillRemoved)
{
    auto& dialog = container->ShowOneButtonDialog("common_ok", "common_ok", nullptr);
    dialog.AddHiddenHandler([](Host::Scene::Node&) { throw std::runtime_error("handler failed"); });
    // The handler's exception passes through Hide to the caller, but the dialog must have left the
    // list all the same, and its node goes with the next frame. A failing handler therefore cannot
    // leave a dialog stuck on the screen.
    EXPECT_THROW(dialog.Hide(), std::runtime_error);
    EXPECT_FALSE(container->CheckDialogs());
    host.AdvanceFrames(1);
    EXPECT_EQ(Canvas().ChildCount(), 0U);
}

TEST_F(DialogsContainerTest, ShowingAShownDialogAgainChangesNothing)
{
    auto& dialog = container->ShowOneButtonDialog("common_ok", "common_ok", nullptr);
    int shown = 0;
    // Added when the dialog is already on screen, so it would count the repeated show alone.
    dialog.AddShownHandler([&](Host::Scene::Node&) { ++shown; });
    container->ShowDialog(dialog.GetNode());
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(container->Controller().ActiveCount(), 1U);
    dialog.Hide();
    // One Hide brings the count to zero, which it would not do if the repeated show had put the
    // dialog in the list twice.
    EXPECT_EQ(container->Controller().ActiveCount(), 0U);
}

TEST_F(DialogsContainerTest, ADialogDestroyedWithoutHidingLeavesTheList)
{
    auto& dialog = container->ShowOneButtonDialog("common_ok", "common_ok", nullptr);
    // Destroying the node goes around Hide, so nothing tells the controller in the usual way. Its
    // list has to be right both straight after the call and once the frame has ended.
    dialog.GetNode().Destroy();
    EXPECT_FALSE(container->CheckDialogs());
    host.AdvanceFrames(1);
    EXPECT_FALSE(container->CheckDialogs());
}

TEST_F(DialogsContainerTest, TwoToastsInQuickSuccessionLeaveOnlyTheSecond)
{
    container->ShowToast("common_ok");
    Host::Scene::Node* first = container->CurrentToast();
    host.Driver().AdvanceSeconds(1.0f);
    container->ShowToast("shop_purchased_title");
    // This has to be read before the frame advances, because the replaced toast's node is removed
    // when the frame ends.
    EXPECT_FALSE(first->ActiveInHierarchy());
    host.AdvanceFrames(1);
    ASSERT_EQ(Canvas().ChildCount(), 1U);
    EXPECT_EQ(host.Driver().TextOf("Canvas/Toast/Text"), "Already bought");

    // The second toast is still there after 2.4 seconds and gone after 2.6. If it had shared the
    // timer of the first, which started a second earlier, it would have left about a second too
    // soon.
    host.Driver().AdvanceSeconds(2.4f);
    EXPECT_NE(container->CurrentToast(), nullptr) << "the second toast keeps its full time";
    host.Driver().AdvanceSeconds(0.2f);
    EXPECT_EQ(container->CurrentToast(), nullptr);
    EXPECT_EQ(Canvas().ChildCount(), 0U);
}

TEST_F(DialogsContainerTest, AToastStaysInFrontOfADialogOpenedWhileItShows)
{
    container->ShowToast("common_ok");
    auto& dialog = container->ShowOneButtonDialog("common_ok", "common_ok", nullptr);
    host.AdvanceFrames(1);
    ASSERT_EQ(Canvas().ChildCount(), 2U);
    // A later sibling lies in front, so the toast has to be the last child although the dialog was
    // made after it.
    EXPECT_EQ(&Canvas().Child(0), &dialog.GetNode());
    EXPECT_EQ(&Canvas().Child(1), container->CurrentToast());
}

TEST_F(DialogsContainerTest, AToastLeavesAlsoWhileTheGameIsPaused)
{
    // With a time scale of zero the scaled game time stands still, so the toast has to measure its
    // stay in unscaled time to leave at all.
    engine.Time().SetTimeScale(0.0f);
    container->ShowToast("common_ok", L10n::TextArguments {});
    host.Driver().AdvanceSeconds(2.6f);
    EXPECT_EQ(container->CurrentToast(), nullptr);
}

TEST_F(DialogsContainerTest, TheProgressOverlayIsShownOnceAndRemoved)
{
    Host::Scene::Node& behind = engine.CreateNode("Behind", &Canvas());
    behind.AddComponent<Host::Controls::Image>();
    int presses = 0;
    behind.AddComponent<Host::Controls::Button>().OnClick.Add([&] { ++presses; });
    container->ShowProgress();
    container->ShowProgress();
    host.AdvanceFrames(1);
    // The two children are Behind and a single overlay, although ShowProgress was called twice.
    EXPECT_EQ(Canvas().ChildCount(), 2U);
    EXPECT_TRUE(container->ProgressShown());
    host.Driver().Tap("Canvas/Behind");
    EXPECT_EQ(presses, 0) << "the overlay takes the press";
    container->HideProgress();
    container->HideProgress();
    host.AdvanceFrames(1);
    EXPECT_EQ(Canvas().ChildCount(), 1U);
    host.Driver().Tap("Canvas/Behind");
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(container->ProgressShown());
}

TEST_F(DialogsContainerTest, ATemplateWithoutARequiredPartIsAClearErrorAndLeavesNothing)
{
    // This second container has the toast's layout set as its common dialog. That layout holds no
    // such dialog, so the first attempt to open one must throw and name the layout.
    Host::Scene::Node& scene = engine.Layouts().InstantiateDocument(
        {{"name", "BrokenDialogs"},
            {"components", {{{"type", "DialogsContainer"}, {"commonDialogLayout", "Dialogs/Toast"}}}}},
        "test", nullptr);
    auto* broken = scene.GetComponent<DialogsContainer>();
    try {
        broken->ShowOneButtonDialog("common_ok", "common_ok", nullptr);
        ADD_FAILURE() << "a template without the dialog was accepted";
    } catch (const DialogLayoutError& error) {
        EXPECT_NE(std::string(error.what()).find("Dialogs/Toast"), std::string::npos) << error.what();
    }

    Host::Scene::Node& bare = engine.CreateNode("Bare", &Canvas());
    // Switched off first, so that the check near the end can tell whether the refused show turned
    // the node on.
    bare.SetActive(false);
    bare.AddComponent<ThreeButtonDialog>();
    try {
        container->ShowDialog(bare);
        ADD_FAILURE() << "a dialog without its texts and buttons was shown";
    } catch (const DialogLayoutError& error) {
        EXPECT_STREQ(error.what(), "[ThreeButtonDialog] Canvas/Bare : the layout gives no \"txtTitle\"");
    }
    // Neither failure may leave a trace: the list is empty and the bare node is still off. Once
    // that node is destroyed the canvas has no children, so no half-made dialog from the first
    // attempt remains either.
    EXPECT_FALSE(container->CheckDialogs());
    EXPECT_FALSE(bare.ActiveSelf());
    bare.Destroy();
    host.AdvanceFrames(1);
    EXPECT_EQ(Canvas().ChildCount(), 0U);
}

// Typing belongs to what is on top: a dialog that opens over a field being edited ends the
// editing, and the keys no longer reach the field beneath.
TEST_F(DialogsContainerTest, ADialogOverAFieldBeingEditedEndsTheEditing)
{
    Host::Scene::Node& node = engine.CreateNode("Name", &Canvas());
    node.AddComponent<Host::Controls::Image>();
    auto& field = node.AddComponent<Host::Controls::InputField>();
    int ended = 0;
    field.OnEndEdit.Add([&ended](const std::string&) { ++ended; });
    node.SetSizeDelta({200.0f, 60.0f});
    host.AdvanceFrames(1);
    host.Driver().Tap("Canvas/Name");
    // The test stops here if the field has no focus, since the later check that nothing has focus
    // would then prove nothing.
    ASSERT_EQ(engine.Pointer().KeyboardFocus(), &field);

    container->ShowOneButtonDialog("common_ok", "common_ok", nullptr);
    host.AdvanceFrames(1);
    EXPECT_EQ(engine.Pointer().KeyboardFocus(), nullptr);
    EXPECT_EQ(ended, 1);
    // The key arrives after the dialog has taken the focus away, so it must not reach the field,
    // whose text stays empty.
    host.Driver().Backend().Queue(Host::Input::TextTyped {"x"});
    host.AdvanceFrames(1);
    EXPECT_EQ(field.GetText(), "");
}

// Pop-ups raised by what happens come in the order of their causes: one raised while the same
// action's confirmation is on screen waits behind it, and several wait in the order asked for.
// Steps: "open X" shows X at once, "turn X" shows X in turn, "frame" ends the frame, "close"
// closes the dialog on top and ends the frame, "drop X" destroys X unseen. After each step the
// dialogs on screen are written bottom to top.
TEST_F(DialogsContainerTest, PopUpsComeInTheOrderOfTheirCauses)
{
    // steps and onScreen run in parallel, with one screen written for each step; an empty string
    // means that no dialog is visible.
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::vector<std::string> onScreen;
    };
    // The frame decides who waits. After "open S", "frame", "turn L" the dialog L appears over S
    // at once, because S belongs to an earlier frame. After "open S", "open P", "turn L" it waits
    // until both are closed. A pop-up also waits, even in a later frame, while an earlier one is
    // still waiting.
    const std::vector<Case> cases {
        {"alone, at once", {"turn L"}, {"L"}},
        {"over a screen opened before, at once", {"open S", "frame", "turn L"}, {"S", "S", "S L"}},
        {"behind the same action's confirmation", {"open P", "turn L", "close", "close"}, {"P", "P", "L", ""}},
        {"two behind one, in the order asked", {"open P", "turn L", "turn H", "frame", "close", "close", "close"},
            {"P", "P", "P", "P", "L", "H", ""}},
        {"a later one waits for an earlier one still waiting",
            {"open P", "turn L", "frame", "turn H", "close", "close"}, {"P", "P", "P", "P", "L", "H"}},
        {"one gone unseen is skipped", {"open P", "turn L", "turn H", "drop L", "close"}, {"P", "P", "P", "P", "H"}},
        {"behind every dialog of the frame", {"open S", "open P", "turn L", "close", "close"},
            {"S", "S P", "S P", "S", "L"}},
    };
    for (const Case& c : cases) {
        // A host for each case keeps the dialogs and the waiting pop-ups of one case out of the
        // next. The fixture's own container takes no part here.
        Testing::GameHost game;
        Host::Engine& gameEngine = game.Engine();
        gameEngine.CreateNode("Canvas").AddComponent<Host::Controls::Canvas>();
        auto& dialogs = gameEngine.CreateNode("SceneDialogs").AddComponent<DialogsContainer>();
        game.AdvanceFrames(1);
        // Keeps a raw pointer to a node that may be destroyed in a later step, together with a
        // weak token that tells whether the node still exists without touching the pointer.
        struct Made {
            Host::Scene::Node* node;
            std::weak_ptr<const void> life;
        };
        std::map<std::string, Made> made;
        const auto make = [&](const std::string& name) -> Host::Scene::Node& {
            // Makes the dialog without showing it, so that the step can choose between ShowDialog
            // and ShowInTurn.
            Host::Scene::Node& node = dialogs.MakeOneButtonDialog("common_ok", {}, "common_ok", {}, nullptr).GetNode();
            made[name] = {&node, node.LifeToken()};
            return node;
        };
        std::vector<std::string> seen;
        for (const std::string& step : c.steps) {
            // A step without a space gives npos, and npos + 1 wraps to 0, so name is then the
            // whole step. The branch for "frame" and "close" does not use it.
            const std::string name = step.substr(step.find(' ') + 1);
            if (step.rfind("open ", 0) == 0) {
                dialogs.ShowDialog(make(name));
            } else if (step.rfind("turn ", 0) == 0) {
                dialogs.ShowInTurn(make(name));
            } else if (step.rfind("drop ", 0) == 0) {
                // The name must come from an earlier step, because looking up an unknown one would
                // add an entry with a null node.
                made[name].node->Destroy();
            } else {
                if (step == "close") {
                    dialogs.Controller().CloseTopDialog();
                }
                game.AdvanceFrames(1);
            }
            std::vector<std::pair<int, std::string>> order;
            for (const auto& [dialogName, dialog] : made) {
                // The order of these tests matters. The token comes first, so that the pointer is
                // not followed once its node is gone; IsDestroyed then leaves out nodes that are
                // marked but stay until the frame ends, and Visible leaves out dialogs still
                // waiting.
                if (!dialog.life.expired() && !dialog.node->IsDestroyed()
                    && dialog.node->GetComponent<Dialog>()->Visible()) {
                    order.emplace_back(dialog.node->SiblingIndex(), dialogName);
                }
            }
            // Pairs compare by their first part, here the sibling index, so sorting puts the names
            // from bottom to top.
            std::sort(order.begin(), order.end());
            std::string shown;
            for (const auto& entry : order) {
                shown += (shown.empty() ? "" : " ") + entry.second;
            }
            seen.push_back(shown);
        }
        EXPECT_EQ(seen, c.onScreen) << c.name;
        // A pop-up dropped unseen must not stay in the queue either, so the count is zero after
        // that case too.
        EXPECT_EQ(dialogs.WaitingCount(), 0U) << c.name;
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Dialogs
