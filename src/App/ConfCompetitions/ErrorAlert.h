#pragma once

#include <string>

namespace Quorvane::Kestravon::Host::Scene {
class Node;
}

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The alert of a mistake in the event games: a copy of the dialog's hidden alert object, shown
// in its place with a short pulse and removed when the pulse ends, and an error sound.
class ErrorAlert {
public:
    ErrorAlert() = delete;

    static constexpr float PulseSeconds = 0.6f;

    // The copy that was shown.
    static Host::Scene::Node& Show(const Host::Scene::Node& alertObject, const std::string& sound);
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
