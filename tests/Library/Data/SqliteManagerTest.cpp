#include "Library/Data/SqliteManager.h"

#include "Library/Data/HashedLong.h"

#include <gtest/gtest.h>

#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Library::Data {
namespace {

class SqliteManagerTest : public ::testing::Test {
protected:
    Testing::TempDir dir;
    // Members are initialised in the order they are declared, so dir has to stay above path, which
    // is built from it.
    std::string path = (dir.Path() / "store.db").string();
};

TEST_F(SqliteManagerTest, IdentifiersAreQuotedWithInnerQuotesDoubled)
{
    EXPECT_EQ(SqliteManager::QuoteIdentifier("Order"), "\"Order\"");
    EXPECT_EQ(SqliteManager::QuoteIdentifier("a\"b"), "\"a\"\"b\"");
}

TEST_F(SqliteManagerTest, TheFileIsConfiguredForAGameSave)
{
    SqliteManager manager(path);
    EXPECT_EQ(manager.QueryText("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(manager.QueryText("PRAGMA synchronous"), "1"); // NORMAL
}

TEST_F(SqliteManagerTest, CreatingAnExistingTableKeepsItsRows)
{
    const TableDefinition& table = HashedLong::Schema().Definition();
    {
        // The inner scope destroys this manager before a second one opens the same file, so the 5
        // read below comes from the file.
        SqliteManager manager(path);
        manager.CreateTable(table);
        const std::vector<SqlValue> row {std::string("cash"), std::int64_t {5}, std::string("h")};
        manager.Execute(R"(INSERT INTO "HashedLong" VALUES (?, ?, ?))", row);
    }
    SqliteManager manager(path);
    manager.CreateTable(table);
    EXPECT_EQ(manager.QueryText(R"(SELECT "Value" FROM "HashedLong" WHERE "PrefName" = 'cash')"), "5");
}

TEST_F(SqliteManagerTest, FailuresThrowWithSqlitesMessageAndLeaveTheManagerUsable)
{
    SqliteManager manager(path);
    try {
        manager.Execute("INSERT INTO missing VALUES (1)");
        FAIL() << "no error";
    } catch (const SqliteError& error) {
        EXPECT_STREQ(error.what(), "prepare: no such table: missing");
    }
    manager.CreateTable(HashedLong::Schema().Definition());
    const std::vector<SqlValue> duplicate {std::string("a"), std::int64_t {1}, std::string()};
    manager.Execute(R"(INSERT INTO "HashedLong" VALUES (?, ?, ?))", duplicate);
    // The second insert of the same row must throw. The count of 1 then shows that the first row
    // stayed and that the manager still answers after two failures.
    EXPECT_THROW(manager.Execute(R"(INSERT INTO "HashedLong" VALUES (?, ?, ?))", duplicate), SqliteError);
    EXPECT_EQ(manager.QueryText(R"(SELECT COUNT(*) FROM "HashedLong")"), "1");
}

TEST_F(SqliteManagerTest, AFileThatCannotBeOpenedIsAClearError)
{
    // SQLite can create a missing file but not a missing folder, so opening fails here even with
    // the default options.
    EXPECT_THROW(SqliteManager((dir.Path() / "no-such-folder" / "store.db").string()), SqliteError);
    SqliteManager::Options readOnly;
    readOnly.access = SqliteManager::Access::ReadOnly;
    EXPECT_THROW(SqliteManager(path, readOnly), SqliteError); // read-only does not create
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Data
