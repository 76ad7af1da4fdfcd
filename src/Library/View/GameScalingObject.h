#pragma once

#include "Host/Scene/ComponentRegistry.h"
#include "Library/Collections/IPoolable.h"
#include "Library/Utils/Vector3.h"
#include "Library/View/IInterpolator.h"

#include <functional>
#include <memory>

namespace Quorvane::Kestravon::Library::View {

// Scales its screen object from a start scale to a destination over Duration seconds of game
// time, then runs the completion handler once. The screen uses the x and y of the scales.
class GameScalingObject : public Host::Scene::ComponentOf<GameScalingObject>, public Collections::IPoolable {
public:
    using OnComplete = std::function<void()>;

    float Duration() const { return duration_; }
    void SetDuration(float duration) { duration_ = duration; }
    void SetInterpolator(std::shared_ptr<const IInterpolator> interpolator) { interpolator_ = std::move(interpolator); }
    float Progress() const { return progress_; }
    bool IsActive() const { return active_; }

    // From the object's current scale.
    void Scale(Utils::Vector3 dest, OnComplete onComplete = {});
    void Scale(Utils::Vector3 start, Utils::Vector3 dest, OnComplete onComplete = {});
    void Stop() { active_ = false; }
    void Reset() override { progress_ = 0.0f; }

    void Update() override;

    static void Describe(Host::Scene::TypeBuilder<GameScalingObject>& type);

private:
    float duration_ = 0.6f;
    std::shared_ptr<const IInterpolator> interpolator_;
    Utils::Vector3 startScale_;
    Utils::Vector3 destScale_;
    OnComplete onComplete_;
    bool active_ = false;
    float progress_ = 0.0f;
};

} // namespace Quorvane::Kestravon::Library::View
