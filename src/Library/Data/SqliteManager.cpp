/*
 * Wraps a SQLite connection so that callers hand over SQL text and values and get exceptions
 * instead of result codes. Execute, SelectAll and QueryText share one path: Prepared finds or
 * compiles the statement, a ResetOnExit guard is set on it, the statement is stepped, and Fail
 * throws on an unexpected code. Compiled statements stay in a map keyed by their exact text and
 * belong to the connection, so they must be finalized before it is closed.
 */
#include "Library/Data/SqliteManager.h"

#include <sqlite3.h>

#include <variant>

namespace Quorvane::Kestravon::Library::Data {

namespace {

// A row of a SELECT in progress, read column by column.
class StatementRow final : public RecordRow {
public:
    explicit StatementRow(sqlite3_stmt* statement)
        : statement_(statement)
    {
    }

    std::int64_t Integer(std::size_t column) const override
    {
        return sqlite3_column_int64(statement_, static_cast<int>(column));
    }

    std::string_view Text(std::size_t column) const override
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, static_cast<int>(column)));
        if (text == nullptr) {
            // A NULL column reads as an empty view. Otherwise the view points into SQLite's memory
            // and lasts only until the statement is stepped or reset, so a visitor must copy text
            // it wants to keep.
            return {};
        }
        return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, static_cast<int>(column)))};
    }

private:
    sqlite3_stmt* statement_;
};

const char* DeclaredType(ColumnKind kind)
{
    return kind == ColumnKind::Integer ? "INTEGER" : "TEXT";
}

// Resets the statement when leaving, whatever happened, so that it can be reused and holds no
// read lock.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit()
    {
        sqlite3_reset(statement);
        // A reset alone keeps the bindings, which would still point at the caller's strings after
        // Execute returns.
        sqlite3_clear_bindings(statement);
    }
};

} // namespace

void SqliteManager::StatementDeleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

SqliteManager::SqliteManager(const std::string& path)
    : SqliteManager(path, Options {})
{
}

SqliteManager::SqliteManager(const std::string& path, const Options& options)
    : path_(path)
{
    // NOMUTEX turns off SQLite's own locking of the connection, so callers must serialise their
    // calls.
    const int flags
        = (options.access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
        | SQLITE_OPEN_NOMUTEX;
    const int opened = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (opened != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed,
        // so the text is copied first.
        const std::string message
            = "open " + path + ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(opened));
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(message, opened);
    }
    // Errors now carry the detailed code; its low 8 bits are the primary one, as in 1555 & 255 =
    // 19 (a constraint).
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, options.busyTimeoutMs);
    try {
        if (options.access == Access::ReadWrite) {
            // The journal mode answers with the mode in force; "memory" for an in-memory file.
            QueryText("PRAGMA journal_mode = " + QuoteIdentifier(options.journalMode));
            Execute("PRAGMA synchronous = " + QuoteIdentifier(options.synchronous));
        }
    } catch (...) {
        // The destructor does not run when a constructor throws, so the same cleanup is done here,
        // statements first.
        statements_.clear();
        sqlite3_close(db_);
        throw;
    }
}

SqliteManager::~SqliteManager()
{
    // sqlite3_close refuses to close a connection that still has unfinalized statements.
    statements_.clear();
    sqlite3_close(db_);
}

std::string SqliteManager::QuoteIdentifier(std::string_view name)
{
    std::string quoted = "\"";
    for (const char c : name) {
        // A quote inside the name is doubled: a"b becomes "a""b".
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

void SqliteManager::CreateTable(const TableDefinition& table)
{
    std::string sql = "CREATE TABLE IF NOT EXISTS " + QuoteIdentifier(table.Name) + " (";
    for (std::size_t i = 0; i < table.Columns.size(); ++i) {
        const ColumnDefinition& column = table.Columns[i];
        if (i > 0) {
            sql += ", ";
        }
        sql += QuoteIdentifier(column.Name);
        sql += ' ';
        sql += DeclaredType(column.Kind);
        // The first column is the key, so the order of the definition matters: Id (integer), Name
        // (text) gives ("Id" INTEGER PRIMARY KEY, "Name" TEXT).
        if (i == 0) {
            sql += " PRIMARY KEY";
        }
    }
    sql += ")";
    Execute(sql);
}

void SqliteManager::Execute(std::string_view sql, std::span<const SqlValue> params)
{
    sqlite3_stmt* statement = Prepared(sql);
    ResetOnExit reset {statement};
    int index = 1;
    for (const SqlValue& param : params) {
        int bound = SQLITE_OK;
        if (const auto* integer = std::get_if<std::int64_t>(&param)) {
            bound = sqlite3_bind_int64(statement, index, *integer);
        } else {
            const std::string& text = std::get<std::string>(param);
            // SQLITE_STATIC makes SQLite use the text without copying it; params outlives the
            // guard that clears the bindings.
            bound = sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        if (bound != SQLITE_OK) {
            Fail("bind", bound);
        }
        ++index;
    }
    int stepped = sqlite3_step(statement);
    // Rows are discarded, but stepping on to the end lets the statement finish.
    while (stepped == SQLITE_ROW) {
        stepped = sqlite3_step(statement);
    }
    if (stepped != SQLITE_DONE) {
        Fail("execute", stepped);
    }
}

void SqliteManager::SelectAll(const TableDefinition& table, const std::function<void(const RecordRow& row)>& visit)
{
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < table.Columns.size(); ++i) {
        if (i > 0) {
            sql += ", ";
        }
        sql += QuoteIdentifier(table.Columns[i].Name);
    }
    sql += " FROM " + QuoteIdentifier(table.Name);
    sqlite3_stmt* statement = Prepared(sql);
    ResetOnExit reset {statement};
    // One object serves all rows, since it reads whichever row the statement is on.
    const StatementRow row(statement);
    int stepped = sqlite3_step(statement);
    for (; stepped == SQLITE_ROW; stepped = sqlite3_step(statement)) {
        visit(row);
    }
    if (stepped != SQLITE_DONE) {
        Fail("select", stepped);
    }
}

std::string SqliteManager::QueryText(std::string_view sql)
{
    sqlite3_stmt* statement = Prepared(sql);
    ResetOnExit reset {statement};
    const int stepped = sqlite3_step(statement);
    if (stepped == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The text is copied before the guard resets the statement, and later rows are not read.
        return text == nullptr ? std::string() : std::string(text);
    }
    if (stepped != SQLITE_DONE) {
        Fail("query", stepped);
    }
    return {};
}

bool SqliteManager::InTransaction() const
{
    // Autocommit is off exactly while a transaction is open.
    return sqlite3_get_autocommit(db_) == 0;
}

sqlite3_stmt* SqliteManager::Prepared(std::string_view sql)
{
    const auto found = statements_.find(sql);
    if (found != statements_.end()) {
        return found->second.get();
    }
    sqlite3_stmt* raw = nullptr;
    const int prepared
        = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    if (prepared != SQLITE_OK) {
        sqlite3_finalize(raw);
        Fail("prepare", prepared);
    }
    Statement statement(raw);
    // The map owns the statement; the returned pointer stays valid when the map grows, because
    // only the owner moves.
    return statements_.emplace(std::string(sql), std::move(statement)).first->second.get();
}

void SqliteManager::Fail(std::string_view doing, int code) const
{
    // The message is built before unwinding resets the statement, so it still describes this
    // failure.
    throw SqliteError(std::string(doing) + ": " + sqlite3_errmsg(db_), code);
}

} // namespace Quorvane::Kestravon::Library::Data
