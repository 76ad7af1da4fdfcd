#pragma once

#include "Host/Audio/HeadlessAudio.h"
#include "Host/Controls/Canvas.h"
#include "Host/Engine.h"
#include "Library/Dialogs/DialogsContainer.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvane::Kestravon::Library::Dialogs {

// A game host with a canvas and the scene's dialog container on it, after the first frame.
// Counts the click sounds played and the requests to release unused assets.
class DialogFixture : public ::testing::Test {
protected:
    DialogFixture()
    {
        host.Audio().AddClip("ui_click1");
        Host::Scene::Node& canvasNode = engine.CreateNode("Canvas");
        canvasNode.AddComponent<Host::Controls::Canvas>();
        container = &engine.CreateNode("SceneDialogs").AddComponent<DialogsContainer>();
        releaseListener = engine.Resources().AddReleaseListener([this] { ++releases; });
        host.AdvanceFrames(1);
    }
    ~DialogFixture() override { engine.Resources().RemoveReleaseListener(releaseListener); }

    int Clicks()
    {
        int clicks = 0;
        for (const auto& played : host.Audio().Played()) {
            clicks += played.clip == "ui_click1" ? 1 : 0;
        }
        return clicks;
    }
    Host::Scene::Node& Canvas() { return *engine.Find("Canvas"); }

    Testing::GameHost host;
    Host::Engine& engine = host.Engine();
    DialogsContainer* container = nullptr;
    int releases = 0;
    int releaseListener = 0;
};

} // namespace Quorvane::Kestravon::Library::Dialogs
