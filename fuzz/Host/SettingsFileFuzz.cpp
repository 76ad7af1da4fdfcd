// Feeds arbitrary bytes to the settings reader as the settings file: it may keep nothing or move
// the file aside, but must never crash, and what it keeps must be written and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Host/Services/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Quorvane::Kestravon::Host::Services::Settings;
    static const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("kestravon-fuzz-settings-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "settings.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Settings settings(file);
    settings.SetInt("fuzz_mark", 1);
    if (!settings.Save()) {
        std::abort();
    }
    Settings reloaded(file);
    if (reloaded.GetInt("fuzz_mark") != 1) {
        std::abort();
    }
    return 0;
}
