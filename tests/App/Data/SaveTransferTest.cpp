/*
 * Checks moving a save between two games and the backups that protect the one being replaced.
 * Export turns the helper's data into a code; Import checks a code in full, backs up the current
 * save and then replaces it, returning a refusal or nothing on success. Each DevStore has its own
 * database file, and Restart shows what really reached it. The backup tests drive the clock by
 * hand, since the time decides when a daily backup is due and which backups are the newest.
 */
#include "App/Data/SaveTransfer.h"

#include "App/Data/DevStore.h"
#include "App/Data/HashHelper.h"
#include "App/Data/SaveBackups.h"
#include "Host/Clock.h"
#include "Library/Constants.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quorvane::Kestravon::App::Data {
namespace {

// The snapshot without its time, which differs from one snapshot to the next.
std::string Content(DevDataHelper& helper)
{
    const std::string json = helper.GetSerializedData();
    // Cuts at the comma after TimeTicks, so what is left is not valid JSON by itself and serves
    // only for comparison.
    return json.substr(json.find(",\"HashedLongs\""));
}

void FillPlayedGame(DevDataHelper& helper)
{
    helper.SetLong("player_state_cash_money", 4200);
    helper.SetString("LocaleHelper_key", "ru");
    App app("Приложение", 0, 100, 0);
    // An app without a number has size 0, so progress appended before it got one would be cut to
    // 0. It is saved first, then given progress and saved again.
    helper.SaveApp(app);
    app.AppendProgress(50);
    helper.SaveApp(app);
    Office::Order order;
    order.NameKey = "order_name_2";
    // The Checked setters store the value with its checksum. The price 211 and the progress 50 are
    // looked up as text by a later test, so they must change together with it.
    order.SetPriceChecked(211);
    order.SetDurationChecked(72000000000);
    order.SetSoldChecked(0);
    order.WorkplaceNumber = 1;
    helper.SaveOrder(order);
}

std::size_t FilesIn(const std::filesystem::path& folder)
{
    // With an error code the iterator does not throw, so a folder that was never created counts as
    // holding no files.
    std::error_code error;
    std::size_t count = 0;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        ++count;
    }
    return count;
}

class SaveTransferTest : public ::testing::Test {
protected:
    SaveTransferTest()
    {
        FillPlayedGame(source.Helper());
        // Gives the target a different value from the source's 4200, so an import that did nothing
        // cannot pass.
        target.Helper().SetLong("player_state_cash_money", 7);
    }

    Testing::DevStore source;
    Testing::DevStore target;
    Testing::TempDir dataFolder;
    // Built from dataFolder's path, so it must stay declared after that member.
    SaveBackups backups {dataFolder.Path()};
};

TEST_F(SaveTransferTest, AnImportedSaveIsTheExportedOneAndTheReplacedSaveIsBackedUp)
{
    // Taken before the import, because afterwards the old content exists only in the backup.
    const std::string replaced = Content(target.Helper());
    EXPECT_EQ(SaveTransfer::Import(target.Helper(), SaveTransfer::Export(source.Helper()), &backups), std::nullopt);
    EXPECT_EQ(Content(target.Helper()), Content(source.Helper()));
    // Reopening the database proves that the import was written to the file and not just held in
    // memory.
    target.Restart();
    EXPECT_EQ(Content(target.Helper()), Content(source.Helper()));
    EXPECT_EQ(target.Helper().GetLong("player_state_cash_money"), 4200);

    const auto offered = backups.Offered();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered.front().reason, SaveBackups::BeforeImport);
    std::ifstream file(offered.front().file);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string code((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto backedUp = SaveTransfer::Check(code);
    ASSERT_TRUE(std::holds_alternative<SaveTransfer::CheckedSave>(backedUp));
    const auto& snapshot = std::get<SaveTransfer::CheckedSave>(backedUp).snapshot;
    // The backup's snapshot has its own time, so it is cut at the same place as in Content before
    // comparing.
    EXPECT_EQ(snapshot.substr(snapshot.find(",\"HashedLongs\"")), replaced);
}

TEST_F(SaveTransferTest, ABadSaveIsRefusedWithItsReasonAndChangesNothing)
{
    const std::string code = SaveTransfer::Export(source.Helper());
    std::string oneChanged = code;
    // Picks B when the character is already A, so the code always differs from the valid one.
    oneChanged[code.size() / 2] = oneChanged[code.size() / 2] == 'A' ? 'B' : 'A';
    std::string edited = source.Helper().GetSerializedData();
    // Changes the value but not its checksum. Encoding the edited text again gives a valid code,
    // so the refusal must come from checking the values inside.
    edited.replace(edited.find("4200"), 4, "9999");
    std::string newer = code;
    newer.replace(0, 17, "kestravon-save:2:");
    struct Case {
        std::string name;
        std::string code;
        SaveCode::Problem problem;
        std::string message;
    };
    const Case cases[] = {
        {"truncated", code.substr(0, code.size() - 10), SaveCode::Problem::Damaged, "the save code is cut off"},
        {"one character changed", oneChanged, SaveCode::Problem::Damaged, "the save code is cut off"},
        {"not a save", "PRAGMA foreign_keys=OFF;\nBEGIN TRANSACTION;", SaveCode::Problem::NotASave,
            "this is not a Kestravon save"},
        {"a damaged value", SaveCode::Encode(edited), SaveCode::Problem::DamagedValues,
            "the save holds a damaged value: value 'player_state_cash_money': stored 9999, checksum fails; the "
            "game resets it to 0"},
        {"no snapshot inside", SaveCode::Encode("[1,2]"), SaveCode::Problem::Damaged, "the save code holds no game"},
        {"newer", newer, SaveCode::Problem::NewerVersion, "this save was made by a newer version of the game"},
    };
    const std::string before = Content(target.Helper());
    for (const auto& c : cases) {
        const auto refusal = SaveTransfer::Import(target.Helper(), c.code, &backups);
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->problem, c.problem) << c.name;
        // Looks for the message at position 0, so a row may give just the beginning of the
        // expected text.
        EXPECT_EQ(refusal->message.rfind(c.message, 0), 0u) << c.name << ": " << refusal->message;
        EXPECT_EQ(Content(target.Helper()), before) << c.name;
    }
    target.Restart();
    EXPECT_EQ(Content(target.Helper()), before);
    // A refused import leaves no backup either, so bad codes cannot push out useful ones.
    EXPECT_EQ(FilesIn(backups.Folder()), 0u);
}

TEST_F(SaveTransferTest, DamagedRecordsAreFoundToo)
{
    std::string snapshot = source.Helper().GetSerializedData();
    // Both replacements keep the old checksums: 11 characters cover the price member and 13 the
    // progress member.
    snapshot.replace(snapshot.find("\"Price\":211"), 11, "\"Price\":999");
    snapshot.replace(snapshot.find("\"Progress\":50"), 13, "\"Progress\":60");
    const auto checked = SaveTransfer::Check(SaveCode::Encode(snapshot));
    ASSERT_TRUE(std::holds_alternative<SaveCode::Refusal>(checked));
    // The message describes one damaged value and counts the rest. The app is named although the
    // price was altered too, which leaves the order as the 1 more.
    EXPECT_EQ(std::get<SaveCode::Refusal>(checked).message,
        "the save holds a damaged value: App 1 progress: stored 60, checksum fails; the game resets it to 0 (and 1 "
        "more)");
}

class SaveBackupsTest : public ::testing::Test {
protected:
    SaveBackupsTest()
    {
        // The clock reads the member now through this, so Pass takes effect at once. The
        // destructor body restores the real clock before the members are destroyed.
        Host::Clock::Replace([this] { return now; });
    }
    ~SaveBackupsTest() override { Host::Clock::Restore(); }

    void Pass(std::int64_t ticks) { now += ticks; }

    // 2026-12-25 10:00:00 UTC.
    std::int64_t now = Host::Clock::UnixEpochTicks + 1798192800LL * Library::Constants::TicksPerSecond;
    Testing::DevStore store;
    Testing::TempDir dataFolder;
    SaveBackups backups {dataFolder.Path()};
};

TEST_F(SaveBackupsTest, OneADayForAWeekAndTheLastFewOfEachEvent)
{
    // Each round offers two daily backups and takes two for the event, then moves on a day, far
    // more than is kept. The second daily call also returns true, so true does not mean that a new
    // file was written.
    for (int day = 0; day < 10; ++day) {
        EXPECT_TRUE(backups.TakeDailyIfDue(store.Helper()));
        Pass(Library::Constants::TicksPerSecond);
        EXPECT_TRUE(backups.TakeDailyIfDue(store.Helper()));
        for (int i = 0; i < 2; ++i) {
            Pass(Library::Constants::TicksPerSecond);
            EXPECT_TRUE(backups.Take(store.Helper(), SaveBackups::BeforeCloudLoad));
        }
        Pass(Library::Constants::TicksPerDay);
    }
    std::size_t daily = 0;
    std::size_t cloud = 0;
    const auto offered = backups.Offered();
    for (const auto& backup : offered) {
        daily += backup.reason == SaveBackups::Daily ? 1 : 0;
        cloud += backup.reason == SaveBackups::BeforeCloudLoad ? 1 : 0;
    }
    EXPECT_EQ(daily, SaveBackups::DailyKept);
    EXPECT_EQ(cloud, SaveBackups::EventKept);
    ASSERT_FALSE(offered.empty());
    // A round lasts a day and three seconds. The last one starts nine days and 27 seconds after
    // 10:00:00 on 25 December and takes its final backup three seconds later, which gives 10:00:30
    // on 3 January. The newest backup comes first.
    EXPECT_EQ(offered.front().when, "2027-01-03 10:00:30");
    EXPECT_EQ(offered.front().reason, SaveBackups::BeforeCloudLoad);
}

TEST_F(SaveBackupsTest, ABackupThatFailsItsChecksIsNotOffered)
{
    ASSERT_TRUE(backups.Take(store.Helper(), SaveBackups::BeforeReset));
    // Moves the clock so that the second backup is clearly the newer one and comes first in the
    // list.
    Pass(Library::Constants::TicksPerSecond);
    ASSERT_TRUE(backups.Take(store.Helper(), SaveBackups::BeforeRebirth));
    const auto newest = backups.Offered().front().file;
    // Half a code no longer decodes, and the stray file below has the right extension but no save
    // in it. Both are left out, and the older intact backup is still offered.
    std::filesystem::resize_file(newest, std::filesystem::file_size(newest) / 2);
    std::ofstream(backups.Folder() / "notes.ksave") << "not a save";
    const auto offered = backups.Offered();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered.front().reason, SaveBackups::BeforeReset);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Data
