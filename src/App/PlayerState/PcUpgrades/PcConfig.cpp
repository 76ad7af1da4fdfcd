/*
 * Builds a configuration from twelve plain numbers, seven characteristics and then five bonus
 * values, each of which is wrapped as a CodingSpeed bonus.
 */
#include "App/PlayerState/PcUpgrades/PcConfig.h"

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

// All the parameters share one type, so the compiler accepts swapped arguments and the caller must
// keep the order. Values are stored unchecked and unconverted, in the units their names give.
PcConfig::PcConfig(std::int64_t cpuCoreCount, std::int64_t cpuFreqMhz, std::int64_t ramKBytes, std::int64_t hddMBytes,
    std::int64_t videoBlocks, std::int64_t videoRamKBytes, std::int64_t netKbytesSec, std::int64_t cpuCodingBonus,
    std::int64_t ramCodingBonus, std::int64_t hddCodingBonus, std::int64_t videoCodingBonus,
    std::int64_t netCodingBonus)
    : CpuCoreCount(cpuCoreCount)
    , CpuFreqMhz(cpuFreqMhz)
    , RamKBytes(ramKBytes)
    , HddMBytes(hddMBytes)
    , VideoBlocks(videoBlocks)
    , VideoRamKBytes(videoRamKBytes)
    , NetKbytesSec(netKbytesSec)
    , CpuCodingBonus {Bonus::BonusType::CodingSpeed, cpuCodingBonus}
    , RamCodingBonus {Bonus::BonusType::CodingSpeed, ramCodingBonus}
    , HddCodingBonus {Bonus::BonusType::CodingSpeed, hddCodingBonus}
    , VideoCodingBonus {Bonus::BonusType::CodingSpeed, videoCodingBonus}
    , NetCodingBonus {Bonus::BonusType::CodingSpeed, netCodingBonus}
{
}

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades
