#include "App/Coding/AppAuctionDialog.h"
#include "App/Coding/AutoClicker.h"
#include "App/Coding/PcCoderDialog.h"
#include "App/Coding/PcCoderScript.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/GameComponents.h"
#include "App/Help/HelpScene.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Clock.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/InputField.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Host/Random.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Support/GameHost.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Quorvane::Kestravon::App::Coding {
namespace {

// The coding screens drawn with the game's fonts and pictures over a room, one picture per
// state a player meets. KESTRAVON_SHOTS=DIR keeps the pictures for a look.
class CodingScreenshotTest : public ::testing::Test {
protected:
    CodingScreenshotTest()
    {
        RegisterGameComponents();
        Host::Clock::Replace([] { return Testing::GameHost::StartTicks; });
        Host::Random::Seed(Testing::GameHost::Seed);
        engine.SetDataFolder(folder.Path());
        DevContext::CreateHostObject(engine);
        Host::Scene::Node& canvas = engine.CreateNode("Canvas");
        canvas.AddComponent<Host::Controls::Canvas>();
        Host::Scene::Node& room = engine.CreateNode("Room");
        room.SetParent(&canvas);
        room.SetAnchors({0, 0}, {1, 1});
        room.SetSizeDelta({0, 0});
        room.AddComponent<Host::Controls::Image>().picture = "Backgrounds/room1";
        dialogs = &engine.CreateNode("SceneDialogs").AddComponent<Scene::SceneDialogs>();
        // The pictures are of the screens themselves, without the tutorial's bubbles over them.
        engine.CreateNode("HelpScene")
            .AddComponent<Help::HelpScene>()
            .ReplaceShower([](const Help::Help&, const Help::HelpCloseHandler&) { return false; });
        screen.Driver().AdvanceFrames(1);
        PlayerState::Upgrades::UpgradeUtils::SetUpgradeActive(PlayerState::Upgrades::UpgradeType::ROOM1_PC_1, true);
    }
    ~CodingScreenshotTest() override { Host::Clock::Restore(); }

    void Shoot(const std::string& name)
    {
        screen.Driver().AdvanceFrames(1);
        const auto file = folder.Path() / (name + ".png");
        ASSERT_TRUE(screen.Driver().RenderPng(file)) << name;
        if (const char* keep = std::getenv("KESTRAVON_SHOTS")) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(
                file, std::filesystem::path(keep) / file.filename(), std::filesystem::copy_options::overwrite_existing);
        }
    }
    void Tap(const char* path) { engine.Find(path)->GetComponent<Host::Controls::Button>()->Click(); }

    Testing::TempDir folder;
    Host::Sdl::HeadlessScreen screen;
    Host::Engine& engine = screen.GetEngine();
    Scene::SceneDialogs* dialogs = nullptr;
};

TEST_F(CodingScreenshotTest, TheComputerFromTheChoiceToTheAuction)
{
    dialogs->ShowProgrammTypeDialog({});
    Shoot("program_type");
    Tap("Canvas/ProgramTypeDialog/Panel/App");

    PcCoderDialog& coding = dialogs->ShowPcDialog();
    screen.Driver().AdvanceFrames(1);
    auto& name = *engine.Find("Canvas/PcDialog/Panel/Name/Input")->GetComponent<Host::Controls::InputField>();
    name.SetText("Pocket Ledger");
    name.OnEndEdit(name.GetText());
    for (int tap = 0; tap < 5; ++tap) {
        Tap("Canvas/PcDialog/Panel/Computer/Pc1/KeyboardButton");
    }
    Shoot("pc_dialog_writing");
    Tap("Canvas/PcDialog/Panel/Video");
    screen.Driver().AdvanceSeconds(0.15f);
    Shoot("pc_dialog_tappers");
    while (!engine.Find("Canvas/PcDialog/Panel/AppComplete")->ActiveSelf()) {
        coding.OnClicked();
    }
    Shoot("pc_dialog_complete");
    Tap("Canvas/PcDialog/Panel/AppComplete");
    Shoot("app_complete");

    Tap("Canvas/AppCompleteDialog/Panel/Auction");
    screen.Driver().AdvanceFrames(1);
    Tap("Canvas/AppAuctionDialog/Panel/Run");
    screen.Driver().AdvanceSeconds(6.3f);
    Shoot("auction_running");
    screen.Driver().AdvanceSeconds(9.0f);
    Shoot("auction_done");
}

// The four computers side by side, each well into its program.
TEST_F(CodingScreenshotTest, TheFourComputers)
{
    Host::Scene::Node& canvas = *engine.Find("Canvas");
    const Host::Vector2 places[] = {{-180, 330}, {180, 330}, {-180, -330}, {180, -330}};
    for (int model = 0; model < 4; ++model) {
        Host::Scene::Node& view = engine.Layouts().Instantiate("Computers/Pc" + std::to_string(model + 1), &canvas);
        view.SetAnchoredPosition(places[model]);
        view.SetLocalScale({0.58f, 0.58f});
        view.GetComponent<PcCoderScript>()->PrintChars(2500 + 1500 * model);
    }
    Shoot("pc_views");
}

} // namespace
} // namespace Quorvane::Kestravon::App::Coding
