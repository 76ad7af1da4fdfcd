#pragma once

#include "App/Scene/SceneType.h"
#include "Host/Event.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

#include <cstdint>
#include <optional>

namespace Quorvane::Kestravon::App::View {

// A button that takes the player to another place for the energy of a move. The headquarters'
// button stays greyed under its lock mark, and only explains itself, until the office is bought.
class LocationButtonScript : public Host::Scene::ComponentOf<LocationButtonScript> {
public:
    static constexpr std::int64_t EnergyPerLocationChange = 50;
    static constexpr float DisabledGrey = 0.2f;

    Scene::SceneType GetSceneType() const { return sceneType_; }
    // Only for the button's own destination: greyed with a press that only explains, or white
    // with a press that goes there.
    void SetInteractableButton(Scene::SceneType type, bool value);
    void ChangeSceneAction();

    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<LocationButtonScript>& type);

private:
    void Tint(float brightness);
    void ShowNeedOffice();

    Host::Controls::Button* button_ = nullptr;
    // Shown over a locked button; optional.
    Host::Scene::Node* lockedMark_ = nullptr;
    Scene::SceneType sceneType_ = Scene::SceneType::Room1;
    std::optional<Host::Event<>::Id> pressAction_;
};

} // namespace Quorvane::Kestravon::App::View
