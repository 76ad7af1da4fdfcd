/*
 * Presses the room's computer and counts the dialogs that open on the canvas. What a press leads
 * to depends on the game's state: only a click sound without a computer, the coding dialog with a
 * program in work, and otherwise the choice of a program type first.
 */
#include "App/Coding/PcButtonHelper.h"

#include "App/Coding/CodingFixture.h"
#include "App/Coding/PcCoderDialog.h"
#include "App/Coding/ProgramTypeDialog.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Image.h"

namespace Quorvane::Kestravon::App::Coding {
namespace {

class PcButtonHelperTest : public CodingFixture {
protected:
    // Puts a button under the canvas and adds the helper after it, then runs a frame so that the
    // helper is started before the first press.
    PcButtonHelperTest()
    {
        Host::Scene::Node& computer = engine.CreateNode("Computer");
        computer.SetParent(engine.Find("Canvas"));
        computer.AddComponent<Host::Controls::Image>();
        button = &computer.AddComponent<Host::Controls::Button>();
        computer.AddComponent<PcButtonHelper>();
        host.AdvanceFrames(1);
    }
    // Counts direct children of the canvas that match. Destroyed nodes can still be listed there,
    // so they are skipped.
    std::size_t Open(bool (*match)(Host::Scene::Node&))
    {
        std::size_t count = 0;
        Host::Scene::Node& canvas = *engine.Find("Canvas");
        for (std::size_t i = 0; i < canvas.ChildCount(); ++i) {
            count += !canvas.Child(i).IsDestroyed() && match(canvas.Child(i)) ? 1 : 0;
        }
        return count;
    }
    std::size_t CodingDialogs()
    {
        return Open([](Host::Scene::Node& node) { return node.GetComponent<PcCoderDialog>() != nullptr; });
    }
    std::size_t TypeChoices()
    {
        return Open([](Host::Scene::Node& node) { return node.GetComponent<ProgramTypeDialog>() != nullptr; });
    }
    // Sends a pointer down and up, as a finger would, so a button that is not interactable at the
    // moment can refuse the press.
    void Press()
    {
        button->OnPointerDown({});
        button->OnPointerUp({});
    }
    Host::Controls::Button* button = nullptr;
};

TEST_F(PcButtonHelperTest, WithoutAComputerAPressOnlyClicks)
{
    Press();
    host.AdvanceFrames(1);
    EXPECT_EQ(CodingDialogs() + TypeChoices(), 0u);
    EXPECT_EQ(TimesPlayed("ui_click1"), 1);
}

TEST_F(PcButtonHelperTest, TwoPressesWithinTheirPauseOpenOneDialog)
{
    PlacePc();
    // With a program already in work, the press goes straight to the coding dialog.
    ProgrammUtils::CreateNewApp();
    Press();
    // The second press comes 0.1 seconds after the first, while the button still pauses, and must
    // open no second dialog.
    host.Driver().AdvanceSeconds(0.1f);
    Press();
    host.AdvanceFrames(1);
    EXPECT_EQ(CodingDialogs(), 1u);
    host.Driver().AdvanceSeconds(0.2f);
    // Rather more than 0.3 seconds after the first press the button accepts presses again.
    EXPECT_TRUE(button->Interactable());
}

TEST_F(PcButtonHelperTest, WithoutAProgramTheChoiceComesFirstAndThenTheComputer)
{
    PlacePc();
    Press();
    host.AdvanceFrames(1);
    ASSERT_EQ(TypeChoices(), 1u);
    EXPECT_EQ(CodingDialogs(), 0u);
    engine.Find("Canvas/ProgramTypeDialog/Panel/Game")->GetComponent<Host::Controls::Button>()->Click();
    // Gives the choice time to close and the coding dialog to open in its place.
    host.AdvanceFrames(2);
    EXPECT_EQ(TypeChoices(), 0u);
    ASSERT_EQ(CodingDialogs(), 1u);
    EXPECT_EQ(host.Data().GetGames().size(), 1u);

    // Left without a choice, the choice opens nothing more.
    engine.Find("Canvas/PcDialog")->GetComponent<PcCoderDialog>()->Hide();
    Data::Game game = host.Data().GetGames().front();
    // Publishing the game leaves no program in work, so the next press asks for a type again.
    game.Published = 1;
    host.Data().SaveGame(game);
    // Waits out the pause, or the next press could be ignored.
    host.Driver().AdvanceSeconds(0.3f);
    Press();
    host.AdvanceFrames(1);
    engine.Find("Canvas/ProgramTypeDialog/Panel/Close")->GetComponent<Host::Controls::Button>()->Click();
    host.AdvanceFrames(2);
    // Closing the choice without picking must not open the computer.
    EXPECT_EQ(CodingDialogs() + TypeChoices(), 0u);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Coding
