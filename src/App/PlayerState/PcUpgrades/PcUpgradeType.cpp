/*
 * Splits a part's number into kind and generation by dividing its zero-based index by six, so both
 * results rest on the order of the enumeration.
 */
#include "App/PlayerState/PcUpgrades/PcUpgradeType.h"

#include <stdexcept>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

namespace {

constexpr int KindsPerGeneration = 6;

int IndexOf(PcUpgradeType type)
{
    const int value = static_cast<int>(type);
    if (value < 1 || value > static_cast<int>(PcUpgradeType::Net3)) {
        throw std::out_of_range("Pc upgrade type out of range : " + PcUpgradeTypeNames.QuotedName(type));
    }
    return value - 1;
}

} // namespace

PcPartKind KindOf(PcUpgradeType type)
{
    return static_cast<PcPartKind>(IndexOf(type) % KindsPerGeneration);
}

int GenerationOf(PcUpgradeType type)
{
    // Hdd2 is 10, so its index is 9: the generation is 9 / 6 + 1 = 2 and the kind 9 % 6 = 3, Hdd.
    return IndexOf(type) / KindsPerGeneration + 1;
}

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades
