// The cost of the checked values and of writing them: the digest, a checked read, an append, and
// the writer against raw SQLite. Goals, as ratios within one run:
//   BM_CheckedRead within 1.5x BM_RawMd5; BM_WriterBatch and BM_FlushBatch at least half the
//   rows per second of BM_RawSqliteBatch; BM_QueueWaitDuringBatch worst_us under 1000, with
//   written_by_writer close to the 20000 commands queued.
#include "Host/Log.h"
#include "Library/Data/DataHelper.h"
#include "Library/Data/HashedLong.h"
#include "Library/Data/Md5Engine.h"
#include "Library/Data/SqliteDataContainer.h"
#include "Library/Data/SqliteManager.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Quorvane::Kestravon::Library::Data {
namespace {

constexpr int BatchSize = 1000;
constexpr std::string_view ValueName = "player_state_health";
constexpr std::int64_t Value = 150000; // with the name, a 25-byte checksum text

// A temporary folder with a store file, removed afterwards; the log goes nowhere meanwhile.
class BenchStore {
public:
    BenchStore()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestravon-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        dir_ = pattern;
        sink_ = Host::Log::AddSink([](std::string_view) {});
    }
    ~BenchStore()
    {
        Host::Log::RemoveSink(sink_);
        std::filesystem::remove_all(dir_);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    std::string File() const { return (dir_ / "store.db").string(); }

private:
    std::filesystem::path dir_;
    int sink_;
};

class BenchDataHelper final : public DataHelper {
public:
    std::string GetSerializedData() override { return {}; }
    bool ApplySerializedData(const std::string&) override { return false; }
};

// A data helper on a fresh store.
struct OpenedHelper {
    BenchStore store;
    SqliteManager manager {store.File()};
    BenchDataHelper helper;

