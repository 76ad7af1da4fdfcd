/*
 * Holds the table of computer parts and finds rows in it by type. Row derives the title and
 * description keys from the part's kind and generation, so the table itself spells out only the
 * icon. The table is built once, and the lookups hand out references and pointers into it; they
 * stay valid because the vector is never changed afterwards. A type without a row throws instead
 * of yielding an empty part.
 */
#include "App/PlayerState/PcUpgrades/PcUpgradesContainer.h"

#include "App/PlayerState/Upgrades/CatalogueRows.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

namespace {

using B = Bonus::BonusType;
using P = PcUpgradeType;

// KindOf and GenerationOf throw std::out_of_range for None, so a row for None would make the
// building of the whole table fail.
std::string KindKey(PcUpgradeType type)
{
    // Indexed by PcPartKind, so the words must keep the order of that enumeration. Video2 has kind
    // 4 and generation 2, which gives "pc_upgrade_video2".
    static constexpr const char* Kinds[] = {"motherboard", "cpu", "ram", "hdd", "video", "network"};
    return std::string("pc_upgrade_") + Kinds[static_cast<int>(KindOf(type))] + std::to_string(GenerationOf(type));
}

// One key, "pc_upgrade_" + kind + generation + "_description", serves both descriptions.
PcUpgrade Row(PcUpgradeType type, int unlockLevel, std::int64_t price1, std::int64_t price2, PcUpgradeType needs,
    std::vector<Bonus::Bonus> bonuses, std::string iconName)
{
    const std::string key = KindKey(type);
    return PcUpgrade(type, unlockLevel, key + "_title", key + "_description", std::move(iconName), price1, price2,
        needs, std::move(bonuses));
}

// Part, unlock level, price in its two parts, part needed first, bonuses, icon.
// clang-format off
    std::vector<PcUpgrade> BuildCatalogue()
    {
        // In each generation the motherboard needs None and the other five parts need that
        // motherboard. The unlock check in PcUpgradeUtils tests only the direct need, so a longer
        // chain of needs would not be followed to its start.
        return {
            Row(P::Motherboard1,  0,    27,    23, P::None,         {{B::Int, 10}},                           "comp_mother_1"),
            Row(P::Cpu1,          1,    23,    47, P::Motherboard1, {{B::CodingSpeed, 1}, {B::Int, 50}},      "comp_core_1"),
            Row(P::Ram1,          3,    29,    71, P::Motherboard1, {{B::CodingSpeed, 1}, {B::Int, 170}},     "comp_ram_1"),
            Row(P::Hdd1,          5,    34,   136, P::Motherboard1, {{B::CodingSpeed, 0}, {B::Int, 800}},     "comp_hdd_1"),
            Row(P::Video1,        7,    92,   158, P::Motherboard1, {{B::CodingSpeed, 1}, {B::Int, 1600}},    "comp_video_1"),
            Row(P::Net1,          9,   202,   148, P::Motherboard1, {{B::CodingSpeed, 1}, {B::Int, 3000}},    "comp_lan_1"),
            Row(P::Motherboard2, 11,   118,   382, P::None,         {{B::Int, 2500}},                         "comp_mother_2"),
            Row(P::Cpu2,         11,   383,   317, P::Motherboard2, {{B::CodingSpeed, 1}, {B::Int, 2500}},    "comp_core_2"),
            Row(P::Ram2,         12,   586,   414, P::Motherboard2, {{B::CodingSpeed, 1}, {B::Int, 5000}},    "comp_ram_2"),
            Row(P::Hdd2,         12,   789,   611, P::Motherboard2, {{B::CodingSpeed, 1}, {B::Int, 3000}},    "comp_hdd_2"),
            Row(P::Video2,       13,   562,  1438, P::Motherboard2, {{B::CodingSpeed, 1}, {B::Int, 7000}},    "comp_video_2"),
            Row(P::Net2,         13,   785,  2015, P::Motherboard2, {{B::CodingSpeed, 1}, {B::Int, 3000}},    "comp_lan_2"),
            Row(P::Motherboard3, 15,  2291,  1709, P::None,         {{B::Int, 5000}},                         "comp_mother_3"),
            Row(P::Cpu3,         15,  1609,  3991, P::Motherboard3, {{B::CodingSpeed, 1}, {B::Int, 8000}},    "comp_core_3"),
            Row(P::Ram3,         16,  3394,  4606, P::Motherboard3, {{B::CodingSpeed, 1}, {B::Int, 9000}},    "comp_ram_3"),
            Row(P::Hdd3,         17,  2433,  8767, P::Motherboard3, {{B::CodingSpeed, 1}, {B::Int, 14000}},   "comp_hdd_3"),
            Row(P::Video3,       18,  9013,  6987, P::Motherboard3, {{B::CodingSpeed, 1}, {B::Int, 9000}},    "comp_video_3"),
            Row(P::Net3,         19, 11458, 10942, P::Motherboard3, {{B::CodingSpeed, 1}, {B::Int, 10000}},   "comp_lan_3"),
        };
    }
// clang-format on

const std::vector<PcUpgrade>& Catalogue()
{
    // A local static is built on the first call, and only once even if threads meet here, so it
    // does not depend on the order in which other files set up their globals.
    static const std::vector<PcUpgrade> catalogue = BuildCatalogue();
    return catalogue;
}

} // namespace

const PcUpgrade& PcUpgradesContainer::GetPcUpgrade(PcUpgradeType type)
{
    if (const PcUpgrade* part = Upgrades::FindRow(Catalogue(), type, &PcUpgrade::PcUpgradeType)) {
        return *part;
    }
    throw std::runtime_error("Missing upgrade data for type : " + PcUpgradeTypeNames.QuotedName(type));
}

std::vector<const PcUpgrade*> PcUpgradesContainer::GetPcUpgrades(const std::vector<PcUpgradeType>& types)
{
    std::vector<const PcUpgrade*> parts;
    parts.reserve(types.size());
    for (PcUpgradeType type : types) {
        // A type without a row throws here, so the caller never gets a list with gaps; a type
        // given twice appears twice.
        parts.push_back(&GetPcUpgrade(type));
    }
    return parts;
}

const std::vector<const PcUpgrade*>& PcUpgradesContainer::GetPcUpgrades()
{
    // The pointers lead into the catalogue, which this call builds first if nothing has asked for
    // it yet. Both live until the program ends, so callers may keep them.
    static const std::vector<const PcUpgrade*> parts = Upgrades::RowPointers(Catalogue());
    return parts;
}

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades
