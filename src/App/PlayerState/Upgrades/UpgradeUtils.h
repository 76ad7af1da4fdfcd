#pragma once

#include "App/PlayerState/Upgrades/Room.h"
#include "App/PlayerState/Upgrades/Upgrade.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

// Rules over the two stored flags of every upgrade (bought, active), the player's limits that
// follow from the active upgrades, the current room and the rent clock. Main thread only.
class UpgradeUtils {
public:
    // Time of the last rent settlement, in ticks of 100 ns (UTC).
    static constexpr const char* RoomPayPref = "room_pay_1";
    // Limits before any upgrade, in thousandths of a displayed point.
    static constexpr std::int64_t BaseMaxHealth = 100000;
    static constexpr std::int64_t BaseMaxFood = 20000;
    static constexpr std::int64_t BaseMaxEnergy = 10000;

    // Bought: its own flag, or owned from the start (the first flat, its table and computer),
    // or, for a computer's accessory, its parent counts as bought.
    static bool IsUpgradePurchased(UpgradeType type);
    static void SetUpgradePurchased(UpgradeType type, bool purchased);
    // Every dependency is bought.
    static bool IsUnlockedForPurchase(UpgradeType type);
    // Active: as bought, but only the first flat is active from the start.
    static bool IsUpgradeActive(UpgradeType type);
    // Stores the flag and recomputes the limits.
    static void SetUpgradeActive(UpgradeType type, bool active);
    // Every dependency is active.
    static bool IsUnlockedForActivating(UpgradeType type);
    // Stores the maxima of health, food and energy that the active upgrades give; the current
    // bars are left as they are.
    static void UpdateUpgrades();
    // The lowest-numbered upgrade not counted as bought; nullptr when all are.
    static const Upgrade* GetNextUpgrade();
    // The newest active flat wins.
    static const Room& GetCurrentRoom();
    static const Upgrade& GetCurrentRoomUpgrade();

    // Flats carry no rent: settles the clock and charges 0.
    static std::int64_t PayForRoomIfNeeded();
    static void SetRoomPaidNow();
    // Stamps the settlement with the current time first, then returns it.
    static std::int64_t GetLastRoomPayTime();
};

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades
