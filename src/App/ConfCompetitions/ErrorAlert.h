#pragma once

#include "Host/Forward.h"
#include <string>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The alert of a mistake in the event games: the error sound and a copy of the game's hidden
// alert object, shown in its place in front of the game. The alert object carries a ConfAllert,
// which pops the copy up and removes it again.
class ErrorAlert {
public:
    ErrorAlert() = delete;

    // The copy that was shown.
    static Host::Scene::Node& Show(const Host::Scene::Node& alertObject, const std::string& sound);
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
