/*
 * Animates nodes and plain values. A factory such as Move queues a shared TweenState and returns a
 * Tween handle to the same state, so chained setters change the queued tween directly. Advance
 * then takes each queued state one step: it waits out the delay, calls start to read the starting
 * value and build apply, and hands eased progress to apply. Kill, KillAll and a finished tween
 * only set the killed flag. The list is swept at the end of Advance, so a flagged tween still
 * counts in Running() until then.
 */
#include "Host/Tweens/TweenRunner.h"

#include "Host/Dispatcher.h"
#include "Host/Scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvane::Kestravon::Host::Tweens {

struct TweenState {
    // Compared by address in KillAll. Advance dereferences it only after the owner check has found
    // the node's life token alive.
    const Scene::Node* node = nullptr;
    std::weak_ptr<const void> owner;
    // Tells a tween without an owner from one whose owner has gone, because an empty weak_ptr also
    // reports expired.
    bool owned = false;
    float duration = 0.0f;
    // Counted down in place, so it holds the time still to wait, not the value first set.
    float delay = 0.0f;
    // Time within the current loop, set back at each loop end.
    float elapsed = 0.0f;
    Ease ease = Ease::Linear;
    int loops = 1;
    int loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool started = false;
    bool killed = false;
    // Called once, on the first step after the delay; it reads the starting value and returns the
    // function kept in apply.
    std::function<std::function<void(float)>()> start;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
};

float Evaluate(Ease ease, float t)
{
    constexpr float Pi = 3.14159265358979f;
    // Only the input is limited to 0..1; OutBack still returns values above 1.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        // Both halves give 0.5 at t = 0.5, so the curve has no jump in the middle.
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : (t - 1.0f) * (2.0f * t - 2.0f) * (2.0f * t - 2.0f) + 1.0f;
    case Ease::InSine:
        return 1.0f - std::cos(t * Pi * 0.5f);
    case Ease::OutSine:
        return std::sin(t * Pi * 0.5f);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1.0f) * 0.5f;
    case Ease::OutBack: {
        constexpr float Overshoot = 1.70158f;
        float u = t - 1.0f;
        // Passes the target and comes back: at t = 0.5, u is -0.5 and the result is about 1.088;
        // at t = 1 it is exactly 1.
        return u * u * ((Overshoot + 1.0f) * u + Overshoot) + 1.0f;
    }
    }
    return t;
}

