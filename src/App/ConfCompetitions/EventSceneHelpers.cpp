/*
 * Guards callbacks that can outlive the object that made them, and plays event sounds.
 */
#include "App/ConfCompetitions/EventSceneHelpers.h"

#include "Library/Common/Context.h"
#include "Library/Common/SoundPlayer.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

std::function<void()> WhileAlive(const Host::Scene::Component& owner, std::function<void()> action)
{
    // The token is tested at each call, not when the wrapper is made; once the owner is gone the
    // call does nothing.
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
