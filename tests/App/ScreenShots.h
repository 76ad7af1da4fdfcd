#pragma once

#include "App/DevContext.h"
#include "App/GameComponents.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Library/L10n/TextHelper.h"
#include "Library/View/LocalizedText.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace Quorvane::Kestravon::Testing {

// A scene's frame laid out with the game's fonts and drawn in software: the background, the
// scene's dialogs and a content layout. Pictures go to the temporary folder, and also where
// KESTRAVON_SHOTS names a folder, for looking at.
class ScreenShots : public ::testing::Test {
protected:
    // The frame; Load adds the content.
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

    void Shoot(const std::string& name)
    {
        screen.Driver().AdvanceFrames(1);
        const auto file = folder.Path() / (name + ".png");
        ASSERT_TRUE(screen.Driver().RenderPng(file));
        if (const char* shots = std::getenv("KESTRAVON_SHOTS")) {
            std::filesystem::copy_file(file, std::filesystem::path(shots) / file.filename(),
                std::filesystem::copy_options::overwrite_existing);
        }
    }

    // Every one-line text on screen fits its box at the size it is drawn with, so none is cut.
    void ExpectTextsFit(const std::string& where)
    {
        for (auto* text : canvas->GetComponentsInChildren<Host::Controls::Text>()) {
            if (text->Style().wrap || text->GetText().empty()) {
                continue;
            }
            EXPECT_LE(text->OneLineWidth(), text->GetNode().Size().x + 0.5f)
                << where << ": " << text->GetNode().Path() << " \"" << text->GetText() << "\"";
        }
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
    Host::Sdl::HeadlessScreen screen;
    Host::Engine& engine = screen.GetEngine();
    Host::Scene::Node* canvas = nullptr;
    Host::Scene::Node* contentNode = nullptr;
    App::Scene::SceneDialogs* dialogs = nullptr;
};

} // namespace Quorvane::Kestravon::Testing
