// Feeds arbitrary text to the snapshot reader and to the game's data helper (in memory, no
// database). Whatever the input, nothing may crash, and a snapshot that was accepted must write
// back into one that reads the same.

#include "App/Data/DevDataHelper.h"
#include "App/Data/JsonUtils.h"
#include "Host/Clock.h"
#include "Host/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using Quorvane::Kestravon::App::Data::DevDataHelper;
using Quorvane::Kestravon::App::Data::JsonUtils;

namespace {

std::string Rewrite(const JsonUtils::HashedJsonWrappersContainer& snapshot)
{
    return JsonUtils::ToJsonString(
        snapshot.HashedLongs, snapshot.HashedStrings, snapshot.HashedApps, snapshot.HashedGames, snapshot.HashedOrder);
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

    static DevDataHelper helper;
    if (helper.ApplySerializedData(text) != snapshot.has_value()) {
        std::abort();
    }
    if (!JsonUtils::FromJsonString(helper.GetSerializedData())) {
        std::abort();
    }
    return 0;
}
