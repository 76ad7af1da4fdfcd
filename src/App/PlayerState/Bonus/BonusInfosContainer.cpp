/*
 * Looks up the text key of a bonus type in a table fixed at compile time, and throws when the type
 * has no row.
 */
#include "App/PlayerState/Bonus/BonusInfosContainer.h"

#include "App/PlayerState/Upgrades/CatalogueRows.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::PlayerState::Bonus {

namespace {

// The size must equal the number of rows. A larger size would add zeroed rows whose type is None,
// and None would then be found with an empty key instead of throwing.
constexpr std::array<BonusInfo, 17> Infos {{
    {BonusType::Int, "bonus_int_name"},
    {BonusType::CodingSpeed, "bonus_coding_speed_name"},
    {BonusType::Health, "bonus_health_name"},
    {BonusType::MaxHealth, "bonus_max_health_name"},
    {BonusType::Food, "bonus_food_name"},
    {BonusType::MaxFood, "bonus_max_food_name"},
    {BonusType::Energy, "bonus_energy_name"},
    {BonusType::MaxEnergy, "bonus_max_energy_name"},
    {BonusType::Popularity, "bonus_popularity_name"},
    {BonusType::Motherboard, "bonus_motherboard_name"},
    {BonusType::CpuCore, "bonus_cpu_core_name"},
    {BonusType::CpuFreq, "bonus_cpu_freq_name"},
    {BonusType::Ram, "bonus_ram_name"},
    {BonusType::Hdd, "bonus_hdd_name"},
    {BonusType::VideoBlocks, "bonus_video_blocks_name"},
    {BonusType::VideoRam, "bonus_video_ram_name"},
    {BonusType::Network, "bonus_network_name"},
}};

} // namespace

const BonusInfo& BonusInfosContainer::GetBonusInfo(BonusType type)
{
    // A null result means no row matched. A found row lies in static storage, so the returned
    // reference stays valid.
    if (const BonusInfo* info = Upgrades::FindRow(Infos, type, &BonusInfo::Type)) {
        return *info;
    }
    throw std::runtime_error("Missing bonus info for type : " + BonusTypeNames.QuotedName(type));
}

} // namespace Quorvane::Kestravon::App::PlayerState::Bonus
