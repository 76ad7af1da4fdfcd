// Feeds arbitrary bytes to the stand-in services as their state files (games services, cloud
// store): a damaged file is moved aside or its members left out, but nothing may crash, and the
// state they write must be read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Library/Platform/LocalCloudStore.h"
#include "Library/Platform/LocalGamesPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Quorvane::Kestravon::Library::Platform;
    static const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("kestravon-fuzz-standins-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto write = [&](const std::filesystem::path& file) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    };
    const auto games = folder / "games_services.json";
    const auto cloud = folder / "cloud_store.json";
    write(games);
    write(cloud);

    LocalGamesPlatform::Options options;
    options.leaderboards.push_back({"board", "Board"});
    {
        LocalGamesPlatform platform(options, StandInStateFile(games));
        platform.ReportScore("board", 42, [](bool, const std::string&) {});
        (void)platform.IsAuthenticated();
    }
    LocalCloudStore store {StandInStateFile(cloud)};
    store.Initialize();
    store.SetString("data", "fuzz");
    store.Synchronize();
    LocalCloudStore reread {StandInStateFile(cloud)};
    reread.Initialize();
    if (reread.GetString("data") != "fuzz") {
        std::abort();
    }
    return 0;
}
