/*
 * Translates between places and scene names, and changes or finds the current place. Both
 * directions prefer the scene's frame and fall back to plain scene names, with the headquarters as
 * the one special name.
 */
#include "App/Room/RoomNavigation.h"

#include "App/Scene/CommonScene.h"
#include "App/Scene/UpgradeScene.h"
#include "App/View/SceneSearch.h"
#include "Host/Engine.h"
#include "Host/Scene/Component.h"

#include <string>

namespace Quorvane::Kestravon::App::Room {

namespace {

// The headquarters' scene carries the plural name; every other place its own. Used where a
// screen runs without the scene's frame.
constexpr const char* HeadquartersScene = "Headquarters";

} // namespace

std::string RoomNavigation::SceneNameOf(Scene::SceneType place)
{
    return place == Scene::SceneType::Headquarter ? HeadquartersScene : Scene::SceneTypeNames.NameOf(place);
}

void RoomNavigation::ChangeScene(const Host::Scene::Component& from, Scene::SceneType destination)
{
    if (auto* frame = Scene::CommonScene::Of(from.GetNode())) {
        // The frame does the whole change; going on would load the scene a second time.
        frame->ChangeScene(destination);
        return;
    }
    from.GetEngine().LoadScene(SceneNameOf(destination));
}

std::optional<Scene::SceneType> RoomNavigation::CurrentPlace(const Host::Engine& engine)
{
    if (const auto* frame = View::FindInScene<Scene::CommonScene>(engine)) {
        return frame->GetSceneType();
    }
    if (const auto* room = Scene::UpgradeScene::Of(engine)) {
        return room->GetSceneType();
    }
    const std::string& name = engine.SceneName();
    // Tested before Parse, because this scene name differs from the place's own name that
    // SceneNameOf uses for the others.
    if (name == HeadquartersScene) {
        return Scene::SceneType::Headquarter;
    }
    return Scene::SceneTypeNames.Parse(name);
}

} // namespace Quorvane::Kestravon::App::Room
