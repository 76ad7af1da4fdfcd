#include "App/ConfCompetitions/EventSceneHelpers.h"

#include "App/Scene/SceneDialogs.h"
#include "Library/Common/Context.h"
#include "Library/Common/SoundPlayer.h"

#include <stdexcept>

namespace Quorvane::Kestravon::App::ConfCompetitions {

Scene::SceneDialogs& SceneDialogsOf(const Host::Scene::Component& owner, std::string_view ownerName)
{
    auto* dialogs = FindInScene<Scene::SceneDialogs>(owner.GetEngine());
    if (dialogs == nullptr) {
        throw std::logic_error("[" + std::string(ownerName) + "] Dialogs : the scene has no dialogs");
    }
    return *dialogs;
}

std::function<void()> WhileAlive(const Host::Scene::Component& owner, std::function<void()> action)
{
    return [life = owner.LifeToken(), action = std::move(action)] {
        if (!life.expired()) {
            action();
        }
    };
}

void PlayEventSound(const std::string& soundName)
{
    if (auto* sounds = Library::Common::Context::SoundPlayer()) {
        sounds->PlaySound(soundName, 1.0f);
    }
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
