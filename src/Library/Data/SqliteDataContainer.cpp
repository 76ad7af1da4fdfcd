/*
 * Queues row changes and writes them to SQLite in batches, from a thread of its own or from steps
 * of the main loop. A change goes through Enqueue into commandsQueue_, or into group_ while a
 * group is open. ExecuteQueued takes the whole queue, tries one transaction with the needed
 * changes, then falls back to command by command; what the file refuses goes back to the front.
 * executionMutex_ guards the connection, queueMutex_ the queue, and where both are held
 * executionMutex_ comes first. Group state has no lock, so saves and groups belong to one thread.
 */
#include "Library/Data/SqliteDataContainer.h"

#include "Host/Log.h"
#include "Library/Data/SqliteError.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <set>
#include <stdexcept>
#include <utility>

namespace Quorvane::Kestravon::Library::Data {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// Emscripten without pthreads cannot start a std::thread, so here the main loop has to call
// RunWriterSteps for queued changes to reach the file by themselves.
const SqliteDataContainer::Writer SqliteDataContainer::DefaultWriter = Writer::MainLoopStep;
#else
const SqliteDataContainer::Writer SqliteDataContainer::DefaultWriter = Writer::Thread;
#endif

namespace {

using Host::Log;

std::atomic<std::uint64_t> nextCommandNumber {0};

// The containers whose writer is a main loop step; touched on the main thread only.
std::vector<SqliteDataContainer*>& SteppedContainers()
{
    static std::vector<SqliteDataContainer*> containers;
    return containers;
}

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

// Two nested levels: grouped spans a whole group so that it can be undone as one, command spans a
// single statement so that a failing one can be undone without its group.
constexpr std::string_view GroupSavepoint = "SAVEPOINT grouped";
constexpr std::string_view ReleaseGroup = "RELEASE grouped";
constexpr std::string_view RollbackToGroup = "ROLLBACK TO grouped";
constexpr std::string_view CommandSavepoint = "SAVEPOINT command";
constexpr std::string_view ReleaseCommand = "RELEASE command";
constexpr std::string_view RollbackToCommand = "ROLLBACK TO command";

} // namespace

// Creates the tables and their statement texts, and starts the writer last, once the maps it reads
// are filled. Each table needs a first column, taken as the key.
SqliteDataContainer::SqliteDataContainer(SqliteManager& sqlManager, std::vector<TableDefinition> dataTypes,
    std::chrono::milliseconds writerInterval, Writer writer)
    : sqlManager_(sqlManager)
    , dataTypes_(std::move(dataTypes))
    , writerInterval_(writerInterval)
    , stepPause_(writerInterval)
{
    for (std::size_t index = 0; index < dataTypes_.size(); ++index) {
        const TableDefinition& table = dataTypes_[index];
        sqlManager_.CreateTable(table);
        const std::string name = SqliteManager::QuoteIdentifier(table.Name);
        const std::string key = SqliteManager::QuoteIdentifier(table.Columns.front().Name);
        const TableStatements& statements = statements_[table.Name] = TableStatements {
            Shared("INSERT OR REPLACE INTO " + name + " (" + ColumnList(table) + ") VALUES ("
                + Placeholders(table.Columns.size()) + ")"),
            Shared("DELETE FROM " + name + " WHERE " + key + " = ?"),
            Shared("DELETE FROM " + name),
        };
        // Kinds are found by the address of the statement text, not by its characters: commands
        // share these very strings through shared_ptr, so telling a save from a delete is one
        // pointer lookup and no parsing.
        statementKinds_[statements.InsertOrReplace.get()] = {index, StatementKind::Save};
        statementKinds_[statements.DeleteByKey.get()] = {index, StatementKind::DeleteKey};
        statementKinds_[statements.DeleteAll.get()] = {index, StatementKind::DeleteAll};
    }
    if (writer == Writer::MainLoopStep) {
        Log::Write("[SqliteDataContainer] ================= ExecuteCommands init :  =================");
        stepping_ = true;
        nextStep_ = std::chrono::steady_clock::now() + stepPause_;
        SteppedContainers().push_back(this);
        return;
    }
    thread_ = std::thread([this] { RunWriter(); });
}

// Destroying a joinable std::thread ends the program, so an owner that did not call OnDestroy gets
// it here; after OnDestroy both conditions are false.
SqliteDataContainer::~SqliteDataContainer()
{
    if (thread_.joinable() || stepping_) {
        OnDestroy();
    }
}

void SqliteDataContainer::RunWriterSteps(std::chrono::steady_clock::time_point now)
{
    // A copy: a write may log, and nothing a step does may change the list under the loop.
    const std::vector<SqliteDataContainer*> containers = SteppedContainers();
    for (SqliteDataContainer* container : containers) {
        container->RunWriterStep(now);
    }
}

void SqliteDataContainer::RunWriterStep(std::chrono::steady_clock::time_point now)
{
    if (now < nextStep_) {
        return;
    }
    std::lock_guard execution(executionMutex_);
    // The same pauses as the thread's: the interval, growing while the file takes no writes.
    stepPause_
        = ExecuteQueued() ? writerInterval_ : std::min(std::max(stepPause_ * 2, writerInterval_), LongestRetryPause);
    nextStep_ = now + stepPause_;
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
    // As one group the tables are emptied together or not at all. Inside a group already open the
    // depth goes from 1 to 2 and back, so the deletions stay part of the outer group.
    BeginGroup();
    for (const TableDefinition& table : dataTypes_) {
        Enqueue(StatementsOf(table).DeleteAll, {});
    }
    EndGroup();
}

// Does not wake the writer: changes gather until its pause is over, which lets repeated saves of a
// row drop out before they are written.
void SqliteDataContainer::Enqueue(std::shared_ptr<const std::string> sql, std::vector<SqlValue> params)
{
    Command command {std::move(sql), std::move(params), nextCommandNumber++};
    if (groupDepth_ > 0) {
        command.EndsGroup = false;
        AddToGroup(std::move(command));
        return;
    }
    std::lock_guard lock(queueMutex_);
    commandsQueue_.push_back(std::move(command));
}

void SqliteDataContainer::AddToGroup(Command command)
{
    // A group is written whole or not at all, so a row saved again within it needs only its last
    // save, in the place of the first: a frame of play saves the same few rows many times.
    const auto kind = statementKinds_.find(command.Sql.get());
    if (kind != statementKinds_.end()) {
        const std::size_t table = kind->second.Table;
        switch (kind->second.Action) {
        case StatementKind::Save: {
            // groupRows_ maps a table and key to the position of the row's save in group_.
            // Positions hold because group_ only grows or is overwritten in place until it is
            // published.
            const auto [row, added] = groupRows_.try_emplace({table, command.Params.front()}, group_.size());
            if (!added) {
                group_[row->second] = std::move(command);
                return;
            }
            break;
        }
        case StatementKind::DeleteKey:
            // Forgets the earlier save, so the next one goes behind the deletion. For save A=1,
            // delete A, save A=2, overwriting position 0 would let the deletion at position 1
            // remove the new row.
            groupRows_.erase({table, command.Params.front()});
            break;
        case StatementKind::DeleteAll:
            for (auto row = groupRows_.begin(); row != groupRows_.end();) {
                row = row->first.first == table ? groupRows_.erase(row) : std::next(row);
            }
            break;
        }
    }
    group_.push_back(std::move(command));
}

void SqliteDataContainer::BeginGroup()
{
    ++groupDepth_;
}

void SqliteDataContainer::EndGroup()
{
    if (groupDepth_ > 0 && --groupDepth_ == 0) {
        PublishGroup();
    }
}

void SqliteDataContainer::PublishGroup()
{
    if (group_.empty()) {
        return;
    }
    group_.back().EndsGroup = true;
    groupRows_.clear();
    // The group enters the queue under a single lock, so the writer cannot take half of it into a
    // batch; the swap spares moving each command when the queue is empty.
    std::lock_guard lock(queueMutex_);
    if (commandsQueue_.empty()) {
        commandsQueue_.swap(group_);
    } else {
        std::move(group_.begin(), group_.end(), std::back_inserter(commandsQueue_));
    }
    group_.clear();
}

bool SqliteDataContainer::WritingStopped() const
{
    return writingStopped_;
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
    // A group still open is closed here whatever its depth, so its changes take part in the last
    // drain.
    groupDepth_ = 0;
    PublishGroup();
    LogCount("OnDestroy start", QueuedCount());
    if (stepping_) {
        auto& containers = SteppedContainers();
        containers.erase(std::remove(containers.begin(), containers.end(), this), containers.end());
        stepping_ = false;
        // The thread's last drain: what the file takes now is written, the rest is lost.
        std::lock_guard execution(executionMutex_);
        ExecuteQueued();
        ended_ = true;
    }
    if (thread_.joinable()) {
        {
            // Set under the mutex the writer waits with: otherwise the change could fall between
            // its test of destroying_ and its sleep, and the notification would be missed until
            // the pause ran out.
            std::lock_guard lock(queueMutex_);
            destroying_ = true;
        }
        wakeWriter_.notify_one();
        thread_.join();
        ended_ = true;
    }
    const std::size_t lost = QueuedCount();
    if (lost > 0) {
        Log::Write("[SqliteDataContainer] OnDestroy : the file took no writes, " + std::to_string(lost)
            + " commands are lost");
    }
    LogCount("OnDestroy end", lost);
}

void SqliteDataContainer::RunWriter()
{
    Log::Write("[SqliteDataContainer] ================= ExecuteCommands init :  =================");
    // The queue is empty when the writer starts, so it waits first; once destroying it no longer
    // waits and drains what is left, trying a file that takes no writes once more.
    std::chrono::milliseconds pause = writerInterval_;
    for (;;) {
        {
            std::unique_lock lock(queueMutex_);
            wakeWriter_.wait_for(lock, pause, [this] { return destroying_; });
            if (destroying_ && commandsQueue_.empty()) {
                return;
            }
        }
        std::lock_guard execution(executionMutex_);
        if (ExecuteQueued()) {
            pause = writerInterval_;
            continue;
        }
        std::lock_guard lock(queueMutex_);
        if (destroying_) {
            return; // tried once more at the end
        }
        // Doubles the wait after each failure: from an interval of 100 ms to 200, 400, 800 ms and
        // so on, never beyond LongestRetryPause. A successful write sets it back to the interval.
        pause = std::min(std::max(pause * 2, writerInterval_), LongestRetryPause);
    }
}

// Writes what is queued at this moment and returns false when some of it had to go back. Call it
// with executionMutex_ held, since it uses the connection and two batches at once could write out
// of order.
bool SqliteDataContainer::ExecuteQueued()
{
    std::deque<Command> batch;
    {
        std::lock_guard lock(queueMutex_);
        batch.swap(commandsQueue_);
    }
    if (batch.empty()) {
        return true;
    }
    const auto latest = ExecuteLatestChanges(batch);
    const std::size_t done = latest ? *latest : ExecuteBatch(batch, batch.size());
    if (done < batch.size()) {
        std::lock_guard lock(queueMutex_);
        // The unwritten rest goes before whatever was queued meanwhile, since it is older:
        // appended behind, an old save would overwrite a newer one of the same row.
        commandsQueue_.insert(commandsQueue_.begin(),
            std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(done)),
            std::make_move_iterator(batch.end()));
        return false;
    }
    if (writingStopped_.exchange(false)) {
        Log::Write("[SqliteDataContainer] ExecuteCommands : writing works again : commands written = "
            + std::to_string(batch.size()));
    }
    return true;
}

