/*
 * Draws the coding screens one after another and checks that each new state changes the picture
 * where it should. Every picture is compared with an earlier one inside the area of a single node,
 * so a screen that opens without drawing its new part fails. The first test plays one program from
 * the choice of its type to the end of its auction, each state building on the one before; the
 * second lays the four computer models out side by side.
 */
#include "App/Coding/AppAuctionDialog.h"
#include "App/Coding/PcCoderDialog.h"
#include "App/Coding/PcCoderScript.h"
#include "App/Help/HelpScene.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/ScreenShots.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Coding {
namespace {

using Testing::ExpectDrawnOver;

// The coding screens drawn with the game's fonts and pictures over a room, one picture per
// state a player meets, each showing what that state adds.
class CodingScreenshotTest : public Testing::ScreenShots {
protected:
    // Builds the room and silences the tutorial before any dialog opens. The first computer is
    // then made active, as coding speed is zero without one.
    CodingScreenshotTest()
    {
        Build("room1");
        // The pictures are of the screens themselves, without the tutorial's bubbles over them.
        engine.CreateNode("HelpScene")
            .AddComponent<Help::HelpScene>()
            .ReplaceShower([](const Help::Help&, const Help::HelpCloseHandler&) { return false; });
        screen.Driver().AdvanceFrames(1);
        PlayerState::Upgrades::UpgradeUtils::SetUpgradeActive(PlayerState::Upgrades::UpgradeType::ROOM1_PC_1, true);
    }

    // Clicks without running a frame; callers advance the clock or take a picture afterwards.
    void Tap(const std::string& path) { At(path).GetComponent<Host::Controls::Button>()->Click(); }
};

TEST_F(CodingScreenshotTest, TheComputerFromTheChoiceToTheAuction)
{
    // The empty room is the baseline for the first two dialogs.
    const auto room = Shoot("room");
    // No follow-up is passed in, so picking App does not lead on to the computer by itself and the
    // test opens the coding dialog on its own below.
    dialogs->ShowProgrammTypeDialog({});
    const auto choice = Shoot("program_type");
    ExpectDrawnOver(choice, room, At("Canvas/ProgramTypeDialog/Panel"), "the choice");
    Tap("Canvas/ProgramTypeDialog/Panel/App");

    PcCoderDialog& coding = dialogs->ShowPcDialog();
    screen.Driver().AdvanceFrames(1);
    auto& name = *At("Canvas/PcDialog/Panel/Name/Input").GetComponent<Host::Controls::InputField>();
    name.SetText("Pocket Ledger");
    // Setting the text is not the end of typing, so the end of the edit is reported by hand, as
    // leaving the field would.
    name.OnEndEdit(name.GetText());
    const auto opened = Shoot("pc_dialog_new");
    ExpectDrawnOver(opened, room, At("Canvas/PcDialog/Panel"), "the coding dialog");
    // A few taps on the real keyboard button are enough to show both progress and written code
    // against the freshly opened dialog.
    for (int tap = 0; tap < 5; ++tap) {
        Tap("Canvas/PcDialog/Panel/Computer/Pc1/KeyboardButton");
    }
    const auto writing = Shoot("pc_dialog_writing");
    ExpectDrawnOver(writing, opened, At("Canvas/PcDialog/Panel/Progress/Bar"), "the progress");
    // Five lines of code in the screen's box.
    ExpectDrawnOver(writing, opened, At("Canvas/PcDialog/Panel/Computer/Pc1/Screen/Code"), "the code written", 0.01);
    Tap("Canvas/PcDialog/Panel/Video");
    // A short wait after the tap lets the auto clickers come into view before the picture.
    screen.Driver().AdvanceSeconds(0.15f);
    const auto tappers = Shoot("pc_dialog_tappers");
    for (const char* tapper : {"AutoClickerLeft", "AutoClickerRight"}) {
        ExpectDrawnOver(tappers, writing, At(std::string("Canvas/PcDialog/Panel/") + tapper), "the tappers");
    }
    // The program is small: a few hundred taps at most finish it.
    for (int tap = 0; tap < 1000 && !At("Canvas/PcDialog/Panel/AppComplete").ActiveSelf(); ++tap) {
        // Calls the dialog directly to write quickly. The loop stops as soon as the finish button
        // is active, and its limit of 1000 keeps a program that never completes from hanging the
        // test.
        coding.OnClicked();
    }
    ASSERT_TRUE(At("Canvas/PcDialog/Panel/AppComplete").ActiveSelf()) << "the program never got complete";
    const auto complete = Shoot("pc_dialog_complete");
    ExpectDrawnOver(complete, tappers, At("Canvas/PcDialog/Panel/AppComplete"), "the finish button");
    Tap("Canvas/PcDialog/Panel/AppComplete");
    const auto sale = Shoot("app_complete");
    ExpectDrawnOver(sale, complete, At("Canvas/AppCompleteDialog/Panel"), "the sale");

    Tap("Canvas/AppCompleteDialog/Panel/Auction");
    screen.Driver().AdvanceFrames(1);
    const auto auction = Shoot("auction");
    ExpectDrawnOver(auction, sale, At("Canvas/AppAuctionDialog/Panel"), "the auction");
    Tap("Canvas/AppAuctionDialog/Panel/Run");
    // Stops well inside the fifteen seconds, so the time bar has visibly shrunk but the auction
    // still runs.
    screen.Driver().AdvanceSeconds(6.3f);
    const auto running = Shoot("auction_running");
    ExpectDrawnOver(running, auction, At("Canvas/AppAuctionDialog/Panel/TimeBar"), "the time running out");
    // 6.3 + 9.0 = 15.3 seconds, just past the end, when the Sell button appears.
    screen.Driver().AdvanceSeconds(9.0f);
    const auto done = Shoot("auction_done");
    ExpectDrawnOver(done, running, At("Canvas/AppAuctionDialog/Panel/Sell"), "the sale at the end");
}

// The four computers side by side, each well into its program.
TEST_F(CodingScreenshotTest, TheFourComputers)
{
    const auto room = Shoot("room");
    // Offsets from the canvas anchor, one per quarter of the screen; the scale below makes the
    // computers small enough to fit.
    const Host::Vector2 places[] = {{-180, 330}, {180, 330}, {-180, -330}, {180, -330}};
    std::vector<Host::Scene::Node*> views;
    for (int model = 0; model < 4; ++model) {
        Host::Scene::Node& view = engine.Layouts().Instantiate("Computers/Pc" + std::to_string(model + 1), canvas);
        view.SetAnchoredPosition(places[model]);
        view.SetLocalScale({0.58f, 0.58f});
        // The amount of code grows with the model, 2500, 4000, 5500 and 7000 characters, so each
        // screen is well filled.
        view.GetComponent<PcCoderScript>()->PrintChars(2500 + 1500 * model);
        views.push_back(&view);
    }
    // One picture holds all four, and each view is then checked within its own area, so a single
    // missing computer is noticed.
    const auto computers = Shoot("pc_views");
    for (const Host::Scene::Node* view : views) {
        ExpectDrawnOver(computers, room, *view, "the computers");
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Coding