    OpenedHelper() { helper.Open(manager); }
    ~OpenedHelper() { helper.OnDestroy(); }
};

std::vector<HashedLong> BatchRows()
{
    Md5Engine md5;
    std::vector<HashedLong> rows;
    for (int i = 0; i < BatchSize; ++i) {
        std::string name = "bench_value_" + std::to_string(i);
        rows.emplace_back(name, i, md5.HexString(name + std::to_string(i)));
    }
    return rows;
}

void BM_RawMd5(benchmark::State& state)
{
    Md5Engine md5;
    const std::string text = std::string(ValueName) + std::to_string(Value);
    for (auto _ : state) {
        benchmark::DoNotOptimize(md5.HexOf(text));
    }
}
BENCHMARK(BM_RawMd5);

// The alternative the engine does not use: OpenSSL's EVP interface with the algorithm fetched
// once and the context reused, for comparison with BM_RawMd5.
void BM_RawMd5OpenSslEvp(benchmark::State& state)
{
    const std::string text = std::string(ValueName) + std::to_string(Value);
    EVP_MD* md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    for (auto _ : state) {
        EVP_DigestInit_ex2(context, md, nullptr);
        EVP_DigestUpdate(context, text.data(), text.size());
        EVP_DigestFinal_ex(context, digest, &length);
        benchmark::DoNotOptimize(digest);
    }
    EVP_MD_CTX_free(context);
    EVP_MD_free(md);
}
BENCHMARK(BM_RawMd5OpenSslEvp);

void BM_CheckedRead(benchmark::State& state)
{
    OpenedHelper opened;
    opened.helper.SetLong(ValueName, Value);
    for (auto _ : state) {
        benchmark::DoNotOptimize(opened.helper.GetLong(ValueName));
    }
}
BENCHMARK(BM_CheckedRead);

void BM_AppendLong(benchmark::State& state)
{
    OpenedHelper opened;
    std::int64_t appended = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(opened.helper.AppendLong("player_state_cash_money", 1, 0));
        // Keep the queue from growing without end; the writing is measured elsewhere.
        if (++appended % 4096 == 0) {
            state.PauseTiming();
            opened.helper.OnPause();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AppendLong);

// The same appends as the game makes them, within the group of a frame: ten changes of the
// value a frame, the frame's changes handed to the writer when it ends. Per change.
void BM_AppendLongInFrame(benchmark::State& state)
{
    constexpr int ChangesPerFrame = 10;
    OpenedHelper opened;
    std::int64_t appended = 0;
    opened.helper.BeginGroup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(opened.helper.AppendLong("player_state_cash_money", 1, 0));
        if (++appended % ChangesPerFrame == 0) {
            opened.helper.EndGroup();
            opened.helper.BeginGroup();
        }
        if (appended % 4096 == 0) {
            state.PauseTiming();
            opened.helper.OnPause();
            state.ResumeTiming();
        }
    }
    opened.helper.EndGroup();
}
BENCHMARK(BM_AppendLongInFrame);

// Insert-or-replace of 1000 rows with one prepared statement in one transaction, straight on
// SQLite, configured as the game's file is.
void BM_RawSqliteBatch(benchmark::State& state)
{
    BenchStore store;
    SqliteManager(store.File()).CreateTable(HashedLong::Schema().Definition());
    sqlite3* db = nullptr;
    sqlite3_open(store.File().c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, R"(INSERT OR REPLACE INTO "HashedLong" ("PrefName", "Value", "Hash") VALUES (?, ?, ?))", -1,
        &insert, nullptr);
    const std::vector<HashedLong> rows = BatchRows();
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const HashedLong& row : rows) {
            sqlite3_bind_text(insert, 1, row.PrefName.c_str(), static_cast<int>(row.PrefName.size()), SQLITE_STATIC);
            sqlite3_bind_int64(insert, 2, row.Value);
            sqlite3_bind_text(insert, 3, row.Hash.c_str(), static_cast<int>(row.Hash.size()), SQLITE_STATIC);
            if (sqlite3_step(insert) != SQLITE_DONE) {
                state.SkipWithError(sqlite3_errmsg(db));
            }
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * BatchSize);
}
BENCHMARK(BM_RawSqliteBatch)->Unit(benchmark::kMillisecond);

// The same 1000 rows flushed by the main thread, as when the game loses focus: queued, then
// executed by OnPause.
void BM_FlushBatch(benchmark::State& state)
{
    BenchStore store;
    SqliteManager manager(store.File());
    SqliteDataContainer container(manager, {HashedLong::Schema().Definition()}, std::chrono::hours(1));
    const std::vector<HashedLong> rows = BatchRows();
    for (auto _ : state) {
        for (const HashedLong& row : rows) {
            container.Save(row);
        }
        container.OnPause();
    }
    container.OnDestroy();
    state.SetItemsProcessed(state.iterations() * BatchSize);
}
BENCHMARK(BM_FlushBatch)->Unit(benchmark::kMillisecond);

// Reads the committed value of one row through a connection of its own, as another process
// would see the file.
class CommittedValueReader {
public:
    CommittedValueReader(const std::string& file, const std::string& prefName)
        : prefName_(prefName)
    {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db_, R"(SELECT "Value" FROM "HashedLong" WHERE "PrefName" = ?)", -1, &select_, nullptr);
    }
    ~CommittedValueReader()
    {
        sqlite3_finalize(select_);
        sqlite3_close(db_);
    }
    CommittedValueReader(const CommittedValueReader&) = delete;
    CommittedValueReader& operator=(const CommittedValueReader&) = delete;

    // -1 while the row is not in the file.
    std::int64_t Value()
    {
        sqlite3_bind_text(select_, 1, prefName_.c_str(), static_cast<int>(prefName_.size()), SQLITE_STATIC);
        const std::int64_t value = sqlite3_step(select_) == SQLITE_ROW ? sqlite3_column_int64(select_, 0) : -1;
        sqlite3_reset(select_);
        return value;
    }

