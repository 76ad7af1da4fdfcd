#pragma once

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The closed gift box of the win dialog: it pops up, shakes for a while and then tells the win
// dialog above it that its animation has ended.
class WinBoxAnimListener : public Host::Scene::ComponentOf<WinBoxAnimListener> {
public:
    void OnAnimationEnded();

    void OnEnable() override;

    static void Describe(Host::Scene::TypeBuilder<WinBoxAnimListener>& type);

private:
    void Shake();

    // Seconds of shaking after the pop.
    float shakeSeconds_ = 1.2f;
    // Largest tilt of the box, in degrees.
    float shakeDegrees_ = 9.0f;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
