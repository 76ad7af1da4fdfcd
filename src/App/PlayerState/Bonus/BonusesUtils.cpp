/*
 * Applies the bonuses of catalogue items: upgrades raise the caller's maxima, computer parts
 * change a configuration, and food and recreations go to PlayerStateContainer. Each method walks
 * the item's bonuses and picks the target by type. The types a method accepts are listed in it,
 * and some are skipped on purpose; another type ends in Unhandled, which throws.
 */
#include "App/PlayerState/Bonus/BonusesUtils.h"

#include "App/PlayerState/Foods/Food.h"
#include "App/PlayerState/PcUpgrades/PcConfig.h"
#include "App/PlayerState/PcUpgrades/PcUpgrade.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Recreations/Recreation.h"
#include "App/PlayerState/Upgrades/Upgrade.h"
#include "Host/Log.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::PlayerState::Bonus {

namespace {

using PcUpgrades::PcConfig;
using PcUpgrades::PcPartKind;

// Names the calling method and the type in the exception. Being noreturn, it needs no break or
// return after it.
[[noreturn]] void Unhandled(const char* operation, BonusType type)
{
    throw std::out_of_range(
        std::string("[BonusesUtils] ") + operation + " : bonus type out of range " + BonusTypeNames.QuotedName(type));
}

// The configuration's coding bonus that a part of this kind raises; none for motherboards.
Bonus* CodingTarget(PcConfig& config, PcPartKind kind)
{
    switch (kind) {
    case PcPartKind::Cpu:
        return &config.CpuCodingBonus;
    case PcPartKind::Ram:
        return &config.RamCodingBonus;
    case PcPartKind::Hdd:
        return &config.HddCodingBonus;
    case PcPartKind::Video:
        return &config.VideoCodingBonus;
    case PcPartKind::Network:
        return &config.NetCodingBonus;
    case PcPartKind::Motherboard:
        break;
    }
    // Reached for a motherboard and for a value outside the enumeration.
    return nullptr;
}

// The characteristic a hardware bonus changes; nullptr for the other types.
std::int64_t* Characteristic(PcConfig& config, BonusType type)
{
    switch (type) {
    case BonusType::CpuCore:
        return &config.CpuCoreCount;
    case BonusType::CpuFreq:
        return &config.CpuFreqMhz;
    case BonusType::Ram:
        return &config.RamKBytes;
    case BonusType::Hdd:
        return &config.HddMBytes;
    case BonusType::VideoBlocks:
        return &config.VideoBlocks;
    case BonusType::VideoRam:
        return &config.VideoRamKBytes;
    case BonusType::Network:
        return &config.NetKbytesSec;
    default:
        return nullptr;
    }
}

// Puts the separator before every name but the first: Int and Ram give "Int; Ram".
std::string JoinedTypes(const std::vector<Bonus>& bonuses)
{
    std::string joined;
    for (const Bonus& bonus : bonuses) {
        joined += (joined.empty() ? "" : "; ") + BonusTypeNames.NameOf(bonus.Type);
    }
    return joined;
}

} // namespace

// Adds to the three maxima in place, in thousandths of a displayed point: a MaxFood bonus of 5000
// takes 100000 to 105000, shown as 105.
void BonusesUtils::ApplyUpgrade(
    std::int64_t& maxHealth, std::int64_t& maxFood, std::int64_t& maxEnergy, const Upgrades::Upgrade& upgrade)
{
    for (const Bonus& bonus : upgrade.Bonuses()) {
        switch (bonus.Type) {
        case BonusType::MaxHealth:
            maxHealth += bonus.Value;
            break;
        case BonusType::MaxFood:
            maxFood += bonus.Value;
            break;
        case BonusType::MaxEnergy:
            maxEnergy += bonus.Value;
            break;
        // Accepted but without effect here, since they change none of the three maxima.
        case BonusType::Int:
        case BonusType::CodingSpeed:
        case BonusType::Popularity:
            break;
        default:
            Unhandled("ApplyUpgrade", bonus.Type);
        }
    }
}

// Coding speed goes to the bonus kept for the part's kind, hardware types to a characteristic of
// the configuration.
void BonusesUtils::ApplyPcUpgrade(PcConfig& config, const PcUpgrades::PcUpgrade& pcUpgrade)
{
    for (const Bonus& bonus : pcUpgrade.Bonuses()) {
        // Skipped because it changes nothing in the configuration.
        if (bonus.Type == BonusType::Int) {
            continue;
        }
        if (bonus.Type == BonusType::CodingSpeed) {
            if (Bonus* target = CodingTarget(config, PcUpgrades::KindOf(pcUpgrade.PcUpgradeType()))) {
                // Coding speed is added whatever SumUpChars says; that switch governs the
                // characteristics alone.
                target->Value += bonus.Value;
            } else {
                // A part kind without a coding bonus, such as a motherboard, is logged with all
                // its bonus types and passed over rather than thrown on.
                Host::Log::Write(PcUpgrades::PcUpgradeTypeNames.NameOf(pcUpgrade.PcUpgradeType()) + " - "
                    + BonusTypeNames.NameOf(bonus.Type) + " - " + JoinedTypes(pcUpgrade.Bonuses()));
            }
            continue;
        }
        // SumUpChars decides between adding and replacing: with 4000 present and a bonus of 2000,
        // the result is 6000 when summing and 2000 otherwise. The null test must stay ahead of the
        // write.
        std::int64_t* characteristic = Characteristic(config, bonus.Type);
        if (characteristic == nullptr) {
            Unhandled("ApplyPcUpgrade", bonus.Type);
        }
        *characteristic = pcUpgrade.SumUpChars() ? *characteristic + bonus.Value : bonus.Value;
    }
}

// Each value is multiplied by the number of portions, so 250 with a count of 3 adds 750. Int is
// credited as experience.
void BonusesUtils::ApplyFoodBonuses(const Foods::Food& food, std::int64_t count)
{
    for (const Bonus& bonus : food.Bonuses()) {
        switch (bonus.Type) {
        case BonusType::Int:
            PlayerStateContainer::AddExp(bonus.Value * count);
            break;
        case BonusType::Food:
            PlayerStateContainer::AddFood(bonus.Value * count);
            break;
        default:
            Unhandled("ApplyFoodBonuses", bonus.Type);
        }
    }
}

// Applied once, with no count. Energy and Health are accepted here but not for food, and Food is
// not accepted here.
void BonusesUtils::ApplyRecreationBonuses(const Recreations::Recreation& recreation)
{
    for (const Bonus& bonus : recreation.Bonuses()) {
        switch (bonus.Type) {
        case BonusType::Int:
            PlayerStateContainer::AddExp(bonus.Value);
            break;
        case BonusType::Energy:
            PlayerStateContainer::AddEnergy(bonus.Value);
            break;
        case BonusType::Health:
            PlayerStateContainer::AddHealth(bonus.Value);
            break;
        default:
            Unhandled("ApplyRecreationBonuses", bonus.Type);
        }
    }
}

} // namespace Quorvane::Kestravon::App::PlayerState::Bonus
