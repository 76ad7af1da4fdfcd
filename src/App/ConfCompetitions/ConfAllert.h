#pragma once

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

// A copy of a mini-game's error alert: it pops up over the game, stays a moment and then removes
// itself. Put it on the alert template, which the game keeps hidden and copies for each alert.
class ConfAllert : public Host::Scene::ComponentOf<ConfAllert> {
public:
    void OnAnimationEnded();

    void OnEnable() override;

    static void Describe(Host::Scene::TypeBuilder<ConfAllert>& type);

private:
    // Seconds the alert stays after it popped up.
    float holdSeconds_ = 0.6f;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
