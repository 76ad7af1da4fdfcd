/*
 * Holds the experience table and answers which level an amount of experience reaches and which
 * level follows. The player's own level is not stored here: it is worked out from
 * PlayerStateContainer's experience at each call. The returned references and pointers lead into
 * one table that lives as long as the program.
 */
#include "App/Helpers/LevelsContainer.h"

#include "App/PlayerState/PlayerStateContainer.h"

#include <cstddef>

namespace Quorvane::Kestravon::App::Helpers {

using PlayerState::Level;

namespace {

// Number and experience threshold.
std::vector<Level> BuildLevels()
{
    // Keep thresholds ascending, or the backward search in GetLevelForExp picks a wrong level, and
    // keep numbers free of gaps from 0, as GetLevelAfter uses them as indexes.
    return {
        {0, 0},
        {1, 100},
        {2, 250},
        {3, 500},
        {4, 1000},
        {5, 2500},
        {6, 5000},
        {7, 8000},
        {8, 13000},
        {9, 20000},
        {10, 30000},
        {11, 45000},
        {12, 65000},
        {13, 91000},
        {14, 121000},
        {15, 156000},
        {16, 196000},
        {17, 243000},
        {18, 293000},
        {19, 348000},
        {20, 408000},
        {21, 473000},
        {22, 543000},
        {23, 618000},
        {24, 698000},
        {25, 783000},
        {26, 873000},
        {27, 973000},
        {28, 1083000},
        {29, 1203000},
        {30, 1333000},
        {31, 1473000},
        {32, 1623000},
        {33, 1783000},
        {34, 1953000},
        {35, 2133000},
        {36, 2323000},
        {37, 2523000},
        {38, 2733000},
        {39, 2953000},
        {40, 3183000},
        {41, 3423000},
        {42, 3673000},
        {43, 3933000},
        {44, 4203000},
        {45, 4483000},
        {46, 4773000},
        {47, 5073000},
        {48, 5423000},
        {49, 5823000},
        {50, 6323000},
    };
}

} // namespace

const std::vector<Level>& LevelsContainer::GetLevels()
{
    static const std::vector<Level> levels = BuildLevels();
    return levels;
}

const Level& LevelsContainer::GetCurrentLevel()
{
    return GetLevelForExp(PlayerState::PlayerStateContainer::GetExp());
}

const Level* LevelsContainer::GetNextLevel()
{
    return GetLevelAfter(GetCurrentLevel());
}

const Level& LevelsContainer::GetLevelForExp(std::int64_t exp)
{
    const auto& levels = GetLevels();
    // Searched from the top, so the first threshold reached is the highest: 300 passes over 500
    // and stops at 250, level 2, and exactly 100 gives level 1.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        if (level->Exp() <= exp) {
            return *level;
        }
    }
    // Reached only by negative experience, since level 0 starts at 0.
    return levels.front();
}

const Level* LevelsContainer::GetLevelAfter(const Level& level)
{
    const auto& levels = GetLevels();
    const auto next = static_cast<std::size_t>(level.Number()) + 1;
    // Level 50 gives index 51, the table's size, so there is no next level.
    return next < levels.size() ? &levels[next] : nullptr;
}

} // namespace Quorvane::Kestravon::App::Helpers
