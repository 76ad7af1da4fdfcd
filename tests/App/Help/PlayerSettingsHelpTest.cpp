/*
 * Drives the look dialog's tutorial over a small hand-built node tree, from its first frame to the
 * point where the look can be saved. Open creates the dialog, fills the tutorial's fields and runs
 * one frame. The tests then press the next button and read back the shades, the hint's place, the
 * keyboard focus and the confirm button. Whatever the tutorial reads or reports at its start has
 * to be prepared before Open, because it starts inside that call.
 */
#include "App/Help/PlayerSettingsHelp.h"

#include "App/Help/HelpUtils.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/InputField.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Input/PointerRouter.h"
#include "Library/View/LocalizedText.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Help {
namespace {

// The look dialog's parts the tutorial walks through: a shade over each of face, name and save,
// the step's text, its next button, the confirm button and the name input.
class PlayerSettingsHelpTest : public ::testing::Test {
protected:
    // The position is relative to the parent. The size is a default that a caller may overwrite
    // afterwards, as Open does for the dialog.
    Host::Scene::Node& Part(const char* name, Host::Scene::Node& parent, Host::Vector2 at = {})
    {
        Host::Scene::Node& node = engine.CreateNode(name, &parent);
        node.SetAnchoredPosition(at);
        node.SetSizeDelta({200.0f, 80.0f});
        node.AddComponent<Host::Controls::Image>();
        return node;
    }

    // Builds the dialog and runs its first frame, in which the tutorial starts.
    void Open()
    {
        Host::Scene::Node& canvas = engine.CreateNode("Canvas");
        canvas.AddComponent<Host::Controls::Canvas>();
        Host::Scene::Node& dialog = Part("Look", canvas);
        dialog.SetSizeDelta({600.0f, 900.0f});
        confirm = &Part("Ok", dialog, {0.0f, -400.0f}).AddComponent<Host::Controls::Button>();
        Host::Scene::Node& name = Part("Name", dialog, {0.0f, 100.0f});
        input = &name.AddComponent<Host::Controls::InputField>();
        engine.CreateNode("Text", &name).AddComponent<Host::Controls::Text>();
        input->textComponent = name.Find("Text")->GetComponent<Host::Controls::Text>();
        help = &engine.CreateNode("Help", &dialog).AddComponent<PlayerSettingsHelp>();
        // The order is the step order: shade 0 belongs to step 0, and so on. The name shade shares
        // its height of 100 with the name field, the save shade its -400 with the confirm button.
        for (auto [shade, y] : {std::pair {"FaceShade", 300.0f}, {"NameShade", 100.0f}, {"SaveShade", -400.0f}}) {
            help->helpShadow.push_back(&Part(shade, help->GetNode(), {0.0f, y}));
        }
        help->helpText = {"player_view_help_face", "player_view_help_name", "player_view_help_save"};
        // The hint starts to the right of the middle, level with the face shade. The second step's
        // expected place, -150 and 100, is the mirrored x and the name's height.
        Host::Scene::Node& text = Part("Hint", help->GetNode(), {150.0f, 300.0f});
        text.AddComponent<Host::Controls::Text>();
        help->helpTextView = &text.AddComponent<Library::View::LocalizedText>();
        help->nextButton = &Part("Next", help->GetNode(), {0.0f, -200.0f}).AddComponent<Host::Controls::Button>();
        help->confirmButton = confirm;
        help->nameInput = input;
        // The fields above have to be filled before this frame, since the tutorial works on them
        // as soon as it starts.
        game.AdvanceFrames(1);
    }

    // One entry for each shade in step order, true where the part is covered. ActiveSelf reads the
    // shade's own flag, whatever the state of the nodes above it.
    std::vector<bool> Shades() const
    {
        std::vector<bool> shown;
        for (Host::Scene::Node* shade : help->helpShadow) {
            shown.push_back(shade->ActiveSelf());
        }
        return shown;
    }
    Host::Vector2 HintPosition() const { return help->helpTextView->GetNode().LocalPosition(); }

    Testing::GameHost game;
    Host::Engine& engine = game.Engine();
    PlayerSettingsHelp* help = nullptr;
    Host::Controls::Button* confirm = nullptr;
    Host::Controls::InputField* input = nullptr;
};

TEST_F(PlayerSettingsHelpTest, WalksThroughEveryStepAndOnlyThenLetsTheLookBeSaved)
{
    game.AdvanceFrames(1);
    // The recorder must exist before Open, because START_HELP is reported during the frame that
    // Open runs.
    Testing::AnalyticsRecorder analytics;
    Open();
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "START_HELP");
    EXPECT_EQ(help->HelpLength(), 3);
    EXPECT_EQ(help->helpTextView->ShownText(), "Choose a face with the arrows.");
    EXPECT_EQ(Shades(), (std::vector {false, true, true}));
    EXPECT_FALSE(confirm->Interactable());

    help->nextButton->Click();
    EXPECT_EQ(help->HelpCurrent(), 1);
    EXPECT_EQ(Shades(), (std::vector {true, false, true}));
    EXPECT_EQ(engine.Pointer().KeyboardFocus(), input);
    // The text moves to the other side, level with the name.
    EXPECT_FLOAT_EQ(HintPosition().x, -150.0f);
    EXPECT_FLOAT_EQ(HintPosition().y, 100.0f);

    // The second press reaches the last step. The confirm button is uncovered there but still
    // locked: it takes one more press to release it.
    help->nextButton->Click();
    EXPECT_FALSE(confirm->Interactable());
    EXPECT_EQ(Shades(), (std::vector {true, true, false}));

    // The third press runs past the last of the three steps, so the tutorial lifts its shades and
    // switches its own node off.
    help->nextButton->Click();
    EXPECT_TRUE(confirm->Interactable());
    EXPECT_EQ(Shades(), (std::vector {false, false, false}));
    EXPECT_FALSE(help->GetNode().ActiveSelf());
}

TEST_F(PlayerSettingsHelpTest, StaysAwayOnceTheRoomTutorialHasBegun)
{
    game.AdvanceFrames(1);
    // The flag has to be set before Open, as the tutorial decides at its start whether to appear.
    // When it stays away it must also leave the confirm button usable, or the look could not be
    // saved.
    HelpUtils::SetHelpShown(HelpType::HELP_01_ROOM_GREETINGS, true);
    Open();
    EXPECT_FALSE(help->GetNode().ActiveSelf());
    EXPECT_TRUE(confirm->Interactable());
}

} // namespace
} // namespace Quorvane::Kestravon::App::Help
