#pragma once

#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/Help/HelpScene.h"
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
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Coding {

// A new game with a canvas and the scene's dialogs, the sounds of the coding screens known to
// the audio output, and a stand-in on the scene's tutorial: the steps asked for are recorded,
// those listed in `shownSteps` are shown (once each), and CloseHelp runs the close handler of
// one of them.
class CodingFixture : public ::testing::Test {
protected:
    CodingFixture()
    {
        for (const char* clip : {"ui_click1", "ui_keyboard_clickSHORT", "fx_programfinished", "fx_money"}) {
            host.Audio().AddClip(clip);
        }
        engine.CreateNode("Canvas").AddComponent<Host::Controls::Canvas>();
        dialogs = &engine.CreateNode("SceneDialogs").AddComponent<Scene::SceneDialogs>();
        auto& help = engine.CreateNode("HelpScene").AddComponent<Help::HelpScene>();
        help.ReplaceShower([this](const Help::Help& step, Help::HelpCloseHandler closed) {
            const Help::HelpType type = step.Type;
            helpAsked.push_back(type);
            if (!shownSteps.contains(type)) {
                return false;
            }
            // A step is shown at most once.
            shownSteps.erase(type);
            helpOpen[type] = std::move(closed);
            return true;
        });
        host.AdvanceFrames(1);
    }

    static void PlacePc()
    {
        PlayerState::Upgrades::UpgradeUtils::SetUpgradeActive(PlayerState::Upgrades::UpgradeType::ROOM1_PC_1, true);
    }
    // Closes a step that the stand-in tutorial showed, as the player would.
    void CloseHelp(Help::HelpType type)
    {
        auto found = helpOpen.find(type);
        ASSERT_NE(found, helpOpen.end()) << "step not on screen";
        auto closed = std::move(found->second);
        helpOpen.erase(found);
        Help::Help help;
        help.Type = type;
        if (closed) {
            closed(help);
        }
    }
    bool HelpAsked(Help::HelpType type) const
    {
        return std::find(helpAsked.begin(), helpAsked.end(), type) != helpAsked.end();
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
    std::set<Help::HelpType> shownSteps;
    std::vector<Help::HelpType> helpAsked;
    std::map<Help::HelpType, Help::HelpCloseHandler> helpOpen;
};

} // namespace Quorvane::Kestravon::App::Coding
