#pragma once

#include "Library/Data/RecordSchema.h"
#include "Library/Data/SqlValue.h"
#include "Library/Data/SqliteError.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Quorvane::Kestravon::Library::Data {

// Our access to one SQLite database file: opens and configures it, creates a table per record
// kind, executes one statement with bound parameters, reads all rows of a table. Every failure
// throws SqliteError. Statements are prepared once per SQL text and reused.
//
// Not thread-safe: one thread at a time (the data container serialises its writer and the main
// thread).
class SqliteManager {
public:
    enum class Access {
        ReadWrite, // created when missing
        ReadOnly,
    };

    struct Options {
        Access access = Access::ReadWrite;
        // How long a statement waits for a lock held by another process before it fails.
        int busyTimeoutMs = 1000;
        // A game save: the write-ahead log with synchronous NORMAL keeps every committed
        // transaction across a crash of the process and costs one sync per checkpoint.
        std::string journalMode = "WAL";
        std::string synchronous = "NORMAL";
    };

    // Throws SqliteError when the file cannot be opened or configured.
    explicit SqliteManager(const std::string& path);
    SqliteManager(const std::string& path, const Options& options);
    ~SqliteManager();
    SqliteManager(const SqliteManager&) = delete;
    SqliteManager& operator=(const SqliteManager&) = delete;

    const std::string& Path() const { return path_; }

    // Creates the table when it is missing; an existing table and its rows are left alone.
    void CreateTable(const TableDefinition& table);

    // Executes one statement with its parameters bound in order.
    void Execute(std::string_view sql, std::span<const SqlValue> params = {});

    // Calls visit for every row of the table, columns in the definition's order.
    void SelectAll(const TableDefinition& table, const std::function<void(const RecordRow& row)>& visit);

    // True between BEGIN and COMMIT/ROLLBACK. SQLite may roll a transaction back by itself after
    // some errors (a full disk, an I/O error), which this tells.
    bool InTransaction() const;

    // The first column of the first row of a query (for pragmas and checks), or "" with no row.
    std::string QueryText(std::string_view sql);

    // Table and column names as quoted SQL identifiers ("Order" is a keyword).
    static std::string QuoteIdentifier(std::string_view name);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    sqlite3_stmt* Prepared(std::string_view sql);
    [[noreturn]] void Fail(std::string_view doing, int code) const;

    struct SqlHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view sql) const { return std::hash<std::string_view> {}(sql); }
    };

    std::string path_;
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, Statement, SqlHash, std::equal_to<>> statements_;
};

} // namespace Quorvane::Kestravon::Library::Data
