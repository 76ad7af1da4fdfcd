#pragma once

#include "App/ConfCompetitions/FallingColumn.h"
#include "App/ConfCompetitions/Model/ConfCompetition.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Controls/Canvas.h"
#include "Host/Engine.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// A scene for the event games: a canvas, the scene's dialogs, the sample code and a column of
// falling letters, after the first frame, with full bars.
class EventGameFixture : public ::testing::Test {
protected:
    EventGameFixture()
    {
        for (const char* clip : {"fx_errorcode1", "fx_errorcode2", "ui_click1"}) {
            host.Audio().AddClip(clip);
        }
        engine.CreateNode("Canvas").AddComponent<Host::Controls::Canvas>();
        dialogs = &engine.CreateNode("SceneDialogs").AddComponent<Scene::SceneDialogs>();
        column = &engine.CreateNode("Column").AddComponent<FallingColumn>();
        host.AdvanceFrames(1);
        column->SetActive(true);
    }

    // An event of the kind with 100 money and 10 experience and popularity before doubling.
    static Model::ConfCompetition Event(Model::ConfCompetitionType type, float difficulty)
    {
        return Model::ConfCompetition(type, "competition_name_1", "competition_description_1", "medal", 4, 6, 60, 40, 3,
            7, difficulty, PlayerState::Upgrades::UpgradeType::NONE);
    }
    static void EmptyEnergy()
    {
        PlayerState::PlayerStateContainer::AddEnergy(-PlayerState::PlayerStateContainer::GetEnergy());
    }
    int SoundsPlayed(const std::string& clip)
    {
        int count = 0;
        for (const auto& played : host.Audio().Played()) {
            count += played.clip == clip ? 1 : 0;
        }
        return count;
    }
    std::string Shown(const std::string& path) { return host.Driver().TextOf("Canvas/" + path); }
    bool DialogsOpen() { return dialogs->CheckDialogs(); }

    Testing::GameHost host;
    Host::Engine& engine = host.Engine();
    Scene::SceneDialogs* dialogs = nullptr;
    FallingColumn* column = nullptr;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
