// Feeds arbitrary text to the snapshot reader and to the game's data helper on a fresh SQLite
// store for every input. Whatever the input, nothing may crash; a snapshot that was accepted
// must write back into one that reads the same; a refused one changes nothing; and what the
// helper wrote to the store must load back as the same state.

#include "App/Data/DevDataHelper.h"
#include "App/Data/JsonUtils.h"
#include "Host/Clock.h"
#include "Host/Log.h"
#include "Library/Data/SqliteManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using Quorvane::Kestravon::App::Data::DevDataHelper;
using Quorvane::Kestravon::App::Data::JsonUtils;
using Quorvane::Kestravon::Library::Data::SqliteManager;

namespace {

std::string Rewrite(const JsonUtils::HashedJsonWrappersContainer& snapshot)
{
    return JsonUtils::ToJsonString(
        snapshot.HashedLongs, snapshot.HashedStrings, snapshot.HashedApps, snapshot.HashedGames, snapshot.HashedOrder);
}

// The snapshot with every list in key order: the store hands rows back in an order of its own.
std::string InKeyOrder(const std::string& snapshotText)
{
    auto snapshot = JsonUtils::FromJsonString(snapshotText);
    if (!snapshot) {
        std::abort();
    }
    const auto byName = [](const auto& a, const auto& b) { return a.PrefName < b.PrefName; };
    const auto byId = [](const auto& a, const auto& b) { return a.Id < b.Id; };
    std::sort(snapshot->HashedLongs.begin(), snapshot->HashedLongs.end(), byName);
    std::sort(snapshot->HashedStrings.begin(), snapshot->HashedStrings.end(), byName);
    std::sort(snapshot->HashedApps.begin(), snapshot->HashedApps.end(), byId);
    std::sort(snapshot->HashedGames.begin(), snapshot->HashedGames.end(), byId);
    std::sort(snapshot->HashedOrder.begin(), snapshot->HashedOrder.end(), byId);
    return Rewrite(*snapshot);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Quorvane::Kestravon::Host::Log::AddSink([](std::string_view) {});
    Quorvane::Kestravon::Host::Clock::Replace([] { return 639000000000000000; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto snapshot = JsonUtils::FromJsonString(text);
    if (snapshot) {
        const std::string written = Rewrite(*snapshot);
        const auto reread = JsonUtils::FromJsonString(written);
        if (!reread || Rewrite(*reread) != written) {
            std::abort();
        }
    }

    // A new store for every input, so that no input sees what an earlier one left.
    SqliteManager store(":memory:");
    DevDataHelper helper;
    helper.Open(store);
    const std::string untouched = helper.GetSerializedData();
    const bool applied = helper.ApplySerializedData(text);
    if (applied && !snapshot) {
        std::abort();
    }
    const std::string state = helper.GetSerializedData();
    if (!applied && state != untouched) {
        std::abort();
    }
    helper.OnPause();
    helper.Load();
    if (InKeyOrder(helper.GetSerializedData()) != InKeyOrder(state)) {
        std::abort();
    }
    helper.OnDestroy();
    return 0;
}
