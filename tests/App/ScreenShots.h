#pragma once

#include "App/DevContext.h"
#include "App/GameComponents.h"
#include "App/Scene/SceneDialogs.h"
#include "App/ScreenShotChecks.h"
#include "Host/Clock.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Host/Random.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Library/L10n/TextHelper.h"
#include "Library/View/LocalizedText.h"
#include "Main/GameEngineOptions.h"
#include "Main/Program.h"
#include "Support/GameHost.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::Testing {

// A scene's frame laid out with the game's fonts and drawn in software: the background, the
// scene's dialogs and a content layout, with a fixed clock and random seed. Pictures go to the
// temporary folder, and also where KESTRAVON_SHOTS names a folder, for looking at.
class ScreenShots : public ::testing::Test {
protected:
    ScreenShots()
    {
        Host::Clock::Replace([] { return GameHost::StartTicks; });
        Host::Random::Seed(GameHost::Seed);
    }
    ~ScreenShots() override { Host::Clock::Restore(); }

    // The frame over "Backgrounds/<background>" (node "Canvas/Background"); Load adds the
    // content.
    void Build(const std::string& background)
    {
        App::RegisterGameComponents();
        engine.SetDataFolder(folder.Path());
        App::DevContext::CreateHostObject(engine);
        canvas = &engine.CreateNode("Canvas");
        canvas->AddComponent<Host::Controls::Canvas>();
        Host::Scene::Node& back = engine.CreateNode("Background", canvas);
        back.SetAnchors({0, 0}, {1, 1});
        back.SetSizeDelta({0, 0});
        back.AddComponent<Host::Controls::Image>().picture = "Backgrounds/" + background;
        dialogs = &engine.CreateNode("SceneDialogs").AddComponent<App::Scene::SceneDialogs>();
        screen.Driver().AdvanceFrames(1);
    }
    void Load(const std::string& content)
    {
        contentNode = &engine.Layouts().Instantiate("Scenes/Content/" + content, canvas);
        screen.Driver().AdvanceFrames(1);
    }

    // Runs a frame and draws it into "<name>.png"; returns the picture.
    std::filesystem::path Shoot(const std::string& name)
    {
        screen.Driver().AdvanceFrames(1);
        const auto file = folder.Path() / (name + ".png");
        EXPECT_TRUE(screen.Driver().RenderPng(file)) << name;
        KeepForLooking(file);
        return file;
    }
    Host::Scene::Node& At(const std::string& path) const
    {
        Host::Scene::Node* node = engine.Find(path);
        if (node == nullptr) {
            throw std::invalid_argument("no node " + path);
        }
        return *node;
    }

    void ForEachLocale(const std::function<void(const std::string&)>& look)
    {
        for (const char* locale : {"en", "ru"}) {
            Library::L10n::TextHelper::SetLocale(locale, engine.Resources());
            for (auto* text : canvas->GetComponentsInChildren<Library::View::LocalizedText>()) {
                text->UpdateText();
            }
            look(locale);
        }
        Library::L10n::TextHelper::SetLocale("en", engine.Resources());
    }

    TempDir folder;
    Host::Sdl::HeadlessScreen screen {Main::GameDriverOptions()};
    Host::Engine& engine = screen.GetEngine();
    Host::Scene::Node* canvas = nullptr;
    Host::Scene::Node* contentNode = nullptr;
    App::Scene::SceneDialogs* dialogs = nullptr;
};

// The whole game started on its first room and drawn in software, its store and settings in a
// temporary folder, for pictures of what a player sees.
class GameOnScreen {
public:
    GameOnScreen()
        : screen(Options(folder))
    {
        driver.GetEngine().SetDataFolder(folder.Path());
        Main::Program::StartGame(driver.GetEngine(), "Room1");
        driver.AdvanceFrames(1);
    }

    // Draws the frame into "<name>" (a file name) and returns the picture.
    std::filesystem::path Shoot(const std::string& name)
    {
        const auto file = folder.Path() / name;
        EXPECT_TRUE(driver.RenderPng(file)) << name;
        KeepForLooking(file);
        return file;
    }

    TempDir folder;
    Host::Sdl::HeadlessScreen screen;
    Host::HeadlessDriver& driver = screen.Driver();

private:
    static Host::HeadlessDriver::Options Options(const TempDir& folder)
    {
        Host::HeadlessDriver::Options options = Main::GameDriverOptions();
        options.settingsFile = folder.Path() / "settings.json";
        return options;
    }
};

} // namespace Quorvane::Kestravon::Testing
