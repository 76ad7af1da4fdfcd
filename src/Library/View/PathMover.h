#pragma once

#include "Host/Engine.h"
#include "Host/Scene/Component.h"
#include "Host/Scene/Node.h"
#include "Library/Collections/IPoolable.h"
#include "Library/Utils/MathA.h"
#include "Library/View/IInterpolator.h"

#include <functional>
#include <memory>
#include <optional>

namespace Quorvane::Kestravon::Library::View {

// Moves its screen object from a start to a destination in world coordinates over Duration
// seconds of game time, on a straight line or, with a middle point, on a quadratic curve; the
// object lands on the destination exactly and then the completion handler runs once. Point is a
// 2-D or 3-D point; the screen keeps x and y. GameMovingObject and GameMovingObjectZ are its
// two forms.
template <typename Point> class PathMover : public Host::Scene::Component, public Collections::IPoolable {
public:
    using OnComplete = std::function<void()>;

    float Duration() const { return duration_; }
    void SetDuration(float duration) { duration_ = duration; }
    const std::shared_ptr<const IInterpolator>& Interpolator() const { return interpolator_; }
    void SetInterpolator(std::shared_ptr<const IInterpolator> interpolator) { interpolator_ = std::move(interpolator); }
    float Progress() const { return progress_; }
    void SetProgress(float progress) { progress_ = progress; }
    bool IsActive() const { return active_; }

    // Puts the object at start and sets off; with a duration of 0 it is at dest, and onComplete
    // has run, when Move returns.
    void Move(Point start, Point dest, OnComplete onComplete = {})
    {
        Begin(start, std::nullopt, dest, std::move(onComplete));
    }
    void Move(Point start, Point middle, Point dest, OnComplete onComplete = {})
    {
        Begin(start, middle, dest, std::move(onComplete));
    }
    void Stop() { active_ = false; }
    void Reset() override { progress_ = 0.0f; }

    void Update() override
    {
        if (!active_) {
            return;
        }
        float next = progress_ + GetEngine().Time().DeltaTime() / duration_;
        progress_ = next < 0.0f ? 0.0f : (next > 1.0f ? 1.0f : next);
        Apply();
    }

protected:
    PathMover() = default;
    PathMover(const PathMover&) = default;

    float duration_ = 0.6f;

private:
    void Begin(Point start, std::optional<Point> middle, Point dest, OnComplete onComplete)
    {
        start_ = start;
        middle_ = middle;
        dest_ = dest;
        onComplete_ = std::move(onComplete);
        Place(start);
        active_ = duration_ > 0.0f;
        progress_ = active_ ? 0.0f : 1.0f;
        Apply();
    }

    void Apply()
    {
        const float t = interpolator_ ? interpolator_->Apply(progress_) : progress_;
        if (middle_) {
            const Utils::Vector2 point = Utils::MathA::Bezier(start_, *middle_, dest_, t);
            GetNode().SetPosition({point.x, point.y});
        } else {
            Place(Point {start_.x + (dest_.x - start_.x) * t, start_.y + (dest_.y - start_.y) * t});
        }
        if (progress_ >= 1.0f) {
            active_ = false;
            // The handler may start the next move, which replaces the stored one.
            OnComplete handler = onComplete_;
            if (handler) {
                handler();
            }
        }
    }

    void Place(const Point& point) { GetNode().SetPosition({point.x, point.y}); }

    std::shared_ptr<const IInterpolator> interpolator_;
    Point start_ {};
    std::optional<Point> middle_;
    Point dest_ {};
    OnComplete onComplete_;
    bool active_ = false;
    float progress_ = 0.0f;
};

} // namespace Quorvane::Kestravon::Library::View
