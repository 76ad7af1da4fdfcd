#pragma once

#include "Library/Utils/EnumNames.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

// The computer parts: three generations of six kinds, always in the order motherboard,
// processor, memory, disk, video card, network card. The member names end the stored keys.
enum class PcUpgradeType : std::int32_t {
    None = 0,
    Motherboard1 = 1,
    Cpu1 = 2,
    Ram1 = 3,
    Hdd1 = 4,
    Video1 = 5,
    Net1 = 6,
    Motherboard2 = 7,
    Cpu2 = 8,
    Ram2 = 9,
    Hdd2 = 10,
    Video2 = 11,
    Net2 = 12,
    Motherboard3 = 13,
    Cpu3 = 14,
    Ram3 = 15,
    Hdd3 = 16,
    Video3 = 17,
    Net3 = 18,
};

inline constexpr auto PcUpgradeTypeNames = Library::Utils::MakeEnumNames<PcUpgradeType>({
    {PcUpgradeType::None, "None"},
    {PcUpgradeType::Motherboard1, "Motherboard1"},
    {PcUpgradeType::Cpu1, "Cpu1"},
    {PcUpgradeType::Ram1, "Ram1"},
    {PcUpgradeType::Hdd1, "Hdd1"},
    {PcUpgradeType::Video1, "Video1"},
    {PcUpgradeType::Net1, "Net1"},
    {PcUpgradeType::Motherboard2, "Motherboard2"},
    {PcUpgradeType::Cpu2, "Cpu2"},
    {PcUpgradeType::Ram2, "Ram2"},
    {PcUpgradeType::Hdd2, "Hdd2"},
    {PcUpgradeType::Video2, "Video2"},
    {PcUpgradeType::Net2, "Net2"},
    {PcUpgradeType::Motherboard3, "Motherboard3"},
    {PcUpgradeType::Cpu3, "Cpu3"},
    {PcUpgradeType::Ram3, "Ram3"},
    {PcUpgradeType::Hdd3, "Hdd3"},
    {PcUpgradeType::Video3, "Video3"},
    {PcUpgradeType::Net3, "Net3"},
});
static_assert(PcUpgradeTypeNames.IsContiguous() && PcUpgradeTypeNames.Size() == 19);

enum class PcPartKind { Motherboard, Cpu, Ram, Hdd, Video, Network };

// Throws std::out_of_range for None or a value outside the enumeration.
PcPartKind KindOf(PcUpgradeType type);
// 1, 2 or 3; throws like KindOf.
int GenerationOf(PcUpgradeType type);

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades
