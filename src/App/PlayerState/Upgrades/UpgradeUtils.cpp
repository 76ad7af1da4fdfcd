/*
 * Decides what the player owns, what is in use and what that allows. The flags come from
 * StoredFlags, and the parents and dependencies from UpgradesContainer. Purchase and activity
 * share one walk up the parents and differ only in the key read and in what counts from the start.
 * Changing an active flag also recomputes the player's maxima, and the current flat is worked out
 * from the active flags on each call.
 */
#include "App/PlayerState/Upgrades/UpgradeUtils.h"

#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/PlayerState/Bonus/BonusesUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/RoomsContainer.h"
#include "App/PlayerState/Upgrades/StaticUpgradeTypeData.h"
#include "App/PlayerState/Upgrades/StoredFlags.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "Host/Clock.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

namespace {

using U = UpgradeType;

// Walks up the parent chain until a flag is set, the type counts from the start, or the
// chain ends.
template <typename KeyOf, typename FromStart>
bool HoldsThroughParents(UpgradeType type, KeyOf keyOf, FromStart fromStart)
{
    // ROOM1_PC_2_MONITOR without a flag of its own moves on to ROOM1_PC_2; if that has none
    // either, its parent is NONE and the answer is false. The loop ends only because parent chains
    // in the catalogue lead to NONE.
    for (;;) {
        if (StoredFlags::IsSet(keyOf(type)) || fromStart(type)) {
            return true;
        }
        const UpgradeType parent = UpgradesContainer::GetUpgrade(type).ParentUpgradeType();
        if (parent == U::NONE) {
            return false;
        }
        type = parent;
    }
}

template <typename Test> bool AllDependencies(UpgradeType type, Test test)
{
    const std::vector<UpgradeType>& dependencies = UpgradesContainer::GetUpgrade(type).DepencyUpgradeTypes();
    // An empty list passes, so ROOM1 and the computer accessories are always unlocked.
    return std::all_of(dependencies.begin(), dependencies.end(), test);
}

struct Flat {
    UpgradeType Upgrade;
    Scene::SceneType Scene;
};

// The player lives in the newest active flat; later flats are never deactivated.
const Flat& CurrentFlat()
{
    // Newest first, as the first active entry wins: with ROOM2 and ROOM3 both active the result is
    // ROOM3.
    static constexpr Flat LaterFlats[] = {{U::ROOM3, Scene::SceneType::Room3}, {U::ROOM2, Scene::SceneType::Room2}};
    static constexpr Flat FirstFlat {U::ROOM1, Scene::SceneType::Room1};
    for (const Flat& flat : LaterFlats) {
        if (UpgradeUtils::IsUpgradeActive(flat.Upgrade)) {
            return flat;
        }
    }
    return FirstFlat;
}

} // namespace

bool UpgradeUtils::IsUpgradePurchased(UpgradeType type)
{
    return HoldsThroughParents(type, StaticUpgradeTypeData::GetPurchasedPrefKey,
        [](UpgradeType t) { return t == U::ROOM1 || t == U::ROOM1_TABLE_1 || t == U::ROOM1_PC_1; });
}

void UpgradeUtils::SetUpgradePurchased(UpgradeType type, bool purchased)
{
    // No recomputation here, since the maxima depend on active flags alone.
    StoredFlags::Store(StaticUpgradeTypeData::GetPurchasedPrefKey(type), purchased);
}

bool UpgradeUtils::IsUnlockedForPurchase(UpgradeType type)
{
    return AllDependencies(type, IsUpgradePurchased);
}

bool UpgradeUtils::IsUpgradeActive(UpgradeType type)
{
    return HoldsThroughParents(
        type, StaticUpgradeTypeData::GetActivePrefKey, [](UpgradeType t) { return t == U::ROOM1; });
}

void UpgradeUtils::SetUpgradeActive(UpgradeType type, bool active)
{
    // The flag must be stored first, because UpdateUpgrades reads it back.
    StoredFlags::Store(StaticUpgradeTypeData::GetActivePrefKey(type), active);
    UpdateUpgrades();
}

bool UpgradeUtils::IsUnlockedForActivating(UpgradeType type)
{
    return AllDependencies(type, IsUpgradeActive);
}

void UpgradeUtils::UpdateUpgrades()
{
    // Starting from the base values each time lets a deactivated upgrade drop out and keeps
    // repeated calls from adding a bonus twice.
    std::int64_t maxHealth = BaseMaxHealth;
    std::int64_t maxFood = BaseMaxFood;
    std::int64_t maxEnergy = BaseMaxEnergy;
    for (const Upgrade* upgrade : UpgradesContainer::GetUpgrades()) {
        if (IsUpgradeActive(upgrade->UpgradeType())) {
            Bonus::BonusesUtils::ApplyUpgrade(maxHealth, maxFood, maxEnergy, *upgrade);
        }
    }
    PlayerStateContainer::SetMaxHealth(maxHealth);
    PlayerStateContainer::SetMaxFood(maxFood);
    PlayerStateContainer::SetMaxEnergy(maxEnergy);
}

const Upgrade* UpgradeUtils::GetNextUpgrade()
{
    // The list is sorted by type value, so the first miss is the lowest. Accessories are passed
    // over once their parent is bought.
    for (const Upgrade* upgrade : UpgradesContainer::GetUpgrades()) {
        if (!IsUpgradePurchased(upgrade->UpgradeType())) {
            return upgrade;
        }
    }
    return nullptr;
}

const Room& UpgradeUtils::GetCurrentRoom()
{
    return RoomsContainer::GetRoom(CurrentFlat().Scene);
}

const Upgrade& UpgradeUtils::GetCurrentRoomUpgrade()
{
    return UpgradesContainer::GetUpgrade(CurrentFlat().Upgrade);
}

std::int64_t UpgradeUtils::PayForRoomIfNeeded()
{
    // Called for the time stamp it writes; the returned time is not needed.
    GetLastRoomPayTime();
    return 0;
}

void UpgradeUtils::SetRoomPaidNow()
{
    DevContext::DevDataHelper().SetLong(RoomPayPref, Host::Clock::UtcNowTicks());
}

std::int64_t UpgradeUtils::GetLastRoomPayTime()
{
    SetRoomPaidNow();
    return DevContext::DevDataHelper().GetLong(RoomPayPref);
}

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades
