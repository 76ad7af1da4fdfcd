#include "Player/Moves.h"

#include "Host/HeadlessDriver.h"
#include "Host/Scene/Node.h"
#include "Library/L10n/TextHelper.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Player {
namespace {

// The listening game as the player reads it: the keyboard, the code word under its label and
// the falling columns, one letter a row.
class ListenMoveTest : public ::testing::Test {
protected:
    Choice Decide(const std::vector<std::string>& columns)
    {
        VisibleControl keyboard;
        keyboard.node = &engine.CreateNode("Keyboard", &engine.CreateNode("ConferenceListenDialog"));
        keyboard.path = "Headquarters/ConferenceListenDialog/Panel/Keyboard";
        std::vector<std::string> texts {Library::L10n::TextHelper::GetText("conference_code_word"), "HACKER"};
        texts.insert(texts.end(), columns.begin(), columns.end());
        return Moves::Listen(Screen({keyboard}, texts));
    }

    Host::HeadlessDriver driver;
    Host::Engine& engine = driver.GetEngine();
};

TEST_F(ListenMoveTest, StartsThenTapsOnlyForACodeWordInSight)
{
    EXPECT_EQ(Decide({" \n \n ", " \n \n "}).kind, Choice::Kind::Press) << "the first tap starts the game";
    EXPECT_EQ(Decide({"QW E\nR\nT", "X\nY\nZ"}).kind, Choice::Kind::Wait);
    EXPECT_EQ(Decide({"QWE\nH\nA\nC\nK\nE\nR\nT", "XYZ"}).kind, Choice::Kind::Press);
    EXPECT_EQ(Decide({"R\nE\nK\nC\nA\nH", "XYZ"}).kind, Choice::Kind::Press) << "read either way down";
    // A caught word is coloured: it reads no more, and another tap would count as a mistake.
    EXPECT_EQ(Decide({"<b><color=#00FF00FF>H</color></b>\n<b><color=#00FF00FF>A</color></b>\nCKER", "XYZ"}).kind,
        Choice::Kind::Wait);
}

} // namespace
} // namespace Quorvane::Kestravon::Player
