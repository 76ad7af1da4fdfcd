/*
 * Drives the count chooser much as a player would. Open makes it through the scene's dialog
 * container, then taps on its buttons and calls on its view change the count, while the tests read
 * back the texts on screen. What comes out is recorded in two lists: applied takes the rate and
 * count given to the apply handler, changes takes the counts that the view reports. The last test
 * needs no dialog and sets up a view on a bare node.
 */
#include "Library/Dialogs/ChooseCountDialog.h"

#include "Library/Dialogs/DialogFixture.h"
#include "Support/LogCapture.h"

namespace Quorvane::Kestravon::Library::Dialogs {
namespace {

// The shipped chooser, made and shown through the scene's dialog container.
class ChooseCountDialogTest : public DialogFixture {
protected:
    ChooseCountDialog& Open(std::int64_t rate, std::int64_t minCount, std::int64_t maxCount,
        ChooseCountView::ResultValueCalculator calc = nullptr)
    {
        auto& dialog = container->CreateDialog<ChooseCountDialog>("Dialogs/ChooseCount");
        dialog.Setup(rate, minCount, maxCount, std::move(calc)).SetApplyHandler([this](std::int64_t r, std::int64_t c) {
            applied.emplace_back(r, c);
        });
        // Added after Setup, so the starting count is not recorded; the first entry in changes
        // comes from the first press.
        dialog.CountView().OnCountChanged.Add([this](std::int64_t count, std::int64_t) { changes.push_back(count); });
        container->ShowDialog(dialog.GetNode());
        return dialog;
    }
    std::string Shown(const char* part)
    {
        return host.Driver().TextOf(std::string("Canvas/ChooseCount/Panel/") + part);
    }

    std::vector<std::pair<std::int64_t, std::int64_t>> applied;
    std::vector<std::int64_t> changes;
};

TEST_F(ChooseCountDialogTest, SetupStartsAtTheMaximumAndShowsRateCountAndResult)
{
    // Capturing has to start before Open, because the UpdateView line checked at the end is
    // written while the dialog is being opened.
    Testing::LogCapture log;
    Open(12, 1, 50);
    EXPECT_EQ(Shown("Rate"), "Price: 12$");
    EXPECT_EQ(Shown("Count/Text"), "Amount: 50");
    EXPECT_EQ(Shown("Result"), "Total: 600$");
    EXPECT_EQ(Shown("Header/Title"), "How many?");
    EXPECT_EQ(log.Lines().back(), "[CCV] UpdateView : 50; True; True; 600; ");
}

TEST_F(ChooseCountDialogTest, TheButtonsStepWithinTheBounds)
{
    auto& dialog = Open(1, 5, 250);
    // The count starts at 250, so the first More has no room and stays there. Less then takes 100
    // twice, down to 50, where the step is smaller and More adds 10.
    const std::pair<const char*, std::int64_t> presses[] = {{"More", 250}, {"Less", 150}, {"Less", 50}, {"More", 60}};
    for (const auto& [button, expected] : presses) {
        host.Driver().Tap(std::string("Canvas/ChooseCount/Panel/") + button);
        EXPECT_EQ(dialog.CountView().Count(), expected) << button;
    }
    dialog.CountView().SetCount(6);
    host.Driver().Tap("Canvas/ChooseCount/Panel/Less");
    // The press before this one went from 6 to 5. This one is already at the minimum and stays at
    // 5, yet it still reports, which gives the second 5 in changes.
    host.Driver().Tap("Canvas/ChooseCount/Panel/Less");
    EXPECT_EQ(dialog.CountView().Count(), 5) << "a step below the minimum lands on it";
    EXPECT_EQ(changes, (std::vector<std::int64_t> {250, 150, 50, 60, 6, 5, 5}))
        << "every change reports, also one that a bound held";
    EXPECT_EQ(Shown("Count/Text"), "Amount: 5");
}

TEST_F(ChooseCountDialogTest, ACalculatorMakesTheResult)
{
    // The count starts at the maximum of 3, so the calculator gives 10 * 3 - 5 = 25.
    Open(10, 1, 3, [](std::int64_t rate, std::int64_t count) { return rate * count - 5; });
    EXPECT_EQ(Shown("Result"), "Total: 25$");
}

TEST_F(ChooseCountDialogTest, AcceptHandsOverRateAndCountOnceAndHides)
{
    auto& dialog = Open(7, 1, 20);
    host.Driver().Tap("Canvas/ChooseCount/Panel/Less");
    dialog.Accept();
    // The dialog is already hidden, so this call must add no second pair and no second click
    // sound. The pair is {7, 10} because Less took the count from 20 to 10.
    dialog.Accept();
    EXPECT_EQ(applied, (std::vector<std::pair<std::int64_t, std::int64_t>> {{7, 10}}));
    EXPECT_FALSE(container->CheckDialogs());
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ChooseCountDialogTest, CancelAndCloseOnlyHide)
{
    for (const char* button : {"Buttons/Cancel", "Close"}) {
        Open(7, 1, 20);
        host.Driver().Tap(std::string("Canvas/ChooseCount/Panel/") + button);
        EXPECT_FALSE(container->CheckDialogs()) << button;
    }
    EXPECT_TRUE(applied.empty());
}

TEST_F(ChooseCountDialogTest, AViewWithoutItsCountTextIsAClearError)
{
    Host::Scene::Node& bare = engine.CreateNode("Bare", &Canvas());
    bare.SetActive(false);
    auto& view = bare.AddComponent<ChooseCountView>();
    try {
        view.Setup(1, 1, 2, nullptr);
        ADD_FAILURE() << "a view without its texts was set up";
    } catch (const DialogLayoutError& error) {
        // The message gives the component, the path of its node and the field that the layout left
        // empty, which is enough to find the layout at fault.
        EXPECT_STREQ(error.what(), "[ChooseCountView] Canvas/Bare : the layout gives no \"countText\"");
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Dialogs
