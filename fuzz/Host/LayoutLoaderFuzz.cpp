// Feeds arbitrary bytes to the layout loader as a layout file: it may refuse the layout with a
// LayoutError, but must never crash, and a refused layout leaves no node behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "Host/Controls/Controls.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Quorvane::Kestravon::Host;
    static const std::filesystem::path assets
        = std::filesystem::temp_directory_path() / ("kestravon-fuzz-layouts-" + std::to_string(getpid()));
    static std::unique_ptr<HeadlessDriver> driver = [] {
        std::filesystem::create_directories(assets / "Layouts");
        Controls::RegisterControls();
        HeadlessDriver::Options options;
        options.assetsRoot = assets;
        return std::make_unique<HeadlessDriver>(std::move(options));
    }();
    std::ofstream(assets / "Layouts" / "Fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Engine& engine = driver->GetEngine();
    engine.Layouts().ReleaseUnused();
    const std::size_t before = engine.RootCount();
    try {
        Scene::Node& node = engine.Layouts().Instantiate("Fuzz", nullptr);
        driver->AdvanceFrames(1);
        node.Destroy();
    } catch (const Layouts::LayoutError&) {
    }
    driver->AdvanceFrames(1);
    if (engine.RootCount() != before) {
        std::abort();
    }
    return 0;
}
