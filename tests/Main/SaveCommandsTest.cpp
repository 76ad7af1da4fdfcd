#include "Main/SaveCommands.h"

#include "App/Data/DevDataHelper.h"
#include "App/Data/SaveBackups.h"
#include "Library/Data/SqliteManager.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Quorvane::Kestravon::Main {
namespace {

class SaveCommandsTest : public ::testing::Test {
protected:
    SaveCommandsTest()
    {
        WithSave(Played(), [](App::Data::DevDataHelper& store) { store.SetLong("cash", 4200); });
    }

    std::filesystem::path Played() const { return folder.Path() / "played"; }
    std::filesystem::path Fresh() const { return folder.Path() / "fresh"; }
    std::filesystem::path File(const char* name) const { return folder.Path() / name; }

    // Opens the save of a data folder the way the game does and runs step on it.
    static void WithSave(
        const std::filesystem::path& dataDir, const std::function<void(App::Data::DevDataHelper&)>& step)
    {
        std::filesystem::create_directories(dataDir);
        Library::Data::SqliteManager manager((dataDir / "kestravon.db").string());
        App::Data::DevDataHelper store;
        store.Open(manager);
        step(store);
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
        out.str("");
        err.str("");
        return SaveCommands::Run(options, out, err);
    }

    void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }
    std::string Read(const std::filesystem::path& file)
    {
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
    WithSave(Fresh(), [](App::Data::DevDataHelper& store) { EXPECT_EQ(store.GetLong("cash"), 4200); });
    EXPECT_EQ(App::Data::SaveBackups(Fresh()).Offered().size(), 1u);
}

TEST_F(SaveCommandsTest, ExitCodesSayWhatWentWrong)
{
    ASSERT_EQ(Run(ProgramOptions::Command::SaveExport, Played(), File("save.txt")), SaveCommands::Done);
    const std::string code = Read(File("save.txt"));
    Write(File("cut.txt"), code.substr(0, code.size() / 2));
    Write(File("newer.txt"), "kestravon-save:3" + code.substr(16));
    Write(File("picture.png"), "\x89PNG\r\n\x1a\n");
    struct Case {
        ProgramOptions::Command command;
        std::filesystem::path dataDir;
        std::filesystem::path saveFile;
        int exitCode;
        std::string message;
    };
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
        EXPECT_EQ(err.str(), c.message);
    }
    // A refused import leaves the folder as it was: no new save, no backup.
    EXPECT_FALSE(std::filesystem::exists(Fresh()));
    WithSave(Played(), [](App::Data::DevDataHelper& store) { EXPECT_EQ(store.GetLong("cash"), 4200); });
}

TEST_F(SaveCommandsTest, TheDoctorListsDamageAndRepairsItAfterABackup)
{
    EXPECT_EQ(Run(ProgramOptions::Command::SaveCheck, Played()), SaveCommands::Done);
    EXPECT_NE(out.str().find("SQLite integrity check ok; 0 problem(s)"), std::string::npos) << out.str();
    {
        Library::Data::SqliteManager manager((Played() / "kestravon.db").string());
        manager.Execute("UPDATE HashedLong SET Value = 5 WHERE PrefName = 'cash'");
        manager.Execute("INSERT INTO HashedLong VALUES ('player_state_max_food', 10, '')");
    }
    EXPECT_EQ(Run(ProgramOptions::Command::SaveCheck, Played()), SaveCommands::Refused);
    EXPECT_NE(out.str().find("2 problem(s)\n  value 'cash': stored 5, checksum fails; the game resets it to 0\n"
                             "  value 'player_state_max_food': stored 10, checksum fails;"),
        std::string::npos)
        << out.str();

    EXPECT_EQ(Run(ProgramOptions::Command::SaveCheck, Played(), {}, true), SaveCommands::Done) << err.str();
    EXPECT_NE(out.str().find("  repaired: value 'cash': stored 5"), std::string::npos) << out.str();
    EXPECT_EQ(Run(ProgramOptions::Command::SaveCheck, Played()), SaveCommands::Done) << out.str();
    WithSave(Played(), [](App::Data::DevDataHelper& store) { EXPECT_EQ(store.GetLong("cash"), 0); });
    // The backup holds the damaged save as it was, so it is kept but not offered for restoring.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Played() / "backups"), {}), 1);
    EXPECT_TRUE(App::Data::SaveBackups(Played()).Offered().empty());
}

} // namespace
} // namespace Quorvane::Kestravon::Main
