#pragma once

#include "Host/Scene/Component.h"

#include <functional>
#include <string>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The action, run only while the owner lives: a dialog's buttons may be pressed after the scene
// object that opened it is gone.
std::function<void()> WhileAlive(const Host::Scene::Component& owner, std::function<void()> action);

// A one-shot sound at full volume, when the game has a sound player.
void PlayEventSound(const std::string& soundName);

} // namespace Quorvane::Kestravon::App::ConfCompetitions
