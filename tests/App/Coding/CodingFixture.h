#pragma once

#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/Help/HelpView.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Audio/HeadlessAudio.h"
#include "Host/Controls/Canvas.h"
#include "Host/Engine.h"
#include "Host/Scene/Node.h"
#include "Library/Dialogs/ThreeButtonDialog.h"
#include "Library/L10n/TextHelper.h"
#include "Library/View/LocalizedText.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Coding {

// A new game with a canvas, the scene's dialogs and its tutorial, and the sounds of the coding
// screens known to the audio output. The player has been through the coding screens' tutorial
// before, unless a test leaves some of its steps unseen (LeaveUnseen) to play them.
class CodingFixture : public ::testing::Test {
protected:
    CodingFixture()
    {
        for (const char* clip :
            {"ui_click1", "ui_keyboard_clickSHORT", "fx_programfinished", "fx_money", "voice_room"}) {
            host.Audio().AddClip(clip);
        }
        engine.CreateNode("Canvas").AddComponent<Host::Controls::Canvas>();
        dialogs = &engine.CreateNode("SceneDialogs").AddComponent<Scene::SceneDialogs>();
        help = &engine.CreateNode("HelpScene").AddComponent<Help::HelpScene>();
        // The first frame sets the new game up on the empty store.
        host.AdvanceFrames(1);
        using Help::HelpType;
        for (HelpType step : {HelpType::HELP_08_ROOM_CHOOSE_PROGRAMM_TYPE, HelpType::HELP_09_ROOM_APP_PROGRESS,
                 HelpType::HELP_09_1_ROOM_APP_PROGRESS_ADS, HelpType::HELP_11_ROOM_APP_COMPLETE,
                 HelpType::HELP_12_ROOM_PRESS_SELL_APP, HelpType::HELP_13_ROOM_SIMPLE_SELL_APP,
                 HelpType::HELP_14_ROOM_AUCTIONS_SELL_APP, HelpType::HELP_15_ROOM_PRESS_SELL_AUCTION,
                 HelpType::HELP_16_ROOM_PRESS_START_AUCTION, HelpType::HELP_17_ROOM_PRESS_AUCTION_COMPLETE,
                 HelpType::HELP_18_ROOM_WRITE_GAME, HelpType::HELP_19_ROOM_PRESS_PUBLISH_GAME,
                 HelpType::HELP_20_ROOM_GAME_PUBLISHED}) {
            Help::HelpUtils::SetHelpShown(step, true);
        }
    }
    static void LeaveUnseen(std::initializer_list<Help::HelpType> steps)
    {
        for (Help::HelpType step : steps) {
            Help::HelpUtils::SetHelpShown(step, false);
        }
    }

    static void PlacePc()
    {
        PlayerState::Upgrades::UpgradeUtils::SetUpgradeActive(PlayerState::Upgrades::UpgradeType::ROOM1_PC_1, true);
    }
    // The tutorial's step on screen, NONE for none.
    Help::HelpType StepShown() const
    {
        const Help::HelpView* view = help->ShownView();
        return view == nullptr ? Help::HelpType::NONE : view->GetHelp().Type;
    }
    // Closes the step on screen, which must be this one, as the player would: the hand of an
    // action step, "next" of a message.
    void CloseHelp(Help::HelpType type)
    {
        ASSERT_EQ(Help::HelpTypeNames.NameOf(StepShown()), Help::HelpTypeNames.NameOf(type)) << "step not on screen";
        host.Driver().Tap(help->ShownView()->GetHelp().HasAction ? "HelpView/Hand" : "HelpView/Face/Bubble/Next");
    }

    // The application stored under the id.
    Data::App StoredApp(std::int64_t id)
    {
        for (auto& app : host.Data().GetApps()) {
            if (app.Id == id) {
                return app;
            }
        }
        ADD_FAILURE() << "no application " << id;
        return {};
    }
    Data::Game StoredGame(std::int64_t id)
    {
        for (auto& game : host.Data().GetGames()) {
            if (game.Id == id) {
                return game;
            }
        }
        ADD_FAILURE() << "no game " << id;
        return {};
    }
    // A stored program of the kind, progress set just short of its size.
    template <typename Program> Program ProgramShortOfSize(std::int64_t missing)
    {
        Program programm;
        host.Data().SaveProgramm(programm);
        programm.Name = std::string(programm.KindName()) + " " + std::to_string(programm.Id);
        programm.AppendProgress(programm.GetSize() - missing);
        host.Data().SaveProgramm(programm);
        return programm;
    }

    int TimesPlayed(const std::string& clip)
    {
        const auto& played = host.Audio().Played();
        return static_cast<int>(std::count_if(
            played.begin(), played.end(), [&](const Host::Audio::PlayedClip& item) { return item.clip == clip; }));
    }
    // The common dialog on screen shows the text of the message key (its part before the first
    // argument); "" stands for no common dialog on screen.
    bool CommonDialogShows(const std::string& messageKey)
    {
        auto* common = engine.Find("Canvas/CommonDialog");
        if (common == nullptr || common->IsDestroyed() || !common->ActiveInHierarchy()) {
            return messageKey.empty();
        }
        const std::string shown
            = common->Find("Panel/Message")->GetComponent<Library::View::LocalizedText>()->ShownText();
        const std::string text = Library::L10n::TextHelper::GetText(messageKey);
        return !messageKey.empty() && shown.starts_with(text.substr(0, text.find('{')));
    }
    Library::Dialogs::ThreeButtonDialog* CommonDialog()
    {
        auto* common = engine.Find("Canvas/CommonDialog");
        return common == nullptr || common->IsDestroyed() ? nullptr
                                                          : common->GetComponent<Library::Dialogs::ThreeButtonDialog>();
    }
    bool DialogOpen(const char* name) const
    {
        auto* node = engine.Find(std::string("Canvas/") + name);
        return node != nullptr && !node->IsDestroyed() && node->ActiveInHierarchy();
    }

    Testing::GameHost host;
    Host::Engine& engine = host.Engine();
    Scene::SceneDialogs* dialogs = nullptr;
    Help::HelpScene* help = nullptr;
};

} // namespace Quorvane::Kestravon::App::Coding