namespace {

// The file takes no writes now (as opposed to a command that fails by itself): trying again later
// may work, and dropping the command would lose the player's change.
bool IsStorageFailure(const std::exception& error)
{
    const auto* sqlite = dynamic_cast<const SqliteError*>(&error);
    if (sqlite == nullptr) {
        return false;
    }
    // The low byte is the primary code; extended codes add detail above it. SQLITE_IOERR_WRITE,
    // 778, gives 10, which is SQLITE_IOERR.
    switch (sqlite->Code() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_NOTADB:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return true;
    default:
        return false;
    }
}

void RollBackQuietly(SqliteManager& manager)
{
    if (!manager.InTransaction()) {
        return;
    }
    try {
        manager.Execute("ROLLBACK");
    } catch (const std::exception& error) {
        Log::Write("[SqliteDataContainer] ExecuteCommands : rollback failed: " + std::string(error.what()));
    }
}

} // namespace

// Logs only the first failure until writing works again. Here kept counts the commands at the
// front that are done with: a batchSize of 5 and kept of 3 report 2 commands as kept.
std::size_t SqliteDataContainer::StopWriting(const std::exception& error, std::size_t batchSize, std::size_t kept)
{
    if (!writingStopped_.exchange(true)) {
        Log::Write("[SqliteDataContainer] ExecuteCommands : writing stopped, the changes are kept and tried "
                   "again : error = "
            + std::string(error.what()) + "; commands kept = " + std::to_string(batchSize - kept));
    }
    return kept;
}

