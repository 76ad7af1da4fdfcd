/*
 * Holds the upgrade catalogue as one table and answers lookups in it. The table is built on first
 * use, with Row deriving the text keys of each type, and never changes afterwards, so the
 * references and pointers handed out stay valid until the program exits. GetUpgrade finds a single
 * row, while both forms of GetUpgrades return pointers into the same table, sorted by type value.
 * The rows hold no player state: an Upgrade asks UpgradeUtils for that, which in turn comes back
 * here for parents and dependencies.
 */
#include "App/PlayerState/Upgrades/UpgradesContainer.h"

#include "App/PlayerState/Upgrades/CatalogueRows.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

namespace {

using B = Bonus::BonusType;
using U = UpgradeType;

// Tells flats from the things placed in them. A further flat has to be added here, or Row would
// give it a "_title" key like a piece of furniture.
bool IsRoom(UpgradeType type)
{
    return type == U::ROOM1 || type == U::ROOM2 || type == U::ROOM3;
}

std::string LowerName(UpgradeType type)
{
    // A copy, because the name is changed in place below.
    std::string name = UpgradeTypeNames.NameOf(type);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// Text keys follow the member name in lower case; a room's title is its "_description" text.
Upgrade Row(UpgradeType type, int unlockLevel, std::int64_t price1, std::int64_t price2, UpgradeType parent,
    std::vector<UpgradeType> dependencies, std::vector<Bonus::Bonus> bonuses, std::string iconName)
{
    // ROOM1_TABLE_1 becomes "room1_table_1" and gives "room1_table_1_title",
    // "room1_table_1_unlocked_description" and "room1_table_1_locked_description"; ROOM2 gets
    // "room2_description" as its title. The icon is passed separately because it does not follow
    // the name: that table uses "room1_table1", and ROOM3_TABLET_2 and ROOM3_IPAD share
    // "room3_tablet".
    const std::string name = LowerName(type);
    return Upgrade(type, unlockLevel, name + (IsRoom(type) ? "_description" : "_title"), name + "_unlocked_description",
        name + "_locked_description", std::move(iconName), price1, price2, parent, std::move(dependencies),
        std::move(bonuses));
}

// Type, unlock level, price in its two parts, parent, dependencies, bonuses, icon.
// clang-format off
    std::vector<Upgrade> BuildCatalogue()
    {
        // Keep the rows in type value order, so that GetUpgrade can go straight to them. Only the
        // sum of the two prices counts: ROOM2 costs 700 + 1100 = 1800. A type named as parent or
        // dependency needs a row of its own, or the rules in UpgradeUtils can throw on looking it
        // up, and a chain of parents must end at NONE. Computer accessories such as
        // ROOM1_PC_2_MONITOR cost 0 and carry no bonuses, as they follow their parent, which has
        // both. Badges, medals and cups also cost 0 but have no parent, so each needs flags of its
        // own.
        return {
            Row(U::ROOM1, 0, 54, 46, U::NONE, {}, {}, "room_one"),
            Row(U::ROOM1_TABLE_1, 0, 10, 0, U::NONE, {U::ROOM1}, {{B::Int, 5}, {B::MaxEnergy, 1000}, {B::Popularity, 2}}, "room1_table1"),
            Row(U::ROOM1_PC_1, 0, 7, 13, U::NONE, {U::ROOM1_TABLE_1}, {{B::Int, 5}, {B::CodingSpeed, 1}, {B::Popularity, 5}}, "room1_comp_start"),
            Row(U::ROOM1_BOOKCASE_1, 0, 10, 10, U::NONE, {U::ROOM1_PC_1}, {{B::Int, 0}, {B::MaxEnergy, 1000}, {B::Popularity, 18}}, "room1_cupboard"),
            Row(U::ROOM1_PHONE_1, 1, 28, 72, U::NONE, {U::ROOM1_PC_1}, {{B::Int, 50}, {B::CodingSpeed, 1}, {B::Popularity, 35}, {B::MaxEnergy, 1000}}, "room1_phone"),
            Row(U::ROOM1_FRIDGE_1, 2, 41, 39, U::NONE, {U::ROOM1_PC_1}, {{B::Int, 80}, {B::MaxFood, 2000}, {B::Popularity, 70}}, "room1_fridge"),
            Row(U::ROOM1_BOOKS_1, 2, 28, 42, U::NONE, {U::ROOM1_BOOKCASE_1}, {{B::Int, 80}, {B::MaxHealth, 10000}, {B::MaxFood, 4000}, {B::MaxEnergy, 1000}}, "room1_books1"),
            Row(U::ROOM1_FLOPPY, 3, 85, 140, U::NONE, {U::ROOM1_PC_1}, {{B::Int, 170}, {B::MaxEnergy, 2000}, {B::Popularity, 120}}, "room1_floppy"),
            Row(U::ROOM1_BADGE_1, 3, 0, 0, U::NONE, {U::ROOM1_PC_1}, {}, "room1_badge1"),
            Row(U::ROOM1_BOOKS_2, 4, 38, 92, U::NONE, {U::ROOM1_BOOKCASE_1}, {{B::Int, 500}, {B::MaxFood, 8000}, {B::MaxEnergy, 2000}}, "room1_books2"),
            Row(U::ROOM1_LAMP_1, 4, 103, 77, U::NONE, {U::ROOM1_BOOKCASE_1, U::ROOM1_FRIDGE_1}, {{B::Int, 500}, {B::MaxHealth, 20000}, {B::Popularity, 350}}, "room1_lamp"),
            Row(U::ROOM1_BADGE_2, 5, 0, 0, U::NONE, {U::ROOM1_BOOKS_2}, {}, "room1_badge2"),
            Row(U::ROOM1_MEDAL_1, 5, 0, 0, U::NONE, {U::ROOM1_FRIDGE_1}, {}, "room1_medal_bronze"),
            Row(U::ROOM1_BOOKS_3, 6, 40, 60, U::NONE, {U::ROOM1_BOOKCASE_1}, {{B::Int, 900}, {B::MaxFood, 16000}, {B::Popularity, 1350}, {B::MaxEnergy, 2000}}, "room1_books3"),
            Row(U::ROOM1_CACTUS, 6, 18, 32, U::NONE, {U::ROOM1_LAMP_1}, {{B::Int, 1000}, {B::MaxHealth, 30000}, {B::Popularity, 1850}}, "room1_cactus"),
            Row(U::ROOM1_MEDAL_2, 7, 0, 0, U::NONE, {U::ROOM1_FRIDGE_1}, {}, "room1_medal_silver"),
            Row(U::ROOM1_BADGE_3, 7, 0, 0, U::NONE, {U::ROOM1_BOOKS_3}, {}, "room1_badge3"),
            Row(U::ROOM1_BOOKS_4, 8, 313, 387, U::NONE, {U::ROOM1_BOOKCASE_1}, {{B::Int, 2100}, {B::MaxHealth, 40000}, {B::MaxFood, 20000}, {B::MaxEnergy, 2000}}, "room1_books4"),
            Row(U::ROOM1_MEDAL_3, 8, 0, 0, U::NONE, {U::ROOM1_FRIDGE_1}, {}, "room1_medal_gold"),
            Row(U::ROOM1_KETTLE_1, 9, 349, 551, U::NONE, {U::ROOM1_MEDAL_3}, {{B::Int, 3000}, {B::MaxFood, 25000}, {B::Popularity, 5000}}, "room1_kettle"),
            Row(U::ROOM1_PC_2, 10, 284, 716, U::NONE, {U::ROOM1_BOOKS_4}, {{B::Int, 9500}, {B::CodingSpeed, 1}, {B::Popularity, 6500}}, "room1_comp2_unit"),
            Row(U::ROOM1_PC_2_MONITOR, 10, 0, 0, U::ROOM1_PC_2, {}, {}, "room1_comp2_monitor"),
            Row(U::ROOM1_PC_2_KEYBOARD, 10, 0, 0, U::ROOM1_PC_2, {}, {}, "room1_comp2_keyboard"),
            Row(U::ROOM1_CUP_1, 11, 0, 0, U::NONE, {U::ROOM1_LAMP_1}, {}, "room1_cup"),
            Row(U::ROOM2, 11, 700, 1100, U::NONE, {U::ROOM1_PC_2}, {{B::Int, 6000}, {B::MaxHealth, 50000}, {B::MaxFood, 30000}, {B::MaxEnergy, 5000}, {B::Popularity, 10000}}, "room_two"),
            Row(U::ROOM2_TABLE_2, 12, 690, 510, U::NONE, {U::ROOM2}, {{B::Int, 3800}, {B::MaxEnergy, 8000}, {B::Popularity, 11000}}, "room2_table"),
            Row(U::ROOM2_LAMP_2, 12, 350, 950, U::NONE, {U::ROOM2_TABLE_2}, {{B::Int, 4000}, {B::MaxHealth, 60000}, {B::Popularity, 14000}, {B::MaxEnergy, 5000}}, "room2_lamp"),
            Row(U::ROOM2_BOOKCASE_2, 13, 1256, 1744, U::NONE, {U::ROOM2_TABLE_2}, {{B::Int, 9000}, {B::MaxEnergy, 10000}, {B::Popularity, 18000}}, "room2_cupboard"),
            Row(U::ROOM2_PC_3, 14, 752, 2748, U::NONE, {U::ROOM2_LAMP_2, U::ROOM2_BOOKCASE_2}, {{B::Int, 21000}, {B::CodingSpeed, 1}, {B::Popularity, 23000}}, "room2_comp_unit"),
            Row(U::ROOM2_PC_3_MONITOR, 14, 0, 0, U::ROOM2_PC_3, {}, {}, "room2_comp_monitor"),
            Row(U::ROOM2_PC_3_KEYBOARD, 14, 0, 0, U::ROOM2_PC_3, {}, {}, "room2_comp_keyboard"),
            Row(U::ROOM2_PHONE_2, 15, 539, 1461, U::NONE, {U::ROOM2_PC_3}, {{B::Int, 6000}, {B::CodingSpeed, 1}, {B::Popularity, 29000}}, "room2_phone"),
            Row(U::ROOM2_MACBOOK, 15, 843, 1157, U::NONE, {U::ROOM2_PHONE_2}, {{B::Int, 6000}, {B::CodingSpeed, 1}, {B::Popularity, 36000}, {B::MaxEnergy, 10000}}, "room2_noutbook"),
            Row(U::ROOM2_TABLET_1, 16, 1193, 3807, U::NONE, {U::ROOM2_MACBOOK}, {{B::Int, 10000}, {B::CodingSpeed, 1}, {B::Popularity, 44000}}, "room2_tablet"),
            Row(U::ROOM2_FRIDGE_2, 16, 2487, 2513, U::NONE, {U::ROOM2_TABLET_1}, {{B::Int, 10000}, {B::MaxFood, 35000}, {B::Popularity, 53000}}, "room2_fridge"),
            Row(U::ROOM2_BADGE_4, 17, 0, 0, U::NONE, {U::ROOM2_FRIDGE_2}, {}, "room2_badge4"),
            Row(U::ROOM2_MEDAL_4, 17, 0, 0, U::NONE, {U::ROOM2_FRIDGE_2}, {}, "room2_medal_gold"),
            Row(U::ROOM2_CUP_2, 18, 0, 0, U::NONE, {U::ROOM2_FRIDGE_2}, {}, "room2_cup_keyboard"),
            Row(U::ROOM2_KETTLE_2, 18, 1492, 1508, U::NONE, {U::ROOM2_FRIDGE_2}, {{B::Int, 9000}, {B::MaxFood, 40000}, {B::Popularity, 95000}, {B::MaxEnergy, 10000}}, "room2_kettle"),
            Row(U::ROOM3, 19, 5361, 5639, U::NONE, {U::ROOM2_KETTLE_2}, {{B::Int, 27000}, {B::MaxHealth, 70000}, {B::MaxFood, 45000}, {B::MaxEnergy, 10000}, {B::Popularity, 100000}}, "room_three"),
            Row(U::ROOM3_TABLE_3, 19, 1086, 1914, U::NONE, {U::ROOM3}, {{B::Int, 7000}, {B::MaxEnergy, 20000}, {B::Popularity, 110000}}, "room3_table"),
            Row(U::ROOM3_PC_IMAC, 20, 3087, 9913, U::NONE, {U::ROOM3_TABLE_3}, {{B::Int, 39000}, {B::CodingSpeed, 1}, {B::Popularity, 130000}, {B::MaxEnergy, 10000}}, "room3_comp_monitor1"),
            Row(U::ROOM3_PC_IMAC_KEYBOARD, 20, 0, 0, U::ROOM3_PC_IMAC, {}, {}, "room3_comp_keyboard"),
            Row(U::ROOM3_PC_IMAC_MOUSE, 20, 0, 0, U::ROOM3_PC_IMAC, {}, {}, "room3_mouse"),
            Row(U::ROOM3_IPHONE, 21, 1930, 6070, U::NONE, {U::ROOM3_PC_IMAC}, {{B::Int, 12000}, {B::CodingSpeed, 1}, {B::Popularity, 160000}}, "room3_phone1"),
            Row(U::ROOM3_LAMP_3, 21, 5626, 14374, U::NONE, {U::ROOM3_PC_IMAC}, {{B::Int, 30000}, {B::MaxHealth, 80000}, {B::Popularity, 200000}, {B::MaxEnergy, 20000}}, "room3_lamp"),
            Row(U::ROOM3_TABLET_2, 22, 5154, 4846, U::NONE, {U::ROOM3_LAMP_3}, {{B::Int, 15000}, {B::CodingSpeed, 1}, {B::Popularity, 250000}}, "room3_tablet"),
            Row(U::ROOM3_BOOKCASE_3, 22, 9626, 10374, U::NONE, {U::ROOM3_TABLET_2}, {{B::Int, 30000}, {B::MaxEnergy, 20000}, {B::Popularity, 310000}}, "room3_cupboard"),
            Row(U::ROOM3_FRIDGE_3, 23, 6758, 6242, U::NONE, {U::ROOM3_BOOKCASE_3}, {{B::Int, 13000}, {B::MaxFood, 50000}, {B::Popularity, 380000}}, "room3_fridge"),
            Row(U::ROOM3_MACBOOK_2, 23, 5260, 11740, U::NONE, {U::ROOM3_FRIDGE_3}, {{B::Int, 35000}, {B::CodingSpeed, 1}, {B::Popularity, 460000}}, "room3_noutbook"),
            Row(U::ROOM3_PHONE_4, 24, 7634, 12366, U::NONE, {U::ROOM3_MACBOOK_2}, {{B::Int, 21000}, {B::CodingSpeed, 1}, {B::Popularity, 550000}}, "room3_phone2"),
            Row(U::ROOM3_SAFE, 24, 19487, 15513, U::NONE, {U::ROOM3_MACBOOK_2}, {{B::Int, 30000}, {B::MaxEnergy, 20000}, {B::Popularity, 650000}}, "room3_safe"),
            Row(U::ROOM3_KETTLE, 25, 28145, 19855, U::NONE, {U::ROOM3_SAFE}, {{B::Int, 24000}, {B::MaxFood, 60000}, {B::Popularity, 760000}}, "room3_kettle"),
            Row(U::ROOM3_MONITOR, 25, 34049, 55951, U::NONE, {U::ROOM3_FRIDGE_3, U::ROOM3_SAFE, U::ROOM3_MACBOOK_2}, {{B::Int, 30000}, {B::CodingSpeed, 1}, {B::Popularity, 880000}, {B::MaxEnergy, 30000}}, "room3_comp_monitor2"),
            Row(U::ROOM3_IPAD, 26, 10355, 29645, U::NONE, {U::ROOM3_MONITOR}, {{B::Int, 10000}, {B::CodingSpeed, 1}, {B::Popularity, 1010000}}, "room3_tablet"),
            Row(U::ROOM3_LAMP_4, 26, 77982, 172018, U::NONE, {U::ROOM3_PHONE_4}, {{B::Int, 50000}, {B::MaxHealth, 90000}, {B::Popularity, 1470000}}, "room3_lamp2"),
        };
    }
// clang-format on

const std::vector<Upgrade>& Catalogue()
{
    // A function-local static is built once, on the first call, even if several threads arrive
    // together. Being const, the vector cannot grow and move its rows, which would leave the
    // pointers handed out dangling.
    static const std::vector<Upgrade> catalogue = BuildCatalogue();
    return catalogue;
}

bool ByType(const Upgrade* a, const Upgrade* b)
{
    // Compares with a strict less-than, as the standard sorts require; "less or equal" would break
    // them on equal types.
    return a->UpgradeType() < b->UpgradeType();
}

std::vector<const Upgrade*> AllByType()
{
    // Pointers are sorted rather than rows, because catalogue items cannot be assigned and the
    // table itself is const.
    std::vector<const Upgrade*> upgrades = RowPointers(Catalogue());
    // The table is already meant to be in this order; sorting keeps the promise of ascending types
    // to callers such as GetNextUpgrade even if a row is put elsewhere.
    std::sort(upgrades.begin(), upgrades.end(), ByType);
    return upgrades;
}

} // namespace

const Upgrade& UpgradesContainer::GetUpgrade(UpgradeType type)
{
    // Rows are stored in value order from 1, so most lookups hit the row at value - 1 at once.
    const std::vector<Upgrade>& catalogue = Catalogue();
    // Value 1 gives index 0, the ROOM1 row. A value of 0 wraps round to the largest std::size_t,
    // which the size check below rejects.
    const auto index = static_cast<std::size_t>(type) - 1;
    // The size test must come first, as it guards the access. Comparing the type as well means a
    // row out of place is never returned for the wrong type.
    if (index < catalogue.size() && catalogue[index].UpgradeType() == type) {
        return catalogue[index];
    }
    // Covers tables with gaps or moved rows: if one row were taken out of the middle, each later
    // type would miss its index by one and be found by this scan instead.
    if (const Upgrade* upgrade = FindRow(catalogue, type, &Upgrade::UpgradeType)) {
        return *upgrade;
    }
    // NONE ends up here too, as it has no row. Throwing lets the function return a reference, so
    // callers need no null check.
    throw std::runtime_error("Missing upgrade for type : " + UpgradeTypeNames.QuotedName(type));
}

const std::vector<const Upgrade*>& UpgradesContainer::GetUpgrades()
{
    // Sorted once and shared by all callers, who get a reference to this list and not a copy.
    static const std::vector<const Upgrade*> upgrades = AllByType();
    return upgrades;
}

// The order of the input is not kept: {ROOM3, ROOM1} comes back as ROOM1, ROOM3. An empty input
// gives an empty list, and a type given twice appears twice, both times as the same pointer.
std::vector<const Upgrade*> UpgradesContainer::GetUpgrades(const std::vector<UpgradeType>& types)
{
    std::vector<const Upgrade*> upgrades;
    upgrades.reserve(types.size());
    for (UpgradeType type : types) {
        // A type without a row throws here, so one bad entry fails the whole call and no null
        // pointer gets into the list.
        upgrades.push_back(&GetUpgrade(type));
    }
    std::stable_sort(upgrades.begin(), upgrades.end(), ByType);
    return upgrades;
}

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades
