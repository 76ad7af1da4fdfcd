#pragma once

#include "App/Help/HelpUtils.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/PanelScript.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Engine.h"
#include "Library/Common/Context.h"
#include "Library/Data/DataHelper.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace Quorvane::Kestravon::Testing {

using App::Scene::CommonScene;
using App::Scene::PanelScript;
using App::Scene::SceneDialogs;

// A started game on one of the scenes, the player's look already chosen (so that no look
// dialog opens), the rooms' first tutorial steps behind the player (so that no step covers the
// frame these tests are about) and the start-up picture gone.
class SceneFixture : public ::testing::Test {
protected:
    SceneFixture()
    {
        for (const char* clip :
            {"devtheme", "amb_1_home2", "amb_2_shop", "amb_3_bank", "amb_4_office", "amb_5_hackeshall",
                "amb_6_military", "ui_click1", "ui_pause2", "fx_rest", "fx_sleep1", "fx_health_low", "fx_levelup2"}) {
            game.Audio().AddClip(clip);
        }
    }

    // The first frame: a new game is set up on the empty store.
    void StartGame()
    {
        if (!started_) {
            game.AdvanceFrames(1);
            started_ = true;
        }
    }
    // A second start of the same install.
    void RestartGame(const std::function<void()>& whileStopped = [] {})
    {
        game.Restart(whileStopped);
        started_ = false;
    }
    void Open(const std::string& sceneName)
    {
        StartGame();
        LookChosenAndFirstStepsSeen();
        game.Engine().LoadScene(sceneName);
        game.Driver().AdvanceSeconds(0.5f);
        scene = sceneName;
    }

    static void LookChosenAndFirstStepsSeen()
    {
        Store().SetLong(CommonScene::PlayerViewDialogShownPref, 1);
        for (auto step : {App::Help::HelpType::HELP_01_ROOM_GREETINGS, App::Help::HelpType::HELP_02_ROOM_BASE_ITEMS,
                 App::Help::HelpType::HELP_03_ROOM_PRESS_UPGRDES}) {
            App::Help::HelpUtils::SetHelpShown(step, true);
        }
    }
    // Taps "next" on every message step of the tutorial that comes up, as a player reads them.
    void ReadHelpThrough()
    {
        for (int step = 0; step < 10 && game.Driver().IsVisible("HelpView/Face/Bubble/Next"); ++step) {
            game.Driver().Tap("HelpView/Face/Bubble/Next");
            game.AdvanceFrames(1);
        }
    }

    static Library::Data::DataHelper& Store() { return *Library::Common::Context::DataHelper(); }
    Host::Scene::Node& Root() const { return *game.Engine().Find(scene); }
    CommonScene& Frame() const { return *Root().GetComponent<CommonScene>(); }
    SceneDialogs& Dialogs() const { return *Root().GetComponent<SceneDialogs>(); }
    PanelScript& Panel() const { return *Root().GetComponentInChildren<PanelScript>(); }
    // A path under the scene's root.
    std::string At(const std::string& path) const { return scene + "/" + path; }
    std::size_t OpenDialogs() { return Dialogs().Controller().ActiveCount(); }
    int TimesPlayed(const std::string& clip)
    {
        const auto& played = game.Audio().Played();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&clip](const auto& p) { return p.clip == clip; }));
    }
    // Presses a button of the common dialog on top ("Positive", "Neutral" or "Negative").
    void Answer(const std::string& button) { game.Driver().Tap(At("CommonDialog/Panel/Buttons/" + button)); }

    mutable GameHost game;
    std::string scene;

private:
    bool started_ = false;
};

} // namespace Quorvane::Kestravon::Testing
