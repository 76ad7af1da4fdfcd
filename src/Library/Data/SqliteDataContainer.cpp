#include "Library/Data/SqliteDataContainer.h"

#include "Host/Log.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace Quorvane::Kestravon::Library::Data {

namespace {

using Host::Log;

std::atomic<std::uint64_t> nextCommandNumber {0};

std::shared_ptr<const std::string> Shared(std::string sql)
{
    return std::make_shared<const std::string>(std::move(sql));
}

std::string ColumnList(const TableDefinition& table)
{
    std::string list;
    for (std::size_t i = 0; i < table.Columns.size(); ++i) {
        if (i > 0) {
            list += ", ";
        }
        list += SqliteManager::QuoteIdentifier(table.Columns[i].Name);
    }
    return list;
}

std::string Placeholders(std::size_t count)
{
    std::string list;
    for (std::size_t i = 0; i < count; ++i) {
        list += i > 0 ? ", ?" : "?";
    }
    return list;
}

void LogCount(const char* what, std::size_t count)
{
    Log::Write("[SqliteDataContainer] " + std::string(what) + " : commands left count = " + std::to_string(count));
}

void LogFailure(const SqliteDataContainer::Command& command, const std::exception& error)
{
    Log::Write("[SqliteDataContainer] ExecuteCommand : error = " + std::string(error.what())
        + "; number = " + std::to_string(command.Number) + "; sql = " + *command.Sql);
}

constexpr std::string_view CommandSavepoint = "SAVEPOINT command";
constexpr std::string_view ReleaseCommand = "RELEASE command";
constexpr std::string_view RollbackToCommand = "ROLLBACK TO command";

} // namespace

SqliteDataContainer::SqliteDataContainer(
    SqliteManager& sqlManager, std::vector<TableDefinition> dataTypes, std::chrono::milliseconds writerInterval)
    : sqlManager_(sqlManager)
    , dataTypes_(std::move(dataTypes))
    , writerInterval_(writerInterval)
{
    for (const TableDefinition& table : dataTypes_) {
        sqlManager_.CreateTable(table);
        const std::string name = SqliteManager::QuoteIdentifier(table.Name);
        const std::string key = SqliteManager::QuoteIdentifier(table.Columns.front().Name);
        statements_[table.Name] = TableStatements {
            Shared("INSERT OR REPLACE INTO " + name + " (" + ColumnList(table) + ") VALUES ("
                + Placeholders(table.Columns.size()) + ")"),
            Shared("DELETE FROM " + name + " WHERE " + key + " = ?"),
            Shared("DELETE FROM " + name),
        };
    }
    thread_ = std::thread([this] { RunWriter(); });
}

SqliteDataContainer::~SqliteDataContainer()
{
    if (thread_.joinable()) {
        OnDestroy();
    }
}

const SqliteDataContainer::TableStatements& SqliteDataContainer::StatementsOf(const TableDefinition& table) const
{
    const auto found = statements_.find(table.Name);
    if (found == statements_.end()) {
        throw std::invalid_argument("[SqliteDataContainer] record kind without a table: " + table.Name);
    }
    return found->second;
}

void SqliteDataContainer::SaveRow(const TableDefinition& table, std::vector<SqlValue> values)
{
    Enqueue(StatementsOf(table).InsertOrReplace, std::move(values));
}

void SqliteDataContainer::DeleteRow(const TableDefinition& table, SqlValue key)
{
    std::vector<SqlValue> params;
    params.push_back(std::move(key));
    Enqueue(StatementsOf(table).DeleteByKey, std::move(params));
}

void SqliteDataContainer::Clear()
{
    std::lock_guard lock(queueMutex_);
    for (const TableDefinition& table : dataTypes_) {
        commandsQueue_.push_back(Command {StatementsOf(table).DeleteAll, {}, nextCommandNumber++});
    }
}

void SqliteDataContainer::Enqueue(std::shared_ptr<const std::string> sql, std::vector<SqlValue> params)
{
    Command command {std::move(sql), std::move(params), nextCommandNumber++};
    std::lock_guard lock(queueMutex_);
    commandsQueue_.push_back(std::move(command));
}

std::size_t SqliteDataContainer::QueuedCount() const
{
    std::lock_guard lock(queueMutex_);
    return commandsQueue_.size();
}

