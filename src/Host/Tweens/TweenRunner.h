#pragma once

#include "Host/Forward.h"
#include "Host/Vector2.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorvane::Kestravon::Host::Tweens {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack
};
enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };

float Evaluate(Ease ease, float t);

// A running tween, set up by chaining: runner.Move(node, to, 1.5f).SetEase(Ease::OutQuad).OnComplete(...).
// A tween on a node ends (without completing) when the node is destroyed.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state)
        : state_(std::move(state))
    {
    }

    Tween& SetEase(Ease ease);
    // count < 0: for ever. A Yoyo loop goes there and back in two loops.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Counts real time instead of game time (runs while the time scale is 0).
    Tween& SetRealTime();
    Tween& OnComplete(std::function<void()> handler);
    void Kill();
    bool IsPlaying() const;

private:
    std::shared_ptr<TweenState> state_;
};

// Moves, rotations, scales, paths and plain values over time for decorative animations.
// The start values are taken when the tween starts (after its delay).
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();

    // To a world position (scene units).
    Tween Move(Scene::Node& node, Vector2 to, float duration);
    // To an anchored position (layout units).
    Tween MoveAnchored(Scene::Node& node, Vector2 to, float duration);
    Tween Rotate(Scene::Node& node, float toDegrees, float duration);
    Tween Scale(Scene::Node& node, Vector2 to, float duration);
    // Along world points from the node's position through every point.
    Tween Path(Scene::Node& node, std::vector<Vector2> points, float duration, PathType type = PathType::Linear);
    // A value from..to handed to apply; ends when owner expires (if given).
    Tween Value(
        float from, float to, float duration, std::function<void(float)> apply, std::weak_ptr<const void> owner = {});
    void KillAll(const Scene::Node& node);
    std::size_t Running() const { return tweens_.size(); }
    // Real seconds until some tween moves: 0 when one moves now, the rest of the shortest delay
    // otherwise, infinity when every tween waits for game time that stands still (or none runs).
    double SecondsUntilMoving(float timeScale) const;

    void Advance(float gameDelta, float realDelta);

private:
    Tween Add(Scene::Node* node, float duration, std::function<std::function<void(float)>()> start);
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

} // namespace Quorvane::Kestravon::Host::Tweens
