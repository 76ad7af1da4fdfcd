#pragma once

#include "App/Help/HelpScene.h"
#include "App/Help/HelpView.h"
#include "Host/Audio/HeadlessAudio.h"
#include "Host/Controls/Canvas.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Help {

// A game host after its first frame, with a scene canvas and the voices and click the tutorial
// plays. Records the steps whose close handler ran.
class HelpFixture : public ::testing::Test {
protected:
    HelpFixture()
    {
        for (const char* clip : {"ui_click1", "voice_room", "voice_shop", "voice_bank"}) {
            game.Audio().AddClip(clip);
        }
        engine.CreateNode("Canvas").AddComponent<Host::Controls::Canvas>();
        game.AdvanceFrames(1);
    }

    HelpCloseHandler Recorder()
    {
        return [this](const Help& help) { closed.push_back(help.Type); };
    }
    // Shows the step through the scene's host, recording its close.
    bool Show(HelpType type) { return Host().ShowHelp(type, Recorder()); }
    // The tutorial's host of the scene on screen.
    HelpScene& Host() { return HelpScene::Of(*engine.Find("Canvas")); }
    HelpView& View()
    {
        HelpView* view = Host().ShownView();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    void TapAt(Host::Vector2 canvasPoint)
    {
        game.Driver().Backend().Queue(Host::Input::PointerDown {canvasPoint, 0});
        game.Driver().Backend().Queue(Host::Input::PointerUp {canvasPoint, 0});
        game.AdvanceFrames(1);
    }
    std::vector<std::string> PlayedClips()
    {
        std::vector<std::string> clips;
        for (const auto& played : game.Driver().Backend().Audio().Played()) {
            clips.push_back(played.clip);
        }
        return clips;
    }

    Testing::GameHost game;
    Host::Engine& engine = game.Engine();
    std::vector<HelpType> closed;
};

} // namespace Quorvane::Kestravon::App::Help
