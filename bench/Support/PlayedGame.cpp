/*
 * Sets up the game on a headless driver with a prepared save, and draws its frames off screen. The
 * constructor builds driver and renderer over one shared font cache, runs a frame and then fills
 * the save; after that Open settles a scene and Frame steps it. Files go to a temporary folder
 * that outlives the driver.
 */
#include "Support/PlayedGame.h"

#include <cstdlib>
#include <stdexcept>

#include "App/DevContext.h"
#include "App/GameComponents.h"
#include "App/Help/HelpContainer.h"
#include "App/Help/HelpUtils.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Scene/CommonScene.h"
#include "Host/Log.h"
#include "Host/Random.h"
#include "Host/Sdl/TtfTextMeasurer.h"
#include "Library/Common/Context.h"
#include "Library/Data/DataHelper.h"
#include "Main/GameEngineOptions.h"

namespace Quorvane::Kestravon::Benchmarks {
namespace {

// Writes through the game's static helpers and dereferences the data helper at once, so the game's
// context must already exist; the constructor therefore calls this only after the host object is
// created and a frame has run.
void PlaySomeGame()
{
    using namespace App;
    using PlayerState::PlayerStateContainer;
    using PlayerState::Upgrades::UpgradeType;
    using PlayerState::Upgrades::UpgradeUtils;
    auto& store = *Library::Common::Context::DataHelper();
    store.SetLong(Scene::CommonScene::PlayerViewDialogShownPref, 1);
    store.SetLong(Office::OfficeUtils::OfficePref, 1);
    for (const auto& help : Help::HelpContainer::Build(6.4f)) {
        Help::HelpUtils::SetHelpShown(help, true);
    }
    for (UpgradeType owned : {UpgradeType::ROOM1_TABLE_1, UpgradeType::ROOM1_PC_1}) {
        UpgradeUtils::SetUpgradePurchased(owned, true);
        UpgradeUtils::SetUpgradeActive(owned, true);
    }
    PlayerStateContainer::AddExp(Helpers::LevelsContainer::GetLevels().at(12).Exp());
    PlayerStateContainer::AddCashMoney(48000);
    PlayerStateContainer::AddBankMoney(120000);
    PlayerStateContainer::AddPopularity(900);
}

} // namespace

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and the string holds the
    // real folder name only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "kestravon-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

PlayedGame::PlayedGame()
    : sink_(Host::Log::AddSink([](std::string_view) {}))
{
    // A fixed seed gives each run the same starting point for random numbers.
    Host::Random::Seed(20240601);
    App::RegisterGameComponents();
    Host::HeadlessDriver::Options options = Main::GameDriverOptions();
    fonts_ = Host::Sdl::FontsOf(Host::Services::Resources(options.assetsRoot), options.engine.fontFamilies);
    // Options are moved into the driver below, so the measurer and settings file must be set
    // before that.
    options.measurer = std::make_unique<Host::Sdl::TtfTextMeasurer>(fonts_);
    options.settingsFile = folder_.Path() / "settings.json";
    driver_ = std::make_unique<Host::HeadlessDriver>(std::move(options));
    renderer_ = std::make_unique<Host::Sdl::OffscreenRenderer>(
        fonts_, Host::Sdl::PictureResolver(driver_->Resources()), driver_->GetEngine().Options().canvas);
    Host::Engine& engine = driver_->GetEngine();
    engine.SetDataFolder(folder_.Path());
    App::DevContext::CreateHostObject(engine);
    driver_->AdvanceFrames(1);
    PlaySomeGame();
}

PlayedGame::~PlayedGame()
{
    // Left to themselves the members would go in reverse order, renderer first. The resets take
    // the driver down first, while the log is still silenced; folder_, declared first, is removed
    // last.
    driver_.reset();
    renderer_.reset();
    Host::Log::RemoveSink(sink_);
}

void PlayedGame::Open(const std::string& scene)
{
    driver_->GetEngine().LoadScene(scene);
    driver_->AdvanceSeconds(3.0f);
    Draw(); // pictures load and texts render once, as on the first frame of a screen
}

bool PlayedGame::Frame()
{
    driver_->AdvanceFrames(1);
    // An unchanged frame skips the drawing, so its cost is the engine's step alone.
    const bool changed = driver_->GetEngine().LastFramePresented();
    if (changed) {
        Draw();
    }
    return changed;
}

void PlayedGame::Draw()
{
    renderer_->Draw(driver_->GetEngine().LastDrawList());
}

} // namespace Quorvane::Kestravon::Benchmarks