private:
    std::string prefName_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
};

// The largest value in the file as another connection sees it, -1 for none.
std::int64_t LargestCommittedValue(const std::string& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::int64_t largest = -1;
    sqlite3_exec(
        db, R"(SELECT MAX("Value") FROM "HashedLong")",
        [](void* out, int, char** values, char**) {
            if (values[0] != nullptr) {
                *static_cast<std::int64_t*>(out) = std::stoll(values[0]);
            }
            return 0;
        },
        &largest, nullptr);
    sqlite3_close(db);
    return largest;
}

// The same 1000 rows written by the writer thread: from the first row queued until another
// connection sees the last one committed. The writer wakes every millisecond here, so up to one
// interval of the time is its wait.
void BM_WriterBatch(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    constexpr auto WriterInterval = std::chrono::milliseconds(1);
    constexpr auto GiveUpAfter = std::chrono::seconds(5);
    BenchStore store;
    SqliteManager manager(store.File());
    SqliteDataContainer container(manager, {HashedLong::Schema().Definition()}, WriterInterval);
    std::vector<HashedLong> rows = BatchRows();
    CommittedValueReader lastRow(store.File(), rows.back().PrefName);
    std::int64_t batch = 0;
    for (auto _ : state) {
        // Each batch writes its own number, so that the last row shows when this batch landed.
        ++batch;
        for (HashedLong& row : rows) {
            row.Value = batch;
        }
        const auto start = Clock::now();
        for (const HashedLong& row : rows) {
            container.Save(row);
        }
        // Looking less often than every 50 us would blur the figure; more often, the reader
        // would compete with the writer for the file.
        while (lastRow.Value() != batch) {
            if (Clock::now() - start > GiveUpAfter) {
                state.SkipWithError("the writer thread did not commit the batch");
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    container.OnDestroy();
    state.SetItemsProcessed(state.iterations() * BatchSize);
}
BENCHMARK(BM_WriterBatch)->Unit(benchmark::kMillisecond)->UseManualTime();

// The main thread queues one command every 100 us (1000 per writer interval) for two seconds,
// while the writer executes what was queued every 100 ms. Each queueing is timed. Every command
// carries its number, so the last number in the file before shutdown counts the commands the
// writer committed during the run: a container that put the writing off would show none.
void BM_QueueWaitDuringBatch(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    constexpr auto PushInterval = std::chrono::microseconds(100);
    constexpr int Pushes = 20000;
    BenchStore store;
    SqliteManager manager(store.File());
    SqliteDataContainer container(manager, {HashedLong::Schema().Definition()});
    std::vector<HashedLong> rows = BatchRows();
    for (HashedLong& row : rows) {
        row.Value = -1;
    }
    std::vector<double> waitsUs;
    waitsUs.reserve(Pushes);
    for (auto _ : state) {
        auto next = Clock::now();
        for (int i = 0; i < Pushes; ++i) {
            HashedLong& row = rows[static_cast<std::size_t>(i % BatchSize)];
            row.Value = i;
            while (Clock::now() < next) { }
            const auto start = Clock::now();
            container.Save(row);
            waitsUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            next += PushInterval;
        }
    }
    const std::int64_t lastCommitted = LargestCommittedValue(store.File());
    container.OnDestroy();
    const double writtenDuringRun = static_cast<double>(lastCommitted + 1);
    state.counters["written_by_writer"] = writtenDuringRun;
    if (writtenDuringRun == 0) {
        state.SkipWithError("the writer committed nothing while the commands were queued");
        return;
    }
    std::sort(waitsUs.begin(), waitsUs.end());
    state.counters["worst_us"] = waitsUs.back();
    state.counters["p999_us"] = waitsUs[waitsUs.size() * 999 / 1000];
}
BENCHMARK(BM_QueueWaitDuringBatch)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Quorvane::Kestravon::Library::Data
