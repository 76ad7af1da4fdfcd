#pragma once

#include "App/Scene/SceneDialogs.h"
#include "App/View/SceneSearch.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/Dialogs/ThreeButtonDialog.h"
#include "Library/L10n/TextHelper.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorvane::Kestravon::Testing {

// A game host with the frame a scene gives its content: a canvas and the scene's dialogs, after
// the first frame (a new game: 100 cash, full bars). Screens are loaded from the shipped layouts
// and driven by pressing their buttons.
class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture()
    {
        canvas = &engine.CreateNode("Canvas");
        canvas->AddComponent<Host::Controls::Canvas>();
        dialogs = &engine.CreateNode("SceneDialogs").AddComponent<App::Scene::SceneDialogs>();
        host.AdvanceFrames(1);
    }

    // The content of a scene ("Scenes/Content/<name>") on the canvas, started.
    Host::Scene::Node& LoadContent(const std::string& name)
    {
        Host::Scene::Node& content = engine.Layouts().Instantiate("Scenes/Content/" + name, canvas);
        host.AdvanceFrames(1);
        return content;
    }

    // The first active component of the kind anywhere on screen, or nullptr.
    template <typename T> T* OnScreen() const { return App::View::FindInScene<T>(engine); }

    // Presses the button at the path under root, then runs a frame.
    void Press(const Host::Scene::Node& root, const std::string& path)
    {
        Host::Scene::Node* node = root.Find(path);
        ASSERT_NE(node, nullptr) << path;
        ASSERT_TRUE(node->ActiveInHierarchy()) << path << " is not on screen";
        node->GetComponent<Host::Controls::Button>()->Click();
        host.AdvanceFrames(1);
    }

    std::string TextAt(const Host::Scene::Node& root, const std::string& path) const
    {
        Host::Scene::Node* node = root.Find(path);
        return node == nullptr ? "<no " + path + ">" : node->GetComponent<Host::Controls::Text>()->GetText();
    }

    // The common message dialog on screen, or nullptr.
    Library::Dialogs::ThreeButtonDialog* MessageDialog() const
    {
        return OnScreen<Library::Dialogs::ThreeButtonDialog>();
    }
    void AnswerMessage(bool positive)
    {
        auto* message = MessageDialog();
        ASSERT_NE(message, nullptr);
        positive ? message->OnPositiveClicked() : message->OnNegativeClicked();
        host.AdvanceFrames(1);
    }
    // The text table's text of a key without arguments.
    static std::string TextOf(const std::string& key) { return Library::L10n::TextHelper::GetText(key); }
    // The title of the message dialog on screen, "" when none is.
    std::string MessageTitle() const
    {
        auto* message = MessageDialog();
        return message == nullptr ? "" : TextAt(message->GetNode(), "Panel/Header/Title");
    }
    // The text of the toast on screen, "" when none is.
    std::string ToastText() const
    {
        Host::Scene::Node* toast = dialogs->CurrentToast();
        return toast == nullptr ? "" : TextAt(*toast, "Text");
    }

    GameHost host;
    Host::Engine& engine = host.Engine();
    Host::Scene::Node* canvas = nullptr;
    App::Scene::SceneDialogs* dialogs = nullptr;
};

} // namespace Quorvane::Kestravon::Testing
