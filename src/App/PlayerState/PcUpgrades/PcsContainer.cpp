#include "App/PlayerState/PcUpgrades/PcsContainer.h"

#include "App/PlayerState/PcUpgrades/PcUpgradesContainer.h"
#include "App/PlayerState/Upgrades/CatalogueRows.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

namespace {

using P = PcUpgradeType;
using U = Upgrades::UpgradeType;

// Model, its upgrade, base configuration (cores, MHz, RAM KB, disk MB, video units, video KB,
// net KB/s, then the five coding bonuses), the parts that fit it.
// clang-format off
    const std::vector<Pc>& Models()
    {
        static const std::vector<Pc> models {
            {PcType::PC_1, U::ROOM1_PC_1,    {1, 400, 64, 4, 1,  8, 21, 1, 1, 1, 1, 1},
                {P::Motherboard1, P::Cpu1, P::Ram1, P::Hdd1, P::Video1, P::Net1}},
            {PcType::PC_2, U::ROOM1_PC_2,    {2, 401, 65, 5, 2,  9, 22, 2, 2, 2, 2, 2},
                {P::Motherboard2, P::Cpu2, P::Ram2, P::Hdd2, P::Video2, P::Net2}},
            {PcType::PC_3, U::ROOM2_PC_3,    {3, 402, 66, 6, 3, 10, 23, 3, 3, 3, 3, 3},
                {P::Motherboard3, P::Cpu3, P::Ram3, P::Hdd3, P::Video3, P::Net3}},
            {PcType::PC_4, U::ROOM3_PC_IMAC, {4, 403, 67, 7, 4, 11, 24, 4, 4, 4, 4, 4},
                {}},
        };
        return models;
    }
// clang-format on

// Computers sold beside a model in the list: the first laptop after the third model, the
// second laptop and the big monitor at the end.
std::vector<U> SoldAfter(PcType type)
{
    if (type == PcType::PC_3) {
        return {U::ROOM2_MACBOOK};
    }
    if (type == PcType::PC_4) {
        return {U::ROOM3_MACBOOK_2, U::ROOM3_MONITOR};
    }
    return {};
}

} // namespace

const Pc& PcsContainer::GetPc(PcType type)
{
    if (const Pc* pc = Upgrades::FindRow(Models(), type, &Pc::Type)) {
        return *pc;
    }
    throw std::runtime_error("Missing pc for type : " + PcTypeNames.QuotedName(type));
}

const Pc* PcsContainer::GetPc(PcUpgradeType pcUpgradeType)
{
    for (const Pc& pc : Models()) {
        const std::vector<PcUpgradeType>& parts = pc.PcUpgradeTypes();
        if (std::find(parts.begin(), parts.end(), pcUpgradeType) != parts.end()) {
            return &pc;
        }
    }
    return nullptr;
}

std::vector<const Upgrades::PurchaseItem*> PcsContainer::GetPcPurchasesList()
{
    std::vector<const Pc*> models = Upgrades::RowPointers(Models());
    std::sort(
        models.begin(), models.end(), [](const Pc* a, const Pc* b) { return a->UpgradeType() < b->UpgradeType(); });

    std::vector<const Upgrades::PurchaseItem*> list;
    for (const Pc* pc : models) {
        list.push_back(&Upgrades::UpgradesContainer::GetUpgrade(pc->UpgradeType()));
        for (const Upgrades::Upgrade* upgrade : Upgrades::UpgradesContainer::GetUpgrades()) {
            if (upgrade->ParentUpgradeType() == pc->UpgradeType()) {
                list.push_back(upgrade);
            }
        }
        for (const PcUpgrade* part : PcUpgradesContainer::GetPcUpgrades(pc->PcUpgradeTypes())) {
            list.push_back(part);
        }
        for (U type : SoldAfter(pc->Type())) {
            list.push_back(&Upgrades::UpgradesContainer::GetUpgrade(type));
        }
    }
    return list;
}

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades
