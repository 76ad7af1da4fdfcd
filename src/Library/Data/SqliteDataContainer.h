#pragma once

#include "Library/Data/IDataContainer.h"
#include "Library/Data/SqliteManager.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Quorvane::Kestravon::Library::Data {

// Keeps the records in a SQLite file and writes every change on a background writer thread, so
// that the main thread never waits for the disk during play.
//
// Two locks: the queue lock is held only to append a command or to take the whole queue out;
// the execution lock is held while a taken batch runs. Save, Delete and Clear wait only for the
// queue lock. Commands still run in the order they were queued, because a batch is taken out of
// the queue only by whoever holds the execution lock. OnPause takes the execution lock too, so
// when it returns everything queued before it has been written.
//
// A batch runs in one transaction with a savepoint per command: a failing command is logged and
// dropped alone, the others are kept.
class SqliteDataContainer final : public IDataContainer {
public:
    struct Command {
        std::shared_ptr<const std::string> Sql;
        std::vector<SqlValue> Params;
        // From a process-wide counter starting at 0; identifies a command in the log.
        std::uint64_t Number;
    };

    static constexpr std::chrono::milliseconds DefaultWriterInterval {100};

    // Creates the missing tables of the record kinds (in order) and starts the writer thread,
    // which writes what was queued once per interval. The manager must outlive the container.
    SqliteDataContainer(SqliteManager& sqlManager, std::vector<TableDefinition> dataTypes,
        std::chrono::milliseconds writerInterval = DefaultWriterInterval);
    // Drains the queue and stops the writer when OnDestroy was not called.
    ~SqliteDataContainer() override;
    SqliteDataContainer(const SqliteDataContainer&) = delete;
    SqliteDataContainer& operator=(const SqliteDataContainer&) = delete;

    void Clear() override;
    // Executes everything queued so far on the calling thread.
    void OnPause() override;
    // Lets the writer drain the queue and waits for it to end. Nothing queued afterwards runs.
    void OnDestroy() override;

    std::size_t QueuedCount() const;

protected:
    void SaveRow(const TableDefinition& table, std::vector<SqlValue> values) override;
    void DeleteRow(const TableDefinition& table, SqlValue key) override;
    void ReadRows(const TableDefinition& table, const RowVisitor& visit) override;

private:
    struct TableStatements {
        std::shared_ptr<const std::string> InsertOrReplace;
        std::shared_ptr<const std::string> DeleteByKey;
        std::shared_ptr<const std::string> DeleteAll;
    };

    const TableStatements& StatementsOf(const TableDefinition& table) const;
    void Enqueue(std::shared_ptr<const std::string> sql, std::vector<SqlValue> params);
    void RunWriter();
    // Takes the whole queue and executes it. Caller holds executionMutex_.
    void ExecuteQueued();
    void ExecuteBatch(std::deque<Command>& batch);
    void ExecuteCommand(const Command& command);

    SqliteManager& sqlManager_;
    const std::vector<TableDefinition> dataTypes_;
    const std::chrono::milliseconds writerInterval_;
    std::unordered_map<std::string, TableStatements> statements_;

    mutable std::mutex queueMutex_;
    std::condition_variable wakeWriter_;
    std::deque<Command> commandsQueue_;
    bool destroying_ = false;
    bool ended_ = false;

    std::mutex executionMutex_;
    std::thread thread_;
};

} // namespace Quorvane::Kestravon::Library::Data
