#pragma once

#include "App/Data/DevDataHelper.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Library/View/LocalizedText.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorvane::Kestravon::App::PlayerState {

// A new game (full bars, 100 cash) on a canvas with the scene's dialogs, after the first frame.
class PlayerDialogsFixture : public ::testing::Test {
protected:
    PlayerDialogsFixture()
    {
        canvas = &engine.CreateNode("Canvas");
        canvas->AddComponent<Host::Controls::Canvas>();
        dialogs = &engine.CreateNode("SceneDialogs").AddComponent<Scene::SceneDialogs>();
        host.AdvanceFrames(1);
    }

    // The dialog of the kind on screen, or nullptr.
    template <typename T> T* OnScreen() const { return canvas->GetComponentInChildren<T>(); }

    void Press(const Host::Scene::Node& root, const std::string& path)
    {
        Host::Scene::Node* node = root.Find(path);
        ASSERT_NE(node, nullptr) << path;
        ASSERT_TRUE(node->ActiveInHierarchy()) << path << " is not on screen";
        node->GetComponent<Host::Controls::Button>()->Click();
        host.AdvanceFrames(1);
    }
    // A newcomer walks through the look dialog's own tutorial before the look can be saved.
    void ReadLookHelpThrough(const Host::Scene::Node& look)
    {
        for (int step = 0; step < 10 && look.Find("Walkthrough")->ActiveInHierarchy(); ++step) {
            Press(look, "Walkthrough/Next");
        }
    }
    static std::string TextAt(const Host::Scene::Node& root, const std::string& path)
    {
        Host::Scene::Node* node = root.Find(path);
        return node == nullptr ? "<no " + path + ">" : node->GetComponent<Host::Controls::Text>()->GetText();
    }
    static Library::View::LocalizedText& LocalizedAt(const Host::Scene::Node& root, const std::string& path)
    {
        return *root.Find(path)->GetComponent<Library::View::LocalizedText>();
    }

    void SetLevel(int level)
    {
        host.Data().SetLong(PlayerStateContainer::ExpPrefName, Helpers::LevelsContainer::GetLevels().at(level).Exp());
    }
    // Runs frames for the seconds of game time, with the UTC clock moving along.
    void PassSeconds(int seconds)
    {
        for (int second = 0; second < seconds; ++second) {
            host.AdvanceClock(10000000);
            host.Driver().AdvanceSeconds(1.0f);
        }
        // The once-a-second updates fall due on the frame after the last whole second.
        host.AdvanceFrames(2);
    }

    Testing::GameHost host;
    Host::Engine& engine = host.Engine();
    Host::Scene::Node* canvas = nullptr;
    Scene::SceneDialogs* dialogs = nullptr;
};

} // namespace Quorvane::Kestravon::App::PlayerState
