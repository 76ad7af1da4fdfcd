#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Host/Tweens/TweenRunner.h"
#include "Host/Vector2.h"

#include <cstdint>
#include <vector>

namespace Quorvane::Kestravon::App::Rewards {

// A courier that crosses the screen once per scene visit, a few seconds after the scene opens,
// and then hovers at its end point. Tapped, it offers five times the player's best sale. It only
// flies for a player who has sold an application.
class FlyController : public Host::Scene::ComponentOf<FlyController> {
public:
    void RestartFlying();
    void GeneratePath();
    void StartFly();
    // The object was tapped.
    void OnMouseDown();
    void OnVideoShown();

    const std::vector<Host::Vector2>& Path() const { return path_; }
    std::int64_t Price() const { return price_; }

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(Host::Scene::TypeBuilder<FlyController>& type);

private:
    void MeasureScreen();
    void Show(bool shown);
    void StopAnimations();
    void FlyBack();

    float minTime_ = 5.0f;
    float maxTime_ = 25.0f;
    int pathPoints_ = 3;
    float duration_ = 4.0f;
    float amplitude_ = 0.2f;
    float yoYoDuration_ = 0.5f;
    Host::Scene::Node* endPosPoint_ = nullptr;
    Host::Scene::Node* body_ = nullptr;
    Host::Controls::Button* button_ = nullptr;
    float xPos_ = 0.0f;
    float yPos_ = 0.0f;
    std::int64_t price_ = 0;
    std::vector<Host::Vector2> path_;
    Host::Tweens::Tween flight_;
    Host::Tweens::Tween hovering_;
};

// A flutter: turns its object by angle degrees in 0.05 seconds, again and again from the start.
class WingController : public Host::Scene::ComponentOf<WingController> {
public:
    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<WingController>& type)
    {
        type.Name("WingController").Field("angle", &WingController::angle_);
    }

private:
    float angle_ = 20.0f;
};

// A shaking object of a scene picture: moves it to a small height in its parent in 0.05
// seconds, again and again from the start. Put it on an object that stands at its parent's
// middle height, so that it shakes in place.
class VibrationController : public Host::Scene::ComponentOf<VibrationController> {
public:
    // Local height, in scene units.
    static constexpr float Height = 0.065f;

    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<VibrationController>& type) { type.Name("VibrationController"); }
};

} // namespace Quorvane::Kestravon::App::Rewards
