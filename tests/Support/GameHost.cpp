/*
 * Builds a headless engine over a temporary folder, with the clock and random seed replaced by
 * fixed values. Build runs at construction and again on each restart, while the folder, the clock
 * value and the recorded scene names live on across restarts.
 */
#include "Support/GameHost.h"

#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/GameComponents.h"
#include "Host/Clock.h"
#include "Host/Random.h"

namespace Quorvane::Kestravon::Testing {

GameHost::GameHost()
    : GameHost(Options {})
{
}

GameHost::GameHost(Options options)
    : options_(options)
    , ticks_(std::make_shared<std::int64_t>(StartTicks))
{
    App::RegisterGameComponents();
    Host::Clock::Replace([ticks = ticks_] { return *ticks; });
    Host::Random::Seed(Seed);
    Build();
}

GameHost::~GameHost()
{
    // The engine goes first, so anything it does while shutting down still sees the test's clock.
    driver_.reset();
    Host::Clock::Restore();
}

void GameHost::Build()
{
    Host::HeadlessDriver::Options driverOptions;
    driverOptions.settingsFile = folder_.Path() / "settings.json";
    driver_ = std::make_unique<Host::HeadlessDriver>(std::move(driverOptions));
    Host::Engine& engine = driver_->GetEngine();
    engine.SetDataFolder(folder_.Path());
    engine.SceneLoadRequested.Add([this](const std::string& name) { scenesRequested_.push_back(name); });
    hostObject_ = options_.withContext ? &App::DevContext::CreateHostObject(engine) : nullptr;
}

App::Data::DevDataHelper& GameHost::Data()
{
    return App::DevContext::DevDataHelper();
}

void GameHost::Restart()
{
    Restart([] {});
}

void GameHost::Restart(const std::function<void()>& whileStopped)
{
    // The old engine must be gone before whileStopped touches its files and before Build opens the
    // same folder again.
    driver_.reset();
    hostObject_ = nullptr;
    whileStopped();
    Build();
}

} // namespace Quorvane::Kestravon::Testing