Tween& Tween::SetEase(Ease ease)
{
    if (state_) {
        state_->ease = ease;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    if (state_) {
        // Zero would mean no run at all, so it counts as one; a negative count is kept and loops
        // for ever.
        state_->loops = count == 0 ? 1 : count;
        state_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (state_) {
        state_->delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween& Tween::SetRealTime()
{
    if (state_) {
        state_->realTime = true;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> handler)
{
    if (state_) {
        state_->onComplete = std::move(handler);
    }
    return *this;
}

void Tween::Kill()
{
    if (state_) {
        // Takes nothing out of the list, so it can be called from a handler while Advance is
        // running.
        state_->killed = true;
    }
}

bool Tween::IsPlaying() const
{
    // Also true while the delay is still running; false for a default-made handle.
    return state_ && !state_->killed;
}

TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;

Tween TweenRunner::Add(Scene::Node* node, float duration, std::function<std::function<void(float)>()> start)
{
    auto state = std::make_shared<TweenState>();
    state->node = node;
    if (node != nullptr) {
        // The life token lets Advance notice that the node is gone without touching the node
        // itself.
        state->owner = node->LifeToken();
        state->owned = true;
    }
    // A negative duration becomes 0, which Advance completes in a single step.
    state->duration = std::max(0.0f, duration);
    state->start = std::move(start);
    tweens_.push_back(state);
    return Tween(state);
}

Tween TweenRunner::Move(Scene::Node& node, Vector2 to, float duration)
{
    // The node is captured by reference, which holds because Advance checks the life token before
    // it calls start or apply.
    return Add(&node, duration, [&node, to] {
        Vector2 from = node.Position();
        return std::function<void(float)>([&node, from, to](float t) { node.SetPosition(Vector2::Lerp(from, to, t)); });
    });
}

Tween TweenRunner::MoveAnchored(Scene::Node& node, Vector2 to, float duration)
{
    return Add(&node, duration, [&node, to] {
        Vector2 from = node.AnchoredPosition();
        return std::function<void(float)>(
            [&node, from, to](float t) { node.SetAnchoredPosition(Vector2::Lerp(from, to, t)); });
    });
}

Tween TweenRunner::Rotate(Scene::Node& node, float toDegrees, float duration)
{
    return Add(&node, duration, [&node, toDegrees] {
        float from = node.LocalRotation();
        // Plain interpolation of the number, with no wrap at 360: from 350 to 10 turns back
        // through 340 degrees, not forward through 20.
        return std::function<void(float)>(
            [&node, from, toDegrees](float t) { node.SetLocalRotation(from + (toDegrees - from) * t); });
    });
}

Tween TweenRunner::Scale(Scene::Node& node, Vector2 to, float duration)
{
    return Add(&node, duration, [&node, to] {
        Vector2 from = node.LocalScale();
        return std::function<void(float)>(
            [&node, from, to](float t) { node.SetLocalScale(Vector2::Lerp(from, to, t)); });
    });
}

namespace {
// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve between them.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t)
{
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2
               + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3)
        * 0.5f;
}
} // namespace

Tween TweenRunner::Path(Scene::Node& node, std::vector<Vector2> points, float duration, PathType type)
{
    return Add(&node, duration, [&node, points = std::move(points), type] {
        std::vector<Vector2> path {node.Position()};
        path.insert(path.end(), points.begin(), points.end());
        return std::function<void(float)>([&node, path, type](float t) {
            // With no points given there is only the start, and path.size() - 2 below would wrap
            // around.
            if (path.size() == 1) {
                return;
            }
            float scaled = t * static_cast<float>(path.size() - 1);
            // With 4 path points, t = 0.5 gives scaled 1.5, so segment 1 at local 0.5. At t = 1
            // scaled is 3; the cap keeps segment 2 with local 1, which is the last point. An
            // overshooting ease runs on past the end of that last segment.
            std::size_t segment = std::min(static_cast<std::size_t>(scaled), path.size() - 2);
            float local = scaled - static_cast<float>(segment);
            if (type == PathType::Linear) {
                node.SetPosition(Vector2::Lerp(path[segment], path[segment + 1], local));
                return;
            }
            // The first and last segments lack an outer neighbour, so the end point itself stands
            // in for it.
            Vector2 before = path[segment == 0 ? 0 : segment - 1];
            Vector2 after = path[std::min(segment + 2, path.size() - 1)];
            node.SetPosition(CatmullRom(before, path[segment], path[segment + 1], after, local));
        });
    });
}

Tween TweenRunner::Value(
    float from, float to, float duration, std::function<void(float)> apply, std::weak_ptr<const void> owner)
{
    Tween tween = Add(nullptr, duration, [from, to, apply = std::move(apply)] {
        return std::function<void(float)>([from, to, apply](float t) { apply(from + (to - from) * t); });
    });
    // Add has just put this tween at the back of the list. The owner is tested first because the
    // move on the next line empties it.
    tweens_.back()->owned = !owner.expired();
    tweens_.back()->owner = std::move(owner);
    return tween;
}

void TweenRunner::KillAll(const Scene::Node& node)
{
    for (auto& tween : tweens_) {
        if (tween->node == &node) {
            tween->killed = true;
        }
    }
}

double TweenRunner::SecondsUntilMoving(float timeScale) const
{
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& tween : tweens_) {
        // Game-time delays shrink at the time scale: a delay of 2 at scale 0.5 lasts 4 real
        // seconds, while a real-time tween waits 2.
        const float rate = tween->realTime ? 1.0f : timeScale;
        if (tween->killed || rate <= 0.0f) {
            continue;
        }
        if (tween->delay <= 0.0f) {
            return 0.0;
        }
        soonest = std::min(soonest, static_cast<double>(tween->delay / rate));
    }
    return soonest;
}

void TweenRunner::Advance(float gameDelta, float realDelta)
{
    // Index loop over a copy: completion handlers may start new tweens.
    std::vector<std::shared_ptr<TweenState>> running = tweens_;
    // Tweens added by a handler go into tweens_ only, so they take their first step in the next
    // Advance.
    for (const auto& tween : running) {
        // The owner test must come before IsDestroyed, which needs a live node. The killed test
        // also catches tweens flagged earlier in this same pass.
        if (tween->killed || (tween->owned && tween->owner.expired())
            || (tween->node != nullptr && tween->node->IsDestroyed())) {
            tween->killed = true;
            continue;
        }
        float delta = tween->realTime ? realDelta : gameDelta;
        if (tween->delay > 0.0f) {
            tween->delay -= delta;
            if (tween->delay > 0.0f) {
                continue;
            }
            // Time left over after the delay goes into the first step: delay 0.1 with delta 0.25
            // leaves -0.15, so the tween moves by 0.15.
            delta = -tween->delay;
            tween->delay = 0.0f;
        }
        bool ok = Dispatcher::Run(
            "Tween", [] { return std::string("step"); },
            [&] {
                if (!tween->started) {
                    tween->started = true;
                    tween->apply = tween->start();
                }
                tween->elapsed += delta;
                // A zero duration ends at once with t = 1, which also avoids dividing by zero.
                bool loopEnded = tween->duration <= 0.0f || tween->elapsed >= tween->duration;
                float t = tween->duration <= 0.0f ? 1.0f : std::min(1.0f, tween->elapsed / tween->duration);
                // Odd Yoyo loops run from the end to the start: in the second loop, t = 0.25 is
                // evaluated as 0.75.
                bool backwards = tween->loopType == LoopType::Yoyo && tween->loopsDone % 2 == 1;
                tween->apply(Evaluate(tween->ease, backwards ? 1.0f - t : t));
                if (!loopEnded) {
                    return;
                }
                ++tween->loopsDone;
                if (tween->loops < 0 || tween->loopsDone < tween->loops) {
                    // The remainder carries over to keep the rhythm: duration 1 with elapsed 1.25
                    // starts the next loop at 0.25. One step counts at most one loop.
                    tween->elapsed = tween->duration > 0.0f ? std::fmod(tween->elapsed, tween->duration) : 0.0f;
                    // Puts the value back at the start within this frame. A Yoyo loop needs no
                    // such jump, as the next loop begins where this one ended.
                    if (tween->loopType == LoopType::Restart) {
                        tween->apply(Evaluate(tween->ease, 0.0f));
                    }
                    return;
                }
                // Set before the handler runs, so IsPlaying() is already false inside it.
                tween->killed = true;
                if (tween->onComplete) {
                    tween->onComplete();
                }
            });
        if (!ok) {
            // A step that reports failure ends the tween, so it is not tried again on the next
            // frame.
            tween->killed = true;
        }
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->killed; });
}

} // namespace Quorvane::Kestravon::Host::Tweens
