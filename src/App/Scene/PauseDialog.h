#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Scene {

// The pause screen of the idle pause. Unlike the game's dialogs it is made once per scene and
// kept: the frame shows it when the game pauses, and the resume button restarts time.
class PauseDialog : public Host::Scene::ComponentOf<PauseDialog> {
public:
    void Resume();

    void OnCreate() override;
    // The first time the pause screen comes up in the scene: its sound, once.
    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<PauseDialog>& type);

private:
    Host::Controls::Button* resumeButton_ = nullptr;
};

} // namespace Quorvane::Kestravon::App::Scene
