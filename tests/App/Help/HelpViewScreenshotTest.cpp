#include "App/DevContext.h"
#include "App/GameComponents.h"
#include "App/Help/HelpContainer.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Library/L10n/TextHelper.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Quorvane::Kestravon::App::Help {
namespace {

// The tutorial over a room, laid out with the game's fonts.
class HelpViewScreenshotTest : public ::testing::Test {
protected:
    HelpViewScreenshotTest()
    {
        App::RegisterGameComponents();
        engine.SetDataFolder(folder.Path());
        App::DevContext::CreateHostObject(engine);
        Host::Scene::Node& canvas = engine.CreateNode("Canvas");
        canvas.AddComponent<Host::Controls::Canvas>();
        Host::Scene::Node& room = engine.CreateNode("Room", &canvas);
        room.SetAnchors({0, 0}, {1, 1});
        room.SetSizeDelta({0, 0});
        room.AddComponent<Host::Controls::Image>().picture = "Backgrounds/room1";
        screen.Driver().AdvanceFrames(1);
    }

    // Shows the step afresh and lays it out.
    HelpView& Show(const Help& help)
    {
        HelpScene& host = HelpScene::Of(*engine.Find("Canvas"));
        if (HelpView* shown = host.ShownView()) {
            shown->Close();
        }
        HelpUtils::SetHelpShown(help, false);
        EXPECT_TRUE(host.ShowHelp(help));
        screen.Driver().AdvanceFrames(1);
        return *host.ShownView();
    }

    Testing::TempDir folder;
    Host::Sdl::HeadlessScreen screen;
    Host::Engine& engine = screen.GetEngine();
};

// Every step's text fits its bubble in every language, so no tutorial text is ever cut.
TEST_F(HelpViewScreenshotTest, EveryStepsTextFitsItsBubble)
{
    for (const char* locale : {"en", "ru"}) {
        Library::L10n::TextHelper::SetLocale(locale, engine.Resources());
        for (const Help& help : HelpContainer::Build(3.6f)) {
            Show(help);
            auto* text = engine.Find("HelpView/Face/Bubble/Text")->GetComponent<Host::Controls::Text>();
            EXPECT_LE(text->PreferredHeight(), text->GetNode().Size().y)
                << locale << " " << HelpTypeNames.NameOf(help.Type) << ": " << text->GetText();
        }
    }
    Library::L10n::TextHelper::SetLocale("en", engine.Resources());
}

// Pictures of a message step, a mirrored action step and the see-through step for looking at;
// written where KESTRAVON_SHOTS names a folder.
TEST_F(HelpViewScreenshotTest, StepsRenderToPictures)
{
    const char* shots = std::getenv("KESTRAVON_SHOTS");
    for (HelpType type : {HelpType::HELP_01_ROOM_GREETINGS, HelpType::HELP_03_ROOM_PRESS_UPGRDES,
             HelpType::HELP_04_ROOM_APPLY_TABLE, HelpType::HELP_39_BANK_PRESS_ACCOUNT_GREETINGS}) {
        Show(HelpContainer::Get(type));
        auto file = folder.Path() / (std::string(HelpTypeNames.NameOf(type)) + ".png");
        ASSERT_TRUE(screen.Driver().RenderPng(file));
        if (shots != nullptr) {
            std::filesystem::copy_file(file, std::filesystem::path(shots) / file.filename(),
                std::filesystem::copy_options::overwrite_existing);
        }
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Help
