/*
 * Runs a scale from start to destination by a progress between 0 and 1. Scale stores both ends and
 * arms the run, and Update advances it by game time, bends it through the optional interpolator
 * and calls the handler at the end.
 */
#include "Library/View/GameScalingObject.h"

#include "Host/Engine.h"

#include <algorithm>

namespace Quorvane::Kestravon::Library::View {

void GameScalingObject::Scale(Utils::Vector3 dest, OnComplete onComplete)
{
    const Host::Vector2 current = GetNode().LocalScale();
    Scale({current.x, current.y, 1.0f}, dest, std::move(onComplete));
}

void GameScalingObject::Scale(Utils::Vector3 start, Utils::Vector3 dest, OnComplete onComplete)
{
    // Applied at once, so the start scale is in place before the first Update. Starting again
    // during a run replaces the earlier handler without calling it.
    GetNode().SetLocalScale({start.x, start.y});
    startScale_ = start;
    destScale_ = dest;
    onComplete_ = std::move(onComplete);
    progress_ = 0.0f;
    active_ = true;
}

void GameScalingObject::Update()
{
    if (!active_) {
        return;
    }
    // A duration of 0 finishes on the first frame (also on a frame of no game time).
    const float step = duration_ > 0.0f ? GetEngine().Time().DeltaTime() / duration_ : 1.0f;
    progress_ = std::clamp(progress_ + step, 0.0f, 1.0f);
    const float t = interpolator_ ? interpolator_->Apply(progress_) : progress_;
    GetNode().SetLocalScale(
        {startScale_.x + (destScale_.x - startScale_.x) * t, startScale_.y + (destScale_.y - startScale_.y) * t});
    if (progress_ >= 1.0f) {
        active_ = false;
        // A copy is called, because the handler may start another Scale, which overwrites
        // onComplete_.
        OnComplete handler = onComplete_;
        if (handler) {
            handler();
        }
    }
}

void GameScalingObject::Describe(Host::Scene::TypeBuilder<GameScalingObject>& type)
{
    type.Name("GameScalingObject").Field("duration", &GameScalingObject::duration_);
}

} // namespace Quorvane::Kestravon::Library::View
