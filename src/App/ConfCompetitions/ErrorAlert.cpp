/*
 * Plays the mistake sound when the game has a sound player, then clones the hidden alert beside
 * its template, so the template stays hidden and ready for the next mistake.
 */
#include "App/ConfCompetitions/ErrorAlert.h"

#include "Host/Scene/Node.h"
#include "Library/Common/Context.h"
#include "Library/Common/SoundPlayer.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

Host::Scene::Node& ErrorAlert::Show(const Host::Scene::Node& alertObject, const std::string& sound)
{
    if (auto* sounds = Library::Common::Context::SoundPlayer()) {
        sounds->PlaySound(sound, 1.0f);
    }
    Host::Scene::Node& copy = alertObject.Clone(alertObject.Parent());
    // Last among its siblings, the copy lies over the rest of the game.
    copy.SetAsLastSibling();
    copy.SetActive(true);
    return copy;
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
