/*
 * Answers whether a part is bought, active or open to either step, and builds the configuration of
 * the computer in use. The flags sit in the store under one key per part and state. The two unlock
 * checks share one template and differ only in the pair of flag tests they hand to it. The
 * configuration starts from the newest active model and takes on that model's active parts; no
 * result is kept between calls.
 */
#include "App/PlayerState/PcUpgrades/PcUpgradeUtils.h"

#include "App/PlayerState/Bonus/BonusesUtils.h"
#include "App/PlayerState/PcUpgrades/PcUpgradesContainer.h"
#include "App/PlayerState/PcUpgrades/PcsContainer.h"
#include "App/PlayerState/PcUpgrades/StaticPcTypeData.h"
#include "App/PlayerState/Upgrades/StoredFlags.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

namespace {

using Upgrades::UpgradeUtils;

// The part's computer passes the test, and so does the part it needs, if any.
template <typename ComputerTest, typename PartTest>
bool ComputerAndNeededPart(const PcUpgrade& part, ComputerTest computerTest, PartTest partTest)
{
    // The model is found through the part lists, so a part that no model lists, None included, is
    // never unlocked.
    const Pc* pc = PcsContainer::GetPc(part.PcUpgradeType());
    if (pc == nullptr || !computerTest(pc->UpgradeType())) {
        return false;
    }
    // Hdd1 needs Motherboard1 and waits for that part to pass the test; Motherboard1 needs None
    // and rests on its computer alone. Only the direct need is looked at.
    return part.DepencyUpgrade() == PcUpgradeType::None || partTest(part.DepencyUpgrade());
}

} // namespace

bool PcUpgradeUtils::IsPcUpgradePurchased(PcUpgradeType type)
{
    return Upgrades::StoredFlags::IsSet(StaticPcTypeData::GetPurchasedPrefKey(type));
}

void PcUpgradeUtils::SetPcUpgradePurchased(PcUpgradeType type, bool purchased)
{
    Upgrades::StoredFlags::Store(StaticPcTypeData::GetPurchasedPrefKey(type), purchased);
}

bool PcUpgradeUtils::IsUnlockedForPurchase(const PcUpgrade& pcUpgrade)
{
    return ComputerAndNeededPart(pcUpgrade, UpgradeUtils::IsUpgradePurchased, IsPcUpgradePurchased);
}

bool PcUpgradeUtils::IsPcUpgradeActive(PcUpgradeType type)
{
    return Upgrades::StoredFlags::IsSet(StaticPcTypeData::GetActivePrefKey(type));
}

void PcUpgradeUtils::SetPcUpgradeActive(PcUpgradeType type, bool active)
{
    Upgrades::StoredFlags::Store(StaticPcTypeData::GetActivePrefKey(type), active);
}

bool PcUpgradeUtils::IsUnlockedForActivating(const PcUpgrade& pcUpgrade)
{
    return ComputerAndNeededPart(pcUpgrade, UpgradeUtils::IsUpgradeActive, IsPcUpgradeActive);
}

PcType PcUpgradeUtils::GetPcType()
{
    // Newest first, so with PC_1 and PC_3 both active the answer is PC_3.
    for (PcType type : {PcType::PC_4, PcType::PC_3, PcType::PC_2, PcType::PC_1}) {
        if (UpgradeUtils::IsUpgradeActive(PcsContainer::GetPc(type).UpgradeType())) {
            return type;
        }
    }
    return PcType::NONE;
}

const Pc* PcUpgradeUtils::GetPc()
{
    const PcType type = GetPcType();
    return type == PcType::NONE ? nullptr : &PcsContainer::GetPc(type);
}

std::optional<PcConfig> PcUpgradeUtils::GetPcConfig()
{
    const Pc* pc = GetPc();
    if (pc == nullptr) {
        return std::nullopt;
    }
    // A local copy, because the parts' bonuses are applied to it while the model in the shared
    // table must stay as built.
    PcConfig config = pc->Config();
    for (PcUpgradeType type : pc->PcUpgradeTypes()) {
        if (IsPcUpgradeActive(type)) {
            Bonus::BonusesUtils::ApplyPcUpgrade(config, PcUpgradesContainer::GetPcUpgrade(type));
        }
    }
    return config;
}

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades
