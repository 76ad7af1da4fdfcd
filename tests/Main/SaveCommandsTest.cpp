/*
 * Runs the save export, import and check commands in process through SaveCommands::Run, against
 * real SQLite saves in a temporary folder, and pins their exit codes and messages. The fixture's
 * constructor makes one save with 4200 cash in the played folder, while the fresh folder does not
 * exist until something creates it. A test runs a command, compares what it wrote to out and err,
 * then reopens the save through DevDataHelper to see what reached the disk. Saves are closed again
 * before a command runs, so the two do not hold the database at once.
 */
#include "Main/SaveCommands.h"

#include "App/Data/DevDataHelper.h"
#include "App/Data/SaveBackups.h"
#include "App/Office/Order.h"
#include "Library/Data/SqliteManager.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Quorvane::Kestravon::Main {
namespace {

// GoogleTest builds a new fixture for each test, so the damage one test does to its saves cannot
// reach another.
class SaveCommandsTest : public ::testing::Test {
protected:
    SaveCommandsTest()
    {
        WithSave(Played(), [](App::Data::DevDataHelper& store) { store.SetLong("player_state_cash_money", 4200); });
    }

    std::filesystem::path Played() const { return folder.Path() / "played"; }
    std::filesystem::path Fresh() const { return folder.Path() / "fresh"; }
    std::filesystem::path File(const char* name) const { return folder.Path() / name; }

    // Opens the save of a data folder the way the game does and runs step on it.
    static void WithSave(
        const std::filesystem::path& dataDir, const std::function<void(App::Data::DevDataHelper&)>& step)
    {
        // SQLite creates a missing database file but not a missing folder, so the folder has to
        // come first. One that exists already is left as it is.
        std::filesystem::create_directories(dataDir);
        Library::Data::SqliteManager manager((dataDir / "kestravon.db").string());
        App::Data::DevDataHelper store;
        store.Open(manager);
        step(store);
        // The store is shut down while the manager it was opened on is still alive. The manager
        // itself goes at the end of the function, so the file is free for the command that
        // follows.
        store.OnDestroy();
    }

