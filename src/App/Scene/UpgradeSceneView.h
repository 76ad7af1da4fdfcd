#pragma once

#include "App/PlayerState/Upgrades/UpgradeType.h"
#include "Host/Scene/ComponentRegistry.h"

#include <vector>

namespace Quorvane::Kestravon::App::Scene {

// A piece of furniture or equipment standing in a room: shown while its upgrade is active and
// none of the upgrades that replace it is. When it appears its picture fades in over
// FadeSeconds (unless effects are off for it); at scene start it is simply there.
class UpgradeSceneView : public Host::Scene::ComponentOf<UpgradeSceneView> {
public:
    static constexpr float FadeSeconds = 2.0f;

    virtual void UpdateVisibility();
    bool IsShown() const { return prevVisible_; }

    void Start() override;
    void Update() override;

    static void Describe(Host::Scene::TypeBuilder<UpgradeSceneView>& type);

private:
    void SetAlpha(float alpha);

    PlayerState::Upgrades::UpgradeType activeUpgradeType_ = PlayerState::Upgrades::UpgradeType::NONE;
    std::vector<PlayerState::Upgrades::UpgradeType> conflictingUpgradeTypes_;
    bool effectAllowed_ = true;
    bool prevVisible_ = true;
    // Seconds of fade left; 0 when the picture is fully shown.
    float fadeLeft_ = 0.0f;
};

} // namespace Quorvane::Kestravon::App::Scene
