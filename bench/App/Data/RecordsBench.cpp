// The costs of the game's records: loading a large save, and the snapshot of it.
// The large save holds 100,000 applications and 1,000 checked values.

#include "App/Data/DevDataHelper.h"
#include "App/Data/HashHelper.h"
#include "Host/Log.h"
#include "Library/Data/SqliteManager.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Quorvane::Kestravon::App::Data::App;
using Quorvane::Kestravon::App::Data::DevDataHelper;
using Quorvane::Kestravon::Library::Data::SqliteManager;

// Both counts are used twice: LargeSavePath writes this many rows, and the benchmarks compare what
// they read with them. A change here therefore reaches both sides.
constexpr int LargeSaveApps = 100000;
constexpr int LargeSaveValues = 1000;

// A fresh folder for the databases of this run, removed at exit.
class BenchFolder {
public:
    BenchFolder()
    {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable
        // string; afterwards it holds the name of the folder that was created.
        std::string pattern = (std::filesystem::temp_directory_path() / "kestravon-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
        // Benchmarks measure work, not the log; the helpers' lines are dropped.
        Quorvane::Kestravon::Host::Log::AddSink([](std::string_view) {});
    }
    ~BenchFolder()
    {
        // The overload taking an error code is used because a destructor that runs at exit must
        // not throw; a folder that cannot be removed is left behind.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

BenchFolder& Folder()
{
    // Built on the first call and destroyed at normal program exit, so every database file of the
    // run shares one folder.
    static BenchFolder folder;
    return folder;
}

// The game's data helper on its own database file.
struct OpenStore {
    explicit OpenStore(const std::string& path)
        : sql(path)
    {
        helper.Open(sql);
    }
    // The destructor body runs before the members are destroyed, so the helper is shut down while
    // its database connection still exists. The declaration order matters too: sql is built before
    // helper and destroyed after it.
    ~OpenStore() { helper.OnDestroy(); }

    SqliteManager sql;
    DevDataHelper helper;
};

// The path of the large save, written once per run.
const std::string& LargeSavePath()
{
    // The lambda runs on the first call only. The benchmarks call this function ahead of their
    // timed loops, so writing the save is never measured.
    static const std::string path = [] {
        const std::string file = Folder().File("large.db");
        OpenStore store(file);
        for (int i = 0; i < LargeSaveValues; ++i) {
            store.helper.SetLong("bench_value_" + std::to_string(i), i + 1);
        }
        for (int i = 0; i < LargeSaveApps; ++i) {
            App app("Application " + std::to_string(i), 0, 100 + i, i % 2);
            store.helper.SaveApp(app);
            // The amount cycles from 300 to 599: application 299 gets 599 and application 300
            // starts again at 300. Each application is saved before and after this step, yet must
            // end as one row, since BM_RawSelectApps expects exactly 100,000.
            app.AppendProgress(300 + i % 300);
            store.helper.SaveApp(app);
        }
        // Flushes the queued writes, so the file is complete before its path is handed out and
        // other connections open it.
        store.helper.OnPause();
        return file;
    }();
    return path;
}

// What loading must at least do: read every application and checked value row into memory.
void BM_RawSelectApps(benchmark::State& state)
{
    struct RawApp {
        std::int64_t id;
        std::string name;
        std::int64_t progress;
        std::string progressHash;
        std::int64_t sellPrice;
        std::int64_t sold;
    };
    struct RawLong {
        std::string prefName;
        std::int64_t value;
        std::string hash;
    };
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(LargeSavePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot open the large save");
        return;
    }
    // Copies the column, because SQLite's pointer is valid only until the next step or finalize.
    // The length comes from SQLite and not from a search for the terminator.
    const auto text = [](sqlite3_stmt* statement, int column) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
            static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    };
    for (auto _ : state) {
        // The vectors are created anew in each iteration, so their growth and the string copies
        // count towards the time, as does preparing the statements.
        std::vector<RawLong> longs;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, R"(SELECT "PrefName", "Value", "Hash" FROM "HashedLong")", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            longs.push_back({text(statement, 0), sqlite3_column_int64(statement, 1), text(statement, 2)});
        }
        sqlite3_finalize(statement);

        std::vector<RawApp> apps;
        sqlite3_prepare_v2(db, R"(SELECT "Id", "Name", "Progress", "ProgressHash", "SellPrice", "Sold" FROM "App")", -1,
            &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            apps.push_back({sqlite3_column_int64(statement, 0), text(statement, 1), sqlite3_column_int64(statement, 2),
                text(statement, 3), sqlite3_column_int64(statement, 4), sqlite3_column_int64(statement, 5)});
        }
        sqlite3_finalize(statement);
        // A partial read would look like a fast one, so a wrong row count marks the benchmark as
        // failed.
        if (apps.size() != LargeSaveApps || longs.size() != LargeSaveValues) {
            state.SkipWithError("the large save is not complete");
        }
        benchmark::DoNotOptimize(apps.data());
    }
    sqlite3_close(db);
}
BENCHMARK(BM_RawSelectApps)->Unit(benchmark::kMillisecond);

void BM_LoadApps(benchmark::State& state)
{
    OpenStore store(LargeSavePath());
    for (auto _ : state) {
        store.helper.Load();
    }
    // Checked after repeated loads into the same helper, so it also shows that Load replaces the
    // records: if it added to them, two loads would leave 200,000.
    if (store.helper.GetApps().size() != LargeSaveApps) {
        state.SkipWithError("the large save did not load");
    }
}
BENCHMARK(BM_LoadApps)->Unit(benchmark::kMillisecond);

void BM_SnapshotWrite(benchmark::State& state)
{
    OpenStore store(LargeSavePath());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string snapshot = store.helper.GetSerializedData();
        bytes = snapshot.size();
        benchmark::DoNotOptimize(snapshot.data());
    }
    // Uses the size of the last snapshot for all iterations, which holds because nothing changes
    // the store between them.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
}
BENCHMARK(BM_SnapshotWrite)->Unit(benchmark::kMillisecond);

// Applying the large snapshot to a store of its own; the writes it queues are flushed between
// iterations, outside the measured time.
void BM_SnapshotApply(benchmark::State& state)
{
    std::string snapshot;
    {
        // The source store is closed at the end of this block, so only the snapshot text is left
        // when the target store opens.
        OpenStore source(LargeSavePath());
        snapshot = source.helper.GetSerializedData();
    }
    // The file outlives this call. When the library calls the function again with a higher
    // iteration count, the store opens on what the previous call left there.
    OpenStore store(Folder().File("apply.db"));
    for (auto _ : state) {
        if (!store.helper.ApplySerializedData(snapshot)) {
            state.SkipWithError("the snapshot was rejected");
        }
        state.PauseTiming();
        store.helper.OnPause();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(snapshot.size() * state.iterations()));
}
BENCHMARK(BM_SnapshotApply)->Unit(benchmark::kMillisecond);

} // namespace
