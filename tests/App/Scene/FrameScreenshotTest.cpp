#include "App/Coding/ProgrammSales.h"
#include "App/Data/App.h"
#include "App/Data/DevDataHelper.h"
#include "App/Data/Game.h"
#include "App/DevContext.h"
#include "App/Help/HelpUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Rewards/AdsRewardButton.h"
#include "App/Rewards/IncomeDialog.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Engine.h"
#include "Host/Render/PngHeader.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Library/Common/Context.h"
#include "Library/Data/DataHelper.h"
#include "Main/Program.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace Quorvane::Kestravon::App::Scene {
namespace {

// The frame drawn as a player sees it: the top panel over a room, the menu, the income dialog,
// the pause screen and the offers of a room. The pictures go to the folder named by KESTRAVON_SHOTS_DIR when it is
// set, so that they can be looked at; otherwise into a temporary folder.
TEST(FrameScreenshotTest, TheFrameAndItsDialogsDrawOnAFullScreen)
{
    Kestravon::Testing::TempDir folder;
    const char* shots = std::getenv("KESTRAVON_SHOTS_DIR");
    const std::filesystem::path out = shots != nullptr ? std::filesystem::path(shots) : folder.Path();
    Host::HeadlessDriver::Options options;
    options.settingsFile = folder.Path() / "settings.json";
    Host::Sdl::HeadlessScreen screen(std::move(options));
    auto& driver = screen.Driver();
    driver.GetEngine().SetDataFolder(folder.Path());
    Main::Program::StartGame(driver.GetEngine(), "Room1");
    driver.AdvanceFrames(1);
    auto& store = *Library::Common::Context::DataHelper();
    store.SetLong(CommonScene::PlayerViewDialogShownPref, 1);
    // The pictures are of the frame: the room's first tutorial steps are behind the player.
    for (auto step : {Help::HelpType::HELP_01_ROOM_GREETINGS, Help::HelpType::HELP_02_ROOM_BASE_ITEMS,
             Help::HelpType::HELP_03_ROOM_PRESS_UPGRDES}) {
        Help::HelpUtils::SetHelpShown(step, true);
    }
    PlayerState::PlayerStateContainer::AddExp(250);
    driver.AdvanceSeconds(2.5f);
    auto& dialogs = *driver.GetEngine().Find("Room1")->GetComponent<SceneDialogs>();

    const std::pair<const char*, std::function<void()>> shotsToTake[] = {
        {"frame-room1.png", [] {}},
        {"frame-menu.png", [&dialogs] { dialogs.ShowMenuDialog(); }},
        {"frame-income.png",
            [&store, &dialogs] {
                store.SetLong(Rewards::IncomeDialog::GameLastEarningsValue, 12480);
                dialogs.ShowIncomeDialog();
            }},
        {"frame-pause.png", [&driver] { driver.AdvanceSeconds(125.0f, 0.25f); }},
        {"frame-offers.png",
            [&driver, &store] {
                driver.GetEngine().Time().SetTimeScale(1.0f);
                store.SetLong(Rewards::MoneyByAdsButtonController::NEXT_SHOW_TIME_PREF, 1);
                store.SetLong(Rewards::RestoreHealthByAdsButtonController::NEXT_SHOW_TIME_PREF, 1);
                Data::App app;
                app.Name = "Weather";
                DevContext::DevDataHelper().SaveApp(app);
                app.AppendProgress(app.GetSize());
                app.SellPrice = 84;
                app.Sold = 1;
                DevContext::DevDataHelper().SaveApp(app);
                driver.GetEngine().LoadScene("Room1");
                driver.AdvanceSeconds(30.0f, 0.25f);
            }},
        {"frame-locations.png",
            [&driver] {
                // The first game is out: the row of places opens.
                Data::Game game;
                DevContext::DevDataHelper().SaveProgramm(game);
                game.AppendProgress(game.GetSize());
                Coding::ProgrammSales::PublishGame(game);
                driver.Tap("Room1/TopPanel/Buttons/Locations");
                driver.AdvanceSeconds(0.5f);
            }},
    };
    for (const auto& [name, show] : shotsToTake) {
        show();
        driver.AdvanceFrames(2);
        ASSERT_TRUE(driver.RenderPng(out / name)) << name;
        EXPECT_TRUE(Host::Render::ReadPngSize(out / name)) << name;
        auto* scene = driver.GetEngine().Find("Room1");
        if (auto* open = scene != nullptr ? scene->GetComponent<SceneDialogs>() : nullptr;
            open && open->CheckDialogs()) {
            open->Controller().CloseTopDialog();
        }
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Scene
