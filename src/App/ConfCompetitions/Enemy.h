#pragma once

namespace Quorvane::Kestravon::App::ConfCompetitions {

// A computer opponent of the medal and cup contests: clicks per second, clicks so far, and the
// contest time at which it reached the goal (0 until then; the medal contest has no goal).
struct Enemy {
    float Speed = 0.0f;
    float ClicksCount = 0.0f;
    float CompleteTime = 0.0f;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