void SqliteDataContainer::ReadRows(const TableDefinition& table, const RowVisitor& visit)
{
    // The connection is shared with the writer, so reading waits for a running batch; what is
    // still queued is written first, so that the rows read include every change made so far.
    std::lock_guard execution(executionMutex_);
    if (!ended_) {
        ExecuteQueued();
    }
    sqlManager_.SelectAll(table, visit);
}

void SqliteDataContainer::OnPause()
{
    LogCount("OnPause start", QueuedCount());
    // Taking the execution lock even with an empty queue waits for a batch the writer is still
    // running, so that everything queued before this call is in the file when it returns.
    if (!ended_) {
        std::lock_guard execution(executionMutex_);
        ExecuteQueued();
    }
    LogCount("OnPause end", QueuedCount());
}

void SqliteDataContainer::OnDestroy()
{
    LogCount("OnDestroy start", QueuedCount());
    if (thread_.joinable()) {
        {
            std::lock_guard lock(queueMutex_);
            destroying_ = true;
        }
        wakeWriter_.notify_one();
        thread_.join();
        ended_ = true;
    }
    LogCount("OnDestroy end", QueuedCount());
}

void SqliteDataContainer::RunWriter()
{
    Log::Write("[SqliteDataContainer] ================= ExecuteCommands init :  =================");
    // The queue is empty when the writer starts, so it waits first; once destroying it no longer
    // waits and drains what is left.
    for (;;) {
        {
            std::unique_lock lock(queueMutex_);
            wakeWriter_.wait_for(lock, writerInterval_, [this] { return destroying_; });
            if (destroying_ && commandsQueue_.empty()) {
                return;
            }
        }
        std::lock_guard execution(executionMutex_);
        ExecuteQueued();
    }
}

void SqliteDataContainer::ExecuteQueued()
{
    std::deque<Command> batch;
    {
        std::lock_guard lock(queueMutex_);
        batch.swap(commandsQueue_);
    }
    if (!batch.empty()) {
        ExecuteBatch(batch);
    }
}

void SqliteDataContainer::ExecuteBatch(std::deque<Command>& batch)
{
    try {
        sqlManager_.Execute("BEGIN IMMEDIATE");
    } catch (const std::exception& error) {
        // The file cannot be written at all now (locked by another process, read-only): every
        // command would fail the same way after waiting for the lock again.
        for (const Command& command : batch) {
            LogFailure(command, error);
        }
        return;
    }

    struct Failure {
        const Command* command;
        std::string message;
    };
    std::vector<Failure> failures;
    bool transactionLost = false;
    for (const Command& command : batch) {
        try {
            sqlManager_.Execute(CommandSavepoint);
            sqlManager_.Execute(*command.Sql, command.Params);
            sqlManager_.Execute(ReleaseCommand);
        } catch (const std::exception& error) {
            if (!sqlManager_.InTransaction()) {
                transactionLost = true;
                break;
            }
            failures.push_back({&command, error.what()});
            try {
                sqlManager_.Execute(RollbackToCommand);
                sqlManager_.Execute(ReleaseCommand);
            } catch (const std::exception&) {
                transactionLost = true;
                break;
            }
        }
    }

    if (!transactionLost) {
        try {
            sqlManager_.Execute("COMMIT");
            for (const Failure& failure : failures) {
                LogFailure(*failure.command, std::runtime_error(failure.message));
            }
            return;
        } catch (const std::exception&) {
        }
    }

    // Nothing of the batch was kept (SQLite rolled the transaction back after a full disk or an
    // I/O error, or the commit failed): run each command by itself so that only the commands
    // that fail on their own are dropped.
    if (sqlManager_.InTransaction()) {
        try {
            sqlManager_.Execute("ROLLBACK");
        } catch (const std::exception& error) {
            Log::Write("[SqliteDataContainer] ExecuteCommands : rollback failed: " + std::string(error.what()));
        }
    }
    for (const Command& command : batch) {
        ExecuteCommand(command);
    }
}

void SqliteDataContainer::ExecuteCommand(const Command& command)
{
    try {
        sqlManager_.Execute(*command.Sql, command.Params);
    } catch (const std::exception& error) {
        LogFailure(command, error);
    }
}

} // namespace Quorvane::Kestravon::Library::Data
