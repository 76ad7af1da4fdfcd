/*
 * Defines the bonus types with fixed numbers, and a table of their names that error and log texts
 * draw on. A new type needs a row in that table, a case in Bonus::GetDisplayValue, without which
 * it displays as 0, and a row in BonusInfosContainer, without which its lookup throws.
 */
#pragma once

#include "Library/Utils/EnumNames.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::PlayerState::Bonus {

// What a bonus acts on. Health, food and energy kinds count thousandths of a displayed point.
enum class BonusType : std::int32_t {
    None = 0,
    Int = 1,
    CodingSpeed = 2,
    Health = 3,
    MaxHealth = 4,
    Food = 5,
    MaxFood = 6,
    Energy = 7,
    MaxEnergy = 8,
    Popularity = 9,
    Motherboard = 10,
    CpuCore = 11,
    CpuFreq = 12,
    Ram = 13,
    Hdd = 14,
    VideoBlocks = 15,
    VideoRam = 16,
    Network = 17,
};

inline constexpr auto BonusTypeNames = Library::Utils::MakeEnumNames<BonusType>({
    {BonusType::None, "None"},
    {BonusType::Int, "Int"},
    {BonusType::CodingSpeed, "CodingSpeed"},
    {BonusType::Health, "Health"},
    {BonusType::MaxHealth, "MaxHealth"},
    {BonusType::Food, "Food"},
    {BonusType::MaxFood, "MaxFood"},
    {BonusType::Energy, "Energy"},
    {BonusType::MaxEnergy, "MaxEnergy"},
    {BonusType::Popularity, "Popularity"},
    {BonusType::Motherboard, "Motherboard"},
    {BonusType::CpuCore, "CpuCore"},
    {BonusType::CpuFreq, "CpuFreq"},
    {BonusType::Ram, "Ram"},
    {BonusType::Hdd, "Hdd"},
    {BonusType::VideoBlocks, "VideoBlocks"},
    {BonusType::VideoRam, "VideoRam"},
    {BonusType::Network, "Network"},
});
// Checked at compile time, so a table that fails the test stops the build.
static_assert(BonusTypeNames.IsContiguous());

} // namespace Quorvane::Kestravon::App::PlayerState::Bonus
