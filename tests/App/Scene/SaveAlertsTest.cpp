/*
 * Puts the game in front of a save file that is damaged, blocked or locked, and checks what the
 * player is told and what happens to the money. The damaged and blocked files are put in place by
 * the callback handed to RestartGame, while the locked ones are taken during play. Cash is the
 * probe throughout: a new game holds 100, so each test adds its own small amount and reads the sum
 * back, after a restart where the file itself is in question.
 */
#include "App/Scene/SaveAlerts.h"

#include "App/DevContext.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/Help/HelpView.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/SceneFixture.h"

#include "Library/Data/SqliteManager.h"
#include "Support/FileLocker.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Quorvane::Kestravon::App::Scene {
namespace {

namespace fs = std::filesystem;
using PlayerState::PlayerStateContainer;

class SaveAlertsTest : public Testing::SceneFixture {
protected:
    fs::path Save() const { return game.DataFolder() / "kestravon.db"; }
    void RemoveSave() const
    {
        // SQLite keeps its write-ahead log and shared-memory index beside the database under these
        // suffixes. They go with it, so that no stale log stands next to the replacement.
        // fs::remove just returns false for a file that is not there.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(Save().string() + suffix);
        }
    }
    std::string Shown(const char* part) { return game.Driver().TextOf(At(std::string("CommonDialog/Panel/") + part)); }
};

TEST_F(SaveAlertsTest, ADamagedSaveIsKeptAsideAndTheNewGameIsSavedAndExplained)
{
    StartGame();
    PlayerStateContainer::AddCashMoney(4100);
    RestartGame([this] {
        RemoveSave();
        // A run of one repeated byte lacks the header of an SQLite database. The length of 3000 is
        // what identifies this file again under its new name below.
        std::ofstream(Save(), std::ios::binary) << std::string(3000, '\x13');
    });
    Open("Room1");
    EXPECT_EQ(Shown("Header/Title"), "Your save was damaged");
    EXPECT_EQ(Shown("Message"),
        "The saved game could not be read, so a new game has started. The old file is kept as "
        "kestravon.db.broken-20240601-200000.");
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 100);
    EXPECT_EQ(fs::file_size(game.DataFolder() / "kestravon.db.broken-20240601-200000"), 3000u);

    Answer("Neutral");
    PlayerStateContainer::AddCashMoney(5);
    // After the restart both checks depend on the file: the alert must not come back, and 100 + 5
    // = 105 must have been written to the new save.
    RestartGame();
    Open("Room1");
    EXPECT_EQ(OpenDialogs(), 0u) << "told once";
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 105) << "the new game is saved";
}

TEST_F(SaveAlertsTest, ASaveThatCannotBeWrittenStaysOnScreenUntilTryingAgainWorks)
{
    StartGame();
    RestartGame([this] {
        RemoveSave();
        // A directory at the save's path keeps a database file from being opened there. Because it
        // has a child, a plain remove would fail on it, hence the remove_all further down.
        fs::create_directories(Save() / "in the way");
    });
    Open("Room1");
    PlayerStateContainer::AddCashMoney(20);
    EXPECT_EQ(Shown("Header/Title"), "The game cannot be saved");
    EXPECT_NE(Shown("Message").find(game.DataFolder().string()), std::string::npos);

    Answer("Neutral");
    EXPECT_EQ(Shown("Header/Title"), "The game cannot be saved") << "still failing: asked again";
    // Gives a second alert time to stack up on the first while the save still fails.
    game.Driver().AdvanceSeconds(2.0f);
    EXPECT_EQ(OpenDialogs(), 1u) << "one question at a time";

    fs::remove_all(Save());
    // Counted just before the answer, so that the check below sees exactly one scene load caused
    // by it.
    const std::size_t scenes = game.ScenesRequested().size();
    Answer("Neutral");
    game.Driver().AdvanceSeconds(0.5f);
    EXPECT_EQ(game.ScenesRequested().size(), scenes + 1) << "the room is built again on the opened save";
    EXPECT_EQ(OpenDialogs(), 0u);

    RestartGame();
    Open("Room1");
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 120) << "what was played meanwhile went into the new file";
    EXPECT_EQ(OpenDialogs(), 0u);
}

TEST_F(SaveAlertsTest, WritingThatStopsDuringPlayIsShownAndItsReturnToo)
{
    Open("Room1");
    // The lock is taken after the room is open, so the start itself works and the failure falls
    // into play.
    Testing::FileLocker locker(Save());
    PlayerStateContainer::AddCashMoney(7);
    game.AdvanceFrames(1);
    // The writer waits a second for the lock before it gives up.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // No frames run during the sleep, which spends real time for the writer. These seconds run the
    // frames in which the alert can appear.
    game.Driver().AdvanceSeconds(1.1f);
    EXPECT_EQ(Shown("Header/Title"), "The game cannot be saved");

    locker.Release();
    Answer("Neutral");
    EXPECT_EQ(OpenDialogs(), 0u);
    ASSERT_NE(Dialogs().CurrentToast(), nullptr);
    EXPECT_EQ(game.Driver().TextOf(Dialogs().CurrentToast()->Path() + "/Text"), "The game is saved again.");
    RestartGame();
    Open("Room1");
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 107) << "kept and written once the file took writes";
}

// Writing that stops while a tutorial step is on screen: the message is in front of the bubble
// and its button takes a press at its centre; the step comes back afterwards.
TEST_F(SaveAlertsTest, WritingThatStopsUnderATutorialStepIsShownInFrontOfIt)
{
    Open("Room1");
    Help::HelpScene& help = Help::HelpScene::Of(Root());
    // The step's seen mark is cleared first, so that it can be raised by hand in a room that
    // opened without one.
    Help::HelpUtils::SetHelpShown(Help::HelpType::HELP_02_ROOM_BASE_ITEMS, false);
    ASSERT_TRUE(help.ShowHelp(Help::HelpType::HELP_02_ROOM_BASE_ITEMS));
    Testing::FileLocker locker(Save());
    PlayerStateContainer::AddCashMoney(7);
    game.AdvanceFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    game.Driver().AdvanceSeconds(1.1f);
    ASSERT_EQ(Shown("Header/Title"), "The game cannot be saved");
    EXPECT_FALSE(game.Driver().IsVisible("HelpView/Face/Bubble"));

    locker.Release();
    Answer("Neutral");
    EXPECT_EQ(OpenDialogs(), 0u) << "the press went to the tutorial, not to the message";
    ASSERT_NE(help.ShownView(), nullptr);
    EXPECT_EQ(help.ShownView()->GetHelp().Type, Help::HelpType::HELP_02_ROOM_BASE_ITEMS);
    EXPECT_TRUE(game.Driver().IsVisible("HelpView/Face/Bubble"));
}

} // namespace
} // namespace Quorvane::Kestravon::App::Scene