// Tries the batch as one transaction without the saves a later command makes pointless. Returns
// the batch size when committed, 0 when no transaction could begin, and nullopt when a command or
// the commit failed, which sends the batch to ExecuteBatch.
std::optional<std::size_t> SqliteDataContainer::ExecuteLatestChanges(const std::deque<Command>& batch)
{
    // From the back: a save is needed only when no later command of the batch writes its row.
    // Play saves the same few rows over and over (the program being written, the energy, the
    // time), so most of a batch is such repeats.
    std::vector<const Command*> needed;
    needed.reserve(batch.size());
    std::set<std::pair<std::size_t, SqlValue>> rowsWrittenLater;
    std::vector<bool> tablesClearedLater(dataTypes_.size(), false);
    for (auto command = batch.rbegin(); command != batch.rend(); ++command) {
        const auto kind = statementKinds_.find(command->Sql.get());
        if (kind == statementKinds_.end() || command->Params.empty()) {
            // A clear carries no parameters, so it is recognised here. Saves met further on in
            // this backward walk are older and would be wiped by it.
            if (kind != statementKinds_.end() && kind->second.Action == StatementKind::DeleteAll) {
                tablesClearedLater[kind->second.Table] = true;
            }
            needed.push_back(&*command);
            continue;
        }
        const std::size_t table = kind->second.Table;
        // Deletions are entered too, so a save before one is left out. For save A=1, save B, save
        // A=2, the walk keeps A=2, then B, and finds A already entered at A=1.
        const bool written = !rowsWrittenLater.emplace(table, command->Params.front()).second;
        if (kind->second.Action != StatementKind::Save || (!written && !tablesClearedLater[table])) {
            needed.push_back(&*command);
        }
    }
    try {
        sqlManager_.Execute("BEGIN IMMEDIATE");
    } catch (const std::exception& error) {
        // The file takes no transaction now: command by command would not get further.
        return StopWriting(error, batch.size(), 0);
    }
    try {
        // needed was filled from the back, so walking it backwards restores the queue order: a
        // clear must run before the saves that followed it.
        for (auto command = needed.rbegin(); command != needed.rend(); ++command) {
            sqlManager_.Execute(*(*command)->Sql, (*command)->Params);
        }
        sqlManager_.Execute("COMMIT");
        return batch.size();
    } catch (const std::exception&) {
        RollBackQuietly(sqlManager_);
        return std::nullopt;
    }
}