    int Run(ProgramOptions::Command command, const std::filesystem::path& dataDir,
        const std::filesystem::path& saveFile = {}, bool repair = false)
    {
        ProgramOptions options;
        options.command = command;
        options.dataDir = dataDir;
        options.saveFile = saveFile;
        options.repair = repair;
        // Both streams are emptied first, so after a call they hold the text of that command
        // alone. The exact comparisons with out and err depend on this when a test runs several
        // commands.
        out.str("");
        err.str("");
        return SaveCommands::Run(options, out, err);
    }

    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a command can read it.
    void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }
    std::string Read(const std::filesystem::path& file)
    {
        // A file that cannot be opened gives an empty string here, not an error.
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Testing::TempDir folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SaveCommandsTest, AnExportedSaveImportsIntoAnotherFolder)
{
    ASSERT_EQ(Run(ProgramOptions::Command::SaveExport, Played(), File("save.txt")), SaveCommands::Done) << err.str();
    EXPECT_EQ(out.str(), "kestravon: save exported to " + File("save.txt").string() + "\n");
    ASSERT_EQ(Run(ProgramOptions::Command::SaveImport, Fresh(), File("save.txt")), SaveCommands::Done) << err.str();
    WithSave(
        Fresh(), [](App::Data::DevDataHelper& store) { EXPECT_EQ(store.GetLong("player_state_cash_money"), 4200); });
    // One backup is on offer even though the folder did not exist before the import.
    EXPECT_EQ(App::Data::SaveBackups(Fresh()).Offered().size(), 1u);
}

TEST_F(SaveCommandsTest, ExitCodesSayWhatWentWrong)
{
    ASSERT_EQ(Run(ProgramOptions::Command::SaveExport, Played(), File("save.txt")), SaveCommands::Done);
    const std::string code = Read(File("save.txt"));
    // Half of a real code keeps its valid beginning, so it is reported as cut off and not as
    // something that is no save at all.
    Write(File("cut.txt"), code.substr(0, code.size() / 2));
    // "kestravon-save:" is 15 characters long and the format digit is the 16th, so substr(16)
    // keeps everything after the digit. Only the format number changes, to 3.
    Write(File("newer.txt"), "kestravon-save:3" + code.substr(16));
    // These are the eight bytes that open a PNG file. None of them is zero, so the conversion to
    // std::string keeps them all.
    Write(File("picture.png"), "\x89PNG\r\n\x1a\n");
    struct Case {
        ProgramOptions::Command command;
        std::filesystem::path dataDir;
        std::filesystem::path saveFile;
        int exitCode;
        std::string message;
    };
    // The rows share two folders and run in this order. The export and check rows for the fresh
    // folder expect no save there, so they also depend on the refused import of newer.txt before
    // them having created nothing.
    const Case cases[] = {
        {ProgramOptions::Command::SaveImport, Played(), File("missing.txt"), SaveCommands::CannotReadOrWrite,
            "kestravon: cannot read " + File("missing.txt").string() + "\n"},
        {ProgramOptions::Command::SaveImport, Played(), File("cut.txt"), SaveCommands::Refused,
            "kestravon: cannot import " + File("cut.txt").string()
                + ": the save code is cut off or damaged (characters are missing or changed)\n"},
        {ProgramOptions::Command::SaveImport, Played(), File("picture.png"), SaveCommands::Refused,
            "kestravon: cannot import " + File("picture.png").string() + ": this is not a Kestravon save\n"},
        {ProgramOptions::Command::SaveImport, Fresh(), File("newer.txt"), SaveCommands::NewerVersion,
            "kestravon: cannot import " + File("newer.txt").string()
                + ": this save was made by a newer version of the game (save format 3; this game reads format 1 "
                  "and older)\n"},
        {ProgramOptions::Command::SaveExport, Fresh(), File("out.txt"), SaveCommands::CannotReadOrWrite,
            "kestravon: there is no save in " + Fresh().string() + "\n"},
        {ProgramOptions::Command::SaveExport, Played(), folder.Path() / "no" / "such" / "folder.txt",
            SaveCommands::CannotReadOrWrite,
            "kestravon: cannot write " + (folder.Path() / "no" / "such" / "folder.txt").string() + "\n"},
        {ProgramOptions::Command::SaveCheck, Fresh(), {}, SaveCommands::CannotReadOrWrite,
            "kestravon: there is no save in " + Fresh().string() + "\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.command, c.dataDir, c.saveFile), c.exitCode) << c.message;
        // The whole error text is compared, so a second line or a missing line break fails too.
        EXPECT_EQ(err.str(), c.message);
    }
    // A refused import leaves the folder as it was: no new save, no backup.
    EXPECT_FALSE(std::filesystem::exists(Fresh()));
    // The refused imports of the cut code and the picture were aimed at this save, and its cash
    // must still be 4200.
    WithSave(
        Played(), [](App::Data::DevDataHelper& store) { EXPECT_EQ(store.GetLong("player_state_cash_money"), 4200); });
}

TEST_F(SaveCommandsTest, TheDoctorListsDamageAndRepairsItAfterABackup)
{
    // The undamaged save has to give 0 problems first, so that the two found below can come only
    // from the edits.
    EXPECT_EQ(Run(ProgramOptions::Command::SaveCheck, Played()), SaveCommands::Done);
    EXPECT_NE(out.str().find("SQLite integrity check ok; 0 problem(s)"), std::string::npos) << out.str();
    {
        // Plain SQL goes past the store, which would have written a matching checksum. The cash
        // row keeps the checksum made for 4200 while its value becomes 5. The block closes this
        // connection before the next command opens the file.
        Library::Data::SqliteManager manager((Played() / "kestravon.db").string());
        manager.Execute("UPDATE HashedLong SET Value = 5 WHERE PrefName = 'player_state_cash_money'");
        manager.Execute("INSERT INTO HashedLong VALUES ('player_state_max_food', 10, '')");
    }
    // Without the repair flag the check only reports: the repairing run further down still finds
    // the stored 5.
    EXPECT_EQ(Run(ProgramOptions::Command::SaveCheck, Played()), SaveCommands::Refused);
    // The expected text stops after the second "checksum fails;", which leaves the rest of that
    // line open.
    EXPECT_NE(out.str().find(
                  "2 problem(s)\n  value 'player_state_cash_money': stored 5, checksum fails; the game resets it to 0\n"
                  "  value 'player_state_max_food': stored 10, checksum fails;"),
        std::string::npos)
        << out.str();

    // A repairing run returns Done although it found problems. The plain check after it shows that
    // they are gone.
    EXPECT_EQ(Run(ProgramOptions::Command::SaveCheck, Played(), {}, true), SaveCommands::Done) << err.str();
    EXPECT_NE(out.str().find("  repaired: value 'player_state_cash_money': stored 5"), std::string::npos) << out.str();
    EXPECT_EQ(Run(ProgramOptions::Command::SaveCheck, Played()), SaveCommands::Done) << out.str();
    // The repair cannot bring back 4200, as the damaged row no longer holds it, so the cash
    // becomes 0 as the finding announced.
    WithSave(Played(), [](App::Data::DevDataHelper& store) { EXPECT_EQ(store.GetLong("player_state_cash_money"), 0); });
    // The backup holds the damaged save as it was, so it is kept but not offered for restoring.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Played() / "backups"), {}), 1);
    EXPECT_TRUE(App::Data::SaveBackups(Played()).Offered().empty());
}

// An order at work at a workplace, stored as the office stores one.
void StoreOrderAt(App::Data::DevDataHelper& store, std::int64_t workplace)
{
    // No order number is set here. The findings below call the first stored order 1 and the second
    // order 2.
    App::Office::Order order;
    order.SetPriceChecked(300);
    order.SetDurationChecked(36000000000);
    order.SetSoldChecked(0);
    order.StartTime = 638528688000000000;
    order.WorkplaceNumber = workplace;
    store.SaveOrder(order);
}

TEST_F(SaveCommandsTest, TheDoctorListsWhatTheGameNeverMakesAndRepairsOnlyWhatTheGameWould)
{
    using Store = App::Data::DevDataHelper;
    // One kind of damage, the single finding it must cause, and whether a repair changes it or
    // leaves it alone. An empty name means there is no stored number to look at afterwards, as
    // with the text and the orders.
    struct Case {
        std::function<void(Store&)> damage;
        std::string finding;
        bool repaired;
        // The stored value after the repair, when one was changed.
        std::string name;
        std::int64_t after;
    };
    const Case cases[] = {
        {[](Store& store) { store.SetLong("mystery_count", 3); },
            "value 'mystery_count' (stored 3): a name the game does not know and never reads", false, "mystery_count",
            3},
        {[](Store& store) { store.SetString("player_nickname", "Ada"); },
            "text 'player_nickname' (stored \"Ada\"): a name the game does not know and never reads", false, "", 0},
        {[](Store& store) { store.SetLong("workplace_99", 1); },
            "value 'workplace_99' (stored 1): a name the game does not know and never reads", false, "", 0},
        {[](Store& store) {
             // The maximum is stored as well, so the finding has a limit to name: 150 is above
             // 100, and the repair brings it down to 100.
             store.SetLong("player_state_max_food", 100);
             store.SetLong("player_state_food", 150);
         },
            "value 'player_state_food' is 150, above its maximum 'player_state_max_food' 100", true,
            "player_state_food", 100},
        {[](Store& store) { store.SetLong("completed_projects_count", -2); },
            "value 'completed_projects_count' is -2, below 0", true, "completed_projects_count", 0},
        {[](Store& store) { store.SetLong("conf_competition_TalkConf", -1); },
            "value 'conf_competition_TalkConf' is -1, below 0", true, "conf_competition_TalkConf", 0},
        {[](Store& store) { StoreOrderAt(store, 99); }, "Order 1 is at workplace 99, which the office does not have",
            false, "", 0},
        {[](Store& store) { StoreOrderAt(store, 2); }, "Order 1 is at workplace 2, which was never bought", false, "",
            0},
        {[](Store& store) {
             // Marking the workplace as bought keeps the "never bought" finding away. The first
             // order is then in place and only the second one is reported.
             store.SetLong("workplace_1", 1);
             StoreOrderAt(store, 1);
             StoreOrderAt(store, 1);
         },
            "Order 2 is at workplace 1, which already works on order 1", false, "", 0},
    };
    for (const auto& c : cases) {
        // The index comes from the element's address, which works because c is a reference into
        // the array. Each row gets its own folder, so damage does not add up and the count stays
        // at 1.
        const auto dataDir = folder.Path() / ("case-" + std::to_string(&c - cases));
        WithSave(dataDir, c.damage);
        EXPECT_EQ(Run(ProgramOptions::Command::SaveCheck, dataDir), SaveCommands::Refused) << c.finding;
        EXPECT_NE(out.str().find("; 1 problem(s)\n  " + c.finding + "\n"), std::string::npos) << out.str();

        // Done means that the repairing run went through, not that the save is now without
        // findings: rows that are left alone return it too.
        EXPECT_EQ(Run(ProgramOptions::Command::SaveCheck, dataDir, {}, true), SaveCommands::Done) << err.str();
        EXPECT_NE(out.str().find((c.repaired ? "  repaired: " : "  left alone: ") + c.finding), std::string::npos)
            << out.str();
        if (!c.name.empty()) {
            WithSave(dataDir, [&c](Store& store) { EXPECT_EQ(store.GetLong(c.name), c.after) << c.name; });
        }
        // A finding that was left alone is still there, so a later plain check refuses the save
        // again.
        EXPECT_EQ(
            Run(ProgramOptions::Command::SaveCheck, dataDir), c.repaired ? SaveCommands::Done : SaveCommands::Refused)
            << out.str();
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Main
