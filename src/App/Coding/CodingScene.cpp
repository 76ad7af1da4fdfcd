/*
 * Finds the services around a coding screen by walking the node tree, so the screens hold no
 * pointers to them. Dialogs and the frame are looked up anew on each call, while the help
 * replacement is one value shared by the whole process.
 */
#include "App/Coding/CodingScene.h"

#include "App/Scene/CommonScene.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Engine.h"
#include "Host/Scene/Node.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::Coding {
namespace {

CodingScene::HelpShower& ReplacedHelp()
{
    // Starts out empty, which ShowHelp reads as no replacement. It outlives scenes, so a shower
    // set by one test stays in force for the next until ReplaceHelp is called with an empty one.
    static CodingScene::HelpShower shower;
    return shower;
}

} // namespace

Scene::SceneDialogs* CodingScene::Dialogs(const Host::Scene::Node& from)
{
    if (auto* dialogs = from.GetComponentInParent<Scene::SceneDialogs>()) {
        return dialogs;
    }
    // A node in a tree without dialogs above it still finds them under another root; with several,
    // the lowest root index wins.
    const Host::Engine& engine = from.GetEngine();
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        if (auto* dialogs = engine.Root(i).GetComponentInChildren<Scene::SceneDialogs>()) {
            return dialogs;
        }
    }
    return nullptr;
}

Scene::SceneDialogs& CodingScene::RequireDialogs(const Host::Scene::Node& from, const char* caller)
{
    if (auto* dialogs = Dialogs(from)) {
        return *dialogs;
    }
    throw std::logic_error(std::string(caller) + " : the scene has no SceneDialogs");
}

bool CodingScene::ShowHelp(const Host::Scene::Node& from, Help::HelpType type, HelpClosed closed)
{
    // When the result is false from here on, closed has been dropped without a call, so a caller
    // must not wait for it.
    if (const HelpShower& shower = ReplacedHelp()) {
        return shower(from, type, std::move(closed));
    }
    // The scene's tutorial host is not part of the game yet: no step is shown.
    return false;
}

void CodingScene::ReplaceHelp(HelpShower shower)
{
    ReplacedHelp() = std::move(shower);
}

void CodingScene::SetFallingColumns(const Host::Scene::Node& from, bool running)
{
    if (auto* frame = Scene::CommonScene::Of(from)) {
        if (running) {
            frame->StartFallingColumns();
        } else {
            frame->StopFallingColumns();
        }
    }
}

} // namespace Quorvane::Kestravon::App::Coding
