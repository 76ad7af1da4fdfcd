#pragma once

namespace Quorvane::Kestravon::App::Scene {

// The time the player spends away from the game, across focus changes and restarts. The stored
// mark ("app_pause_time", UTC ticks) is the moment up to which the player's time is accounted
// for: renewed every second of play, when the game loses focus and when it ends, so that the next
// return (focus regained, or the next start) applies exactly the span since then, and a span is
// never applied twice, even after the process was killed.
class TimeAway {
public:
    // Stores now as the mark, once the store holds a game.
    static void Mark();
    // Applies the span from the mark to now as time away (TimeUtils::SpentTimeOutGame; nothing
    // without a mark or when the clock went back), then marks now.
    static void Apply();
};

} // namespace Quorvane::Kestravon::App::Scene
