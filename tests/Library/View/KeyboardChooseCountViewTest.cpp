/*
 * Works the on-screen number keyboard of a count dialog by tapping its parts, and checks the
 * count, the texts, the slide and the caret. A tap on the count shows the keyboard; its keys go
 * through a single callback, normally the view, which edits the count and keeps it within the
 * dialog's bounds. The caret depends on both: its place follows the count and its blinking follows
 * the keyboard's visibility. Where a test needs the raw reports, a recorder takes the view's place
 * as callback.
 */
#include "Library/View/KeyboardChooseCountView.h"

#include "Library/Dialogs/ChooseCountDialog.h"
#include "Library/Dialogs/DialogFixture.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

constexpr const char* Root = "Canvas/KeyboardChooseCount/";

// The shipped keyboard chooser, shown through the scene's dialog container.
class KeyboardChooseCountViewTest : public Dialogs::DialogFixture {
protected:
    KeyboardChooseCountViewTest()
    {
        // The dialog is set up with its numbers before it is shown, and the view is read from the
        // finished dialog. Here 5 is the price of one and 1 to 100 are the bounds.
        auto& dialog = container->CreateDialog<Dialogs::ChooseCountDialog>("Dialogs/KeyboardChooseCount");
        dialog.Setup(5, 1, 100, nullptr);
        container->ShowDialog(dialog.GetNode());
        view = dialog.GetNode().GetComponent<KeyboardChooseCountView>();
        keyboard = view->GetKeyboard();
        host.AdvanceFrames(1);
    }
    void Tap(const std::string& part) { host.Driver().Tap(Root + part); }
    bool CaretShown() { return host.Driver().NodeAt(std::string(Root) + "Panel/Count/Caret").ActiveSelf(); }

    KeyboardChooseCountView* view = nullptr;
    Keyboard* keyboard = nullptr;
};

// Records what a keyboard reports.
struct Recorder : Keyboard::ICallback {
    void OnNumberInput(int number) override { events.push_back("digit " + std::to_string(number)); }
    void OnDeleteNumber() override { events.push_back("delete"); }
    void OnVisibilityChanged(bool visible) override { events.push_back(visible ? "shown" : "hidden"); }
    std::vector<std::string> events;
};

TEST_F(KeyboardChooseCountViewTest, TypingAppendsDigitsAndDeletingDropsThemWithinTheBounds)
{
    view->SetCount(3);
    Tap("Panel/Count");
    // The slide-in takes a quarter of a second; after 0.3 s the keys stand where they are tapped.
    host.Driver().AdvanceSeconds(0.3f);
    // Starting at 3, a 5 gives 35 and a 0 gives 350, cut to 100; a 9 gives 1009, cut again.
    // Deleting gives 10, then 1, and the third delete would leave 0, so it is raised to 1. Then 2
    // makes 12.
    const std::pair<const char*, std::int64_t> keys[]
        = {{"Key5", 35}, {"Key0", 100}, {"Key9", 100}, {"Delete", 10}, {"Delete", 1}, {"Delete", 1}, {"Key2", 12}};
    for (const auto& [key, expected] : keys) {
        Tap(std::string("Keyboard/") + key);
        EXPECT_EQ(view->Count(), expected) << key;
    }
    EXPECT_EQ(host.Driver().TextOf(std::string(Root) + "Panel/Count/Text"), "Amount: 12");
    // 12 at a price of 5 each.
    EXPECT_EQ(host.Driver().TextOf(std::string(Root) + "Panel/Result"), "Total: 60$");
}

TEST_F(KeyboardChooseCountViewTest, TheKeyboardStartsHiddenAndSlidesInAndOut)
{
    Host::Scene::Node& node = keyboard->GetNode();
    const Host::Vector2 visiblePosition {0, -40};
    EXPECT_FALSE(keyboard->Visible());
    EXPECT_EQ(node.AnchoredPosition(), (Host::Vector2 {760, -40})) << "hidden at once when created";

    Tap("Panel/Count");
    // Visibility changes at once with the tap, while the node still has to slide.
    EXPECT_TRUE(keyboard->Visible());
    host.Driver().AdvanceSeconds(0.1f);
    EXPECT_GT(node.AnchoredPosition().x, 100.0f) << "760 pixels are 10.1 scene units: a quarter second";
    host.Driver().AdvanceSeconds(0.2f);
    EXPECT_EQ(node.AnchoredPosition(), visiblePosition);

    Tap("Keyboard/Hide");
    EXPECT_FALSE(keyboard->Visible());
    host.Driver().AdvanceSeconds(0.3f);
    EXPECT_EQ(node.AnchoredPosition(), (Host::Vector2 {760, -40}));
}

TEST_F(KeyboardChooseCountViewTest, EachChangeOfVisibilityIsReportedOnce)
{
    Recorder recorder;
    keyboard->SetCallback(&recorder);
    // The keyboard is already hidden, so this first call reports nothing, as do the second Show
    // and the last Hide.
    keyboard->Hide();
    keyboard->Show();
    keyboard->Show();
    keyboard->InputNumber(4);
    keyboard->DeleteNumber();
    keyboard->HideImmediately();
    keyboard->Hide();
    EXPECT_EQ(recorder.events, (std::vector<std::string> {"shown", "digit 4", "delete", "hidden"}));

    // Clearing the callback also lets go of the recorder, which lives only as long as this test
    // body.
    keyboard->SetCallback(nullptr);
    keyboard->Show();
    keyboard->InputNumber(4);
    EXPECT_EQ(recorder.events.size(), 4U) << "without a callback presses are ignored";
}

TEST_F(KeyboardChooseCountViewTest, TheCaretBlinksWhileTheKeyboardIsVisible)
{
    EXPECT_FALSE(CaretShown());
    Tap("Panel/Count");
    EXPECT_TRUE(CaretShown());
    // The caret blinks: off at 0.35 s after the tap and on again at 0.55 s.
    host.Driver().AdvanceSeconds(0.35f);
    EXPECT_FALSE(CaretShown());
    host.Driver().AdvanceSeconds(0.2f);
    EXPECT_TRUE(CaretShown());
    Tap("Keyboard/Hide");
    host.Driver().AdvanceSeconds(1.0f);
    EXPECT_FALSE(CaretShown());

    keyboard->Show();
    EXPECT_TRUE(CaretShown());
    // The keyboard is still visible here, so it is the loss of the keyboard that hides the caret.
    // The view also withdraws as its callback.
    view->SetKeyboard(nullptr);
    host.Driver().AdvanceSeconds(1.0f);
    EXPECT_FALSE(CaretShown()) << "without a keyboard the caret is hidden";
    EXPECT_EQ(keyboard->Callback(), nullptr);
}

TEST_F(KeyboardChooseCountViewTest, TheCaretFollowsTheEndOfTheCount)
{
    Host::Scene::Node& caret = host.Driver().NodeAt(std::string(Root) + "Panel/Count/Caret");
    const float initialY = caret.Position().y;
    view->SetCount(1);
    const float shortEnd = caret.Position().x;
    // No frame runs between the calls: SetCount itself moves the caret to the end of the longer
    // text.
    view->SetCount(100);
    EXPECT_GT(caret.Position().x, shortEnd);
    EXPECT_EQ(caret.Position().y, initialY);
}

TEST_F(KeyboardChooseCountViewTest, AKeyboardWithoutItsKeysIsAClearError)
{
    Host::Scene::Node& bare = engine.CreateNode("Bare", &Canvas());
    bare.SetActive(false);
    auto& broken = bare.AddComponent<Keyboard>();
    // The error is caught by hand because its text is checked too: it must give the node's path
    // and how many keys were found.
    try {
        broken.CheckLayout();
        ADD_FAILURE() << "a keyboard without keys passed";
    } catch (const Dialogs::DialogLayoutError& error) {
        EXPECT_STREQ(error.what(), "[Keyboard] Canvas/Bare : the layout gives 0 \"numberButtons\" instead of 10");
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
