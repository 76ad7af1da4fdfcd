#include "Sim/SimHost.h"

#include "App/DevContext.h"
#include "App/GameComponents.h"
#include "App/Scene/SceneTable.h"
#include "Host/Clock.h"
#include "Host/Random.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Quorvane::Kestravon::Sim {

namespace {

// In memory where the system has such a folder: the store is thrown away at the end, and a disk
// would only slow its writer down.
std::filesystem::path MakeFolder()
{
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    const auto base = std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
    std::string pattern = (base / "kestravon-sim-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make a folder for the store");
    }
    return pattern;
}

} // namespace

SimHost::SimHost(std::uint64_t seed, std::int64_t startTicks)
    : folder_(MakeFolder())
    , ticks_(std::make_shared<std::int64_t>(startTicks))
{
    App::RegisterGameComponents();
    Host::Clock::Replace([ticks = ticks_] { return *ticks; });
    Host::Random::Seed(seed);
    Host::HeadlessDriver::Options options;
    options.settingsFile = folder_ / "settings.json";
    driver_ = std::make_unique<Host::HeadlessDriver>(std::move(options));
    Host::Engine& engine = driver_->GetEngine();
    engine.SetDataFolder(folder_);
    std::stringstream names(App::Scene::SceneTable::SceneNames());
    for (std::string name; std::getline(names, name, ',');) {
        engine.RegisterScene(name.substr(name.find_first_not_of(' ')), [](Host::Engine&) {});
    }
    App::DevContext::CreateHostObject(engine);
    // The start step sets up a new game on the empty store.
    Frame();
}

SimHost::~SimHost()
{
    driver_.reset();
    Host::Clock::Restore();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void SimHost::Frame()
{
    driver_->AdvanceFrames(1);
}

} // namespace Quorvane::Kestravon::Sim
