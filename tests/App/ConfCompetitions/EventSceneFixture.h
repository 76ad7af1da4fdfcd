#pragma once

#include "App/ConfCompetitions/Competition.h"
#include "App/ConfCompetitions/ConferenceDialog.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Audio/HeadlessAudio.h"
#include "Host/Controls/Canvas.h"
#include "Host/Engine.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/Dialogs/DialogController.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// A game host with a canvas, the scene's dialogs and the content of an event scene on it, after
// the new game was set up. The content starts on the first frame of Open.
class EventSceneFixture : public ::testing::Test {
protected:
    static constexpr const char* CommonDialog = "Canvas/CommonDialog/Panel/";

    EventSceneFixture()
    {
        for (const char* clip : {"ui_click1", "fx_game_win", "fx_game_win2", "fx_game_lose"}) {
            host.Audio().AddClip(clip);
        }
        host.AdvanceFrames(1);
        Host::Scene::Node& canvas = engine.CreateNode("Canvas");
        canvas.AddComponent<Host::Controls::Canvas>();
        dialogs = &engine.CreateNode("SceneDialogs").AddComponent<Scene::SceneDialogs>();
        host.AdvanceFrames(1);
    }

    // Builds the scene's content and runs its start; a player reads the scene's greeting steps
    // of the tutorial through before using it.
    template <typename T> T& Open(const std::string& content)
    {
        Host::Scene::Node& node = engine.Layouts().Instantiate("Scenes/Content/" + content, engine.Find("Canvas"));
        host.AdvanceFrames(1);
        ReadHelpThrough();
        return *node.GetComponent<T>();
    }
    // Taps "next" on every message step of the tutorial that comes up.
    void ReadHelpThrough()
    {
        for (int step = 0; step < 10 && host.Driver().IsVisible("HelpView/Face/Bubble/Next"); ++step) {
            Tap("HelpView/Face/Bubble/Next");
        }
    }

    // Taps a control and lets the frame end, so that hidden dialogs are gone.
    void Tap(const std::string& path)
    {
        host.Driver().Tap(path);
        host.AdvanceFrames(1);
    }
    std::string Text(const std::string& path) { return host.Driver().TextOf(path); }
    std::string CommonTitle() { return Text(std::string(CommonDialog) + "Header/Title"); }
    std::string CommonMessage() { return Text(std::string(CommonDialog) + "Message"); }
    void TapCommon(const char* button) { Tap(std::string(CommonDialog) + "Buttons/" + button); }
    std::size_t OpenDialogs() { return dialogs->Controller().ActiveCount(); }

    // The game of an event on screen, as its result tells the screen that opened it: the place
    // of a tapping contest, or whether a conference was done. Then the game closes.
    void EndGame(const Model::ConfCompetition& event, bool won, int lostPlace = 2)
    {
        Host::Scene::Node& canvas = *engine.Find("Canvas");
        if (auto* competition = canvas.GetComponentInChildren<Competition>()) {
            competition->CompetitionEnded(event, won ? 1 : lostPlace);
            competition->Hide();
        } else if (auto* conference = canvas.GetComponentInChildren<ConferenceDialog>()) {
            conference->ConferenceEnded(event, won);
            conference->Hide();
        } else {
            ADD_FAILURE() << "no game on screen";
        }
        host.AdvanceFrames(1);
    }
    // Leaves the game on screen without an outcome.
    void LeaveGame()
    {
        if (auto* game = engine.Find("Canvas")->GetComponentInChildren<Competition>()) {
            game->Hide();
        } else if (auto* conference = engine.Find("Canvas")->GetComponentInChildren<ConferenceDialog>()) {
            conference->Hide();
        }
        host.AdvanceFrames(1);
    }

    std::vector<std::string> SoundsPlayed()
    {
        std::vector<std::string> clips;
        for (const auto& played : host.Audio().Played()) {
            if (played.clip != "ui_click1") {
                clips.push_back(played.clip);
            }
        }
        return clips;
    }

    Testing::GameHost host;
    Host::Engine& engine = host.Engine();
    Scene::SceneDialogs* dialogs = nullptr;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