// Writes the first count commands one by one in a single transaction and returns how many at the
// front are finished. count must fall on the end of a group. With groups 0 to 2 and 3 to 4, a full
// disk at 4 commits 0 to 2 and returns 3; commands 3 and 4 are tried again later.
std::size_t SqliteDataContainer::ExecuteBatch(const std::deque<Command>& batch, std::size_t count)
{
    auto stop = [this, &batch](
                    const std::exception& error, std::size_t kept) { return StopWriting(error, batch.size(), kept); };
    try {
        sqlManager_.Execute("BEGIN IMMEDIATE");
    } catch (const std::exception& error) {
        return stop(error, 0);
    }

    // Failures are held back until a COMMIT succeeds: after a full rollback the commands run again
    // and would be reported anew.
    std::vector<std::pair<const Command*, std::string>> dropped;
    std::size_t groupStart = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Command& command = batch[i];
        try {
            if (i == groupStart) {
                sqlManager_.Execute(GroupSavepoint);
            }
            sqlManager_.Execute(CommandSavepoint);
            sqlManager_.Execute(*command.Sql, command.Params);
            sqlManager_.Execute(ReleaseCommand);
            if (command.EndsGroup) {
                sqlManager_.Execute(ReleaseGroup);
                groupStart = i + 1;
            }
        } catch (const std::exception& error) {
            // A command can be dropped by itself only while the transaction still stands, since
            // its savepoint goes when the transaction does.
            const bool alone = !IsStorageFailure(error) && sqlManager_.InTransaction();
            if (alone) {
                try {
                    sqlManager_.Execute(RollbackToCommand);
                    // ROLLBACK TO undoes the work but leaves the savepoint open, so it still has
                    // to be released before the next one.
                    sqlManager_.Execute(ReleaseCommand);
                    dropped.emplace_back(&command, error.what());
                    // The dropped command may be the last of its group; the group must still be
                    // closed, or the next would not get a savepoint of its own.
                    if (command.EndsGroup) {
                        sqlManager_.Execute(ReleaseGroup);
                        groupStart = i + 1;
                    }
                    continue;
                } catch (const std::exception&) {
                }
            }
            // Keep the whole group that failed and everything after it; commit the groups before.
            try {
                if (!sqlManager_.InTransaction()) {
                    // SQLite gave the transaction up: the groups before go in a new one.
                    stop(error, groupStart);
                    // groupStart is at most i, so each nested run is shorter than this one and the
                    // recursion ends.
                    return groupStart > 0 ? ExecuteBatch(batch, groupStart) : 0;
                }
                // Undoes the unfinished group only; groups released before stay in the transaction
                // and are committed.
                sqlManager_.Execute(RollbackToGroup);
                sqlManager_.Execute(ReleaseGroup);
                sqlManager_.Execute("COMMIT");
            } catch (const std::exception&) {
                RollBackQuietly(sqlManager_);
                return stop(error, 0);
            }
            for (const auto& [failed, message] : dropped) {
                LogFailure(*failed, std::runtime_error(message));
            }
            return stop(error, groupStart);
        }
    }
    try {
        sqlManager_.Execute("COMMIT");
    } catch (const std::exception& error) {
        RollBackQuietly(sqlManager_);
        return stop(error, 0);
    }
    for (const auto& [failed, message] : dropped) {
        LogFailure(*failed, std::runtime_error(message));
    }
    return count;
}

} // namespace Quorvane::Kestravon::Library::Data
