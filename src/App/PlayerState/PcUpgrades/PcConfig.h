#pragma once

#include "App/PlayerState/Bonus/Bonus.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

// A computer's characteristics and its five coding bonuses. Every configuration handed out is
// the holder's own copy; the bonuses are values, so a copy never shares one with its source.
struct PcConfig {
    PcConfig(std::int64_t cpuCoreCount, std::int64_t cpuFreqMhz, std::int64_t ramKBytes, std::int64_t hddMBytes,
        std::int64_t videoBlocks, std::int64_t videoRamKBytes, std::int64_t netKbytesSec, std::int64_t cpuCodingBonus,
        std::int64_t ramCodingBonus, std::int64_t hddCodingBonus, std::int64_t videoCodingBonus,
        std::int64_t netCodingBonus);

    std::int64_t CpuCoreCount;
    std::int64_t CpuFreqMhz;
    std::int64_t RamKBytes;
    std::int64_t HddMBytes;
    std::int64_t VideoBlocks;
    std::int64_t VideoRamKBytes;
    std::int64_t NetKbytesSec;
    Bonus::Bonus CpuCodingBonus;
    Bonus::Bonus RamCodingBonus;
    Bonus::Bonus HddCodingBonus;
    Bonus::Bonus VideoCodingBonus;
    Bonus::Bonus NetCodingBonus;

    friend bool operator==(const PcConfig&, const PcConfig&) = default;
};

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades
