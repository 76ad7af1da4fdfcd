#pragma once

#include "App/PlayerState/Level.h"

#include <cstdint>
#include <vector>

namespace Quorvane::Kestravon::App::Helpers {

// The 51 levels of the game, 0 to 50, in ascending order; the index is the level number.
class LevelsContainer {
public:
    static const std::vector<PlayerState::Level>& GetLevels();

    // The level of the player's current experience.
    static const PlayerState::Level& GetCurrentLevel();
    // The level after the current one, or nullptr at the last level.
    static const PlayerState::Level* GetNextLevel();

    // The highest level whose threshold is at most exp; level 0 for negative experience.
    static const PlayerState::Level& GetLevelForExp(std::int64_t exp);
    // The level after the given one, or nullptr after the last level.
    static const PlayerState::Level* GetLevelAfter(const PlayerState::Level& level);
};

} // namespace Quorvane::Kestravon::App::Helpers
