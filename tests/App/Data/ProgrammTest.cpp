/*
 * Checks how an app or game record guards its progress. AppendProgress verifies the stored
 * checksum, adds up to the size derived from the Id and stamps a new checksum; GetCheckedProgress
 * verifies and returns the value. A mismatch resets the progress to 0 and throws
 * DataCorruptedError, while a progress of 0 passes with whatever checksum it has. The checksum
 * covers kind, Id and progress, so it cannot be moved between records that differ in one of them.
 */
#include "App/Data/App.h"
#include "App/Data/Game.h"
#include "App/Data/HashHelper.h"
#include "Library/Data/DataCorruptedError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace Quorvane::Kestravon::App::Data {
namespace {

using Library::Data::DataCorruptedError;

// Builds a record whose checksum fits its progress. Without that, a progress other than 0 would
// throw at the first check.
App AppWithProgress(std::int64_t id, std::int64_t progress)
{
    return App(id, "Notes", progress, HashHelper::GetRecordHash("App", id, progress), 0, 0);
}

TEST(ProgrammTest, SizeGrowsWithTheSquareRootOfTheId)
{
    // The results fit a factor a little above 629.2 times the root, with the fraction dropped: for
    // Id 2 about 889.8 becomes 889. An Id of 0 or below has size 0.
    const struct {
        std::int64_t id;
        std::int64_t size;
    } cases[] = {
        {1, 629}, {2, 889}, {10, 1989}, {100, 6292}, {0, 0}, {-1, 0}, // not yet numbered
    };
    for (const auto& row : cases) {
        EXPECT_EQ(App(row.id, "", 0, "", 0, 0).GetSize(), row.size) << "id " << row.id;
    }
}

TEST(ProgrammTest, AppendProgressStopsAtTheSizeAndStampsTheProgress)
{
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // Id 1 has size 629, so 600 + 100 is cut to 629 and 600 + 29 reaches it exactly. In the last
    // row 628 + max would overflow if it were summed before being limited.
    const struct {
        std::int64_t from;
        std::int64_t add;
        std::int64_t expected;
    } cases[] = {
        {600, 100, 629}, {0, 13, 13}, {600, 29, 629}, {628, max, 629}, // no overflow on the way
    };
    for (const auto& row : cases) {
        App app = AppWithProgress(1, row.from);
        EXPECT_EQ(app.AppendProgress(row.add), row.expected) << row.from << " + " << row.add;
        EXPECT_EQ(app.Progress, row.expected);
        EXPECT_EQ(app.ProgressHash, HashHelper::GetRecordHash("App", 1, row.expected));
        EXPECT_EQ(app.GetCheckedProgress(), row.expected);
    }
}

TEST(ProgrammTest, ChecksumNamesTheKind)
{
    Game game(1, "Quest", 0, "", "", 0);
    game.AppendProgress(629);
    EXPECT_EQ(game.ProgressHash, "c4a4f99bc70354e69f7b1b6ec0acc053"); // Game_1_629
    // The app has the same Id and progress as the game, but its checksum is taken over App_1_629,
    // so the game's checksum fails.
    App app(1, "Notes", 629, game.ProgressHash, 0, 0);
    EXPECT_THROW(app.GetCheckedProgress(), DataCorruptedError);
}

TEST(ProgrammTest, ZeroProgressIsNeverChecked)
{
    App app(1, "Notes", 0, "not a checksum", 0, 0);
    EXPECT_EQ(app.GetCheckedProgress(), 0);
    // Appending to 0 works despite the bad checksum, so a record that was reset can be used again.
    EXPECT_EQ(app.AppendProgress(5), 5);
}

TEST(ProgrammTest, CorruptedProgressResetsInMemoryAndThrows)
{
    for (const bool appending : {false, true}) {
        App app = AppWithProgress(3, 1200);
        // The checksum still belongs to 1200, so both ways of reaching the value must throw. When
        // appending, the 10 is dropped and the progress ends at 0, not 10.
        app.Progress = 1500;
        try {
            appending ? app.AppendProgress(10) : app.GetCheckedProgress();
            ADD_FAILURE() << "no error";
        } catch (const DataCorruptedError& error) {
            EXPECT_STREQ(error.what(), "Progress value corrupted!");
        }
        EXPECT_EQ(app.Progress, 0);
        EXPECT_EQ(app.GetCheckedProgress(), 0);
    }
}

// The progress is digested once while it stays as it was renewed or found; a change to the
// progress, its checksum or the Id made past the record, also in a copy, is still caught.
TEST(ProgrammTest, AProgressAlreadyCheckedIsCaughtOnceChangedPastTheRecord)
{
    // Each change leaves the other two parts as they were. The checksum row uses a well-formed
    // one, made for progress 999, so it fails for its content and not its shape.
    const struct {
        const char* name;
        void (*change)(App& app);
    } cases[] = {
        {"progress", [](App& app) { app.Progress += 1; }},
        {"checksum", [](App& app) { app.ProgressHash = HashHelper::GetRecordHash("App", 3, 999); }},
        {"id", [](App& app) { app.Id = 4; }},
    };
    for (const auto& row : cases) {
        for (const bool renewed : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (renewed ? " after appending" : " after a check"));
            App app = AppWithProgress(3, 100);
            if (renewed) {
                app.AppendProgress(50);
            }
            const std::int64_t progress = app.GetCheckedProgress();
            // The second call meets a progress that was already verified; the copy below then
            // starts from that same state.
            EXPECT_EQ(app.GetCheckedProgress(), progress);
            App copy = app;
            EXPECT_EQ(copy.GetCheckedProgress(), progress);
            row.change(copy);
            EXPECT_THROW(copy.GetCheckedProgress(), DataCorruptedError);
            // The copy was changed first, so this also shows that the original is caught on its
            // own, here through AppendProgress.
            row.change(app);
            EXPECT_THROW(app.AppendProgress(1), DataCorruptedError);
        }
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Data
