#pragma once

#include "Library/Data/IDataContainer.h"
#include "Library/Data/SqliteManager.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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
// when it returns everything queued before it has been written (or kept, see below).
//
// A batch runs in one transaction. The commands of a group (BeginGroup .. EndGroup: the values
// one player action changes, a whole snapshot) reach the queue together and are committed
// together or not at all. A command that fails by itself (a constraint) is logged and dropped
// alone. When the file cannot take the writes (locked by another program, read-only, full, an
// I/O error), nothing is dropped: what was committed is a sequence of whole groups, and the rest
// stays queued, in order, ahead of what comes later, and is tried again with a growing pause
// (WritingStopped tells it; the log says once that writing stopped and once that it came back).
//
// Where the program has no threads (the browser), the writer is a step of the main loop instead:
// RunWriterSteps, called once per loop turn, writes what was queued once per interval, with the
// same pauses while the file takes no writes. One thread runs everything, so the order is the
// order of the queue, as with the thread.
class SqliteDataContainer final : public IDataContainer {
public:
    struct Command {
        std::shared_ptr<const std::string> Sql;
        std::vector<SqlValue> Params;
        // From a process-wide counter starting at 0; identifies a command in the log.
        std::uint64_t Number;
        // The last command of its group (every command outside a group is one by itself).
        bool EndsGroup = true;
    };

    enum class Writer {
        Thread,
        MainLoopStep,
    };
    // The writer thread where the program has threads.
    static const Writer DefaultWriter;

    static constexpr std::chrono::milliseconds DefaultWriterInterval {100};
    // The longest pause between two tries while the file takes no writes.
    static constexpr std::chrono::milliseconds LongestRetryPause {5000};

    // Creates the missing tables of the record kinds (in order) and starts the writer thread,
    // which writes what was queued once per interval. The manager must outlive the container.
    SqliteDataContainer(SqliteManager& sqlManager, std::vector<TableDefinition> dataTypes,
        std::chrono::milliseconds writerInterval = DefaultWriterInterval, Writer writer = DefaultWriter);
    // Drains the queue and stops the writer when OnDestroy was not called.
    ~SqliteDataContainer() override;
    SqliteDataContainer(const SqliteDataContainer&) = delete;
    SqliteDataContainer& operator=(const SqliteDataContainer&) = delete;

    void Clear() override;
    // Executes everything queued so far on the calling thread (an open group waits for its end).
    void OnPause() override;
    // Lets the writer drain the queue and waits for it to end; while the file takes no writes it
    // tries once more and then gives up, saying how many commands were lost. Nothing queued
    // afterwards runs. An open group is queued first.
    void OnDestroy() override;
    // Main thread only; groups nest, the outermost end queues them.
    void BeginGroup() override;
    void EndGroup() override;
    bool WritingStopped() const override;

    std::size_t QueuedCount() const;

    // The writer step of every container whose writer is one (main thread only): writes what is
    // queued when its pause is over.
    static void RunWriterSteps(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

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
    // What a command does to which table (by its statement).
    struct StatementKind {
        std::size_t Table;
        enum { Save, DeleteKey, DeleteAll } Action;
    };

    const TableStatements& StatementsOf(const TableDefinition& table) const;
    void Enqueue(std::shared_ptr<const std::string> sql, std::vector<SqlValue> params);
    void AddToGroup(Command command);
    void PublishGroup();
    void RunWriter();
    void RunWriterStep(std::chrono::steady_clock::time_point now);
    // Takes the whole queue and executes it; what could not be written goes back to the front of
    // the queue. False when something was kept. Caller holds executionMutex_.
    bool ExecuteQueued();
    // Executes the first count commands of the batch in one transaction; the number of commands
    // from the front that are done (committed or dropped alone).
    std::size_t ExecuteBatch(const std::deque<Command>& batch, std::size_t count);
    // The whole batch in one transaction, leaving out each save of a row that a later command of
    // the batch saves again or deletes: the file ends the same, with one write per row instead
    // of one per change. The number of commands done (all, or none when the file takes no
    // transaction); nothing, with nothing written, when a command fails: the batch is then
    // executed command by command.
    std::optional<std::size_t> ExecuteLatestChanges(const std::deque<Command>& batch);
    // Says once that writing stopped; returns kept.
    std::size_t StopWriting(const std::exception& error, std::size_t batchSize, std::size_t kept);

    SqliteManager& sqlManager_;
    const std::vector<TableDefinition> dataTypes_;
    const std::chrono::milliseconds writerInterval_;
    std::unordered_map<std::string, TableStatements> statements_;
    std::unordered_map<const std::string*, StatementKind> statementKinds_;

    mutable std::mutex queueMutex_;
    std::condition_variable wakeWriter_;
    std::deque<Command> commandsQueue_;
    bool destroying_ = false;
    bool ended_ = false;

    // The group being built on the main thread; reaches the queue whole.
    int groupDepth_ = 0;
    std::deque<Command> group_;
    // Where in the group each row saved in it is saved.
    std::map<std::pair<std::size_t, SqlValue>, std::size_t> groupRows_;

    std::atomic<bool> writingStopped_ = false;

    std::mutex executionMutex_;
    std::thread thread_;
    // The writer as a main loop step: registered while it runs, and when it writes next.
    bool stepping_ = false;
    std::chrono::milliseconds stepPause_;
    std::chrono::steady_clock::time_point nextStep_;
};

} // namespace Quorvane::Kestravon::Library::Data
