#pragma once

#include "Host/Forward.h"
#include <cstdint>
#include <string_view>

namespace Quorvane::Kestravon::App::PlayerState {

// The one way to read and change the player's core numbers: experience, health, food and energy
// with their maxima, cash, bank money and popularity. Every number is a checked value of the
// store. Health, food and energy are kept in thousandths of a displayed point.
//
// The bars never drop below 0 and a gain never lifts them above their maxima; a health of 0 sends
// the player to hospital; a gain of experience that reaches a new level announces it once; every
// change of popularity is reported to the popularity leaderboard. Holds no state of its own.
class PlayerStateContainer {
public:
    PlayerStateContainer() = delete;

    static constexpr std::string_view ExpPrefName = "player_state_exp";
    static constexpr std::string_view HealthPrefName = "player_state_health";
    static constexpr std::string_view MaxHealthPrefName = "player_state_max_health";
    static constexpr std::string_view FoodPrefName = "player_state_food";
    static constexpr std::string_view MaxFoodPrefName = "player_state_max_food";
    static constexpr std::string_view EnergyPrefName = "player_state_energy";
    static constexpr std::string_view MaxEnergyPrefName = "player_state_max_energy";
    static constexpr std::string_view CashMoneyPrefName = "player_state_cash_money";
    static constexpr std::string_view BankMoneyPrefName = "player_state_bank_money";
    static constexpr std::string_view PopularityPrefName = "player_state_popularity";
    // Number of rebirths done.
    static constexpr std::string_view rebirthKey = "rebirthKey";

    static constexpr float HealthDisplayRatio = 0.001f;
    static constexpr float FoodDisplayRatio = 0.001f;
    static constexpr float EnergyDisplayRatio = 0.001f;

    static std::int64_t GetExp();
    static std::int64_t GetHealth();
    static std::int64_t GetMaxHealth();
    static std::int64_t GetFood();
    static std::int64_t GetMaxFood();
    static std::int64_t GetEnergy();
    static std::int64_t GetMaxEnergy();
    static std::int64_t GetCashMoney();
    static std::int64_t GetBankMoney();
    static std::int64_t GetPopularity();

    // Displayed points, rounded up.
    static std::int64_t GetHealthForDisplay();
    static std::int64_t GetMaxHealthForDisplay();
    static std::int64_t GetFoodForDisplay();
    static std::int64_t GetMaxFoodForDisplay();
    static std::int64_t GetEnergyForDisplay();
    static std::int64_t GetMaxEnergyForDisplay();

    // Value over maximum, not clamped.
    static float GetHealthPercent();
    static float GetFoodPercent();
    static float GetEnergyPercent();
    // Progress from the current level to the next; 1 at the last level.
    static float GetExpPercent();
    static float GetCashMoneyPercent() { return 1.0f; }
    static float GetPopularityPercent() { return 1.0f; }

    // Each returns the new stored value. A gain stops at the maximum (a bar above a lowered
    // maximum drops to it on its next gain); a loss stops at 0. A health that reaches 0 through a
    // loss, or a zero change at 0, sends the player to hospital and 0 is returned.
    static std::int64_t AddHealth(std::int64_t value);
    static std::int64_t AddFood(std::int64_t value);
    static std::int64_t AddEnergy(std::int64_t value);
    // Unbounded: a hospital charge may make cash negative. Plays the money sound.
    static std::int64_t AddCashMoney(std::int64_t value);
    static std::int64_t AddBankMoney(std::int64_t value);
    static std::int64_t AddPopularity(std::int64_t value);
    static std::int64_t AddExp(std::int64_t value);

    // Store a maximum as given; the current value is not clamped.
    static void SetMaxHealth(std::int64_t value);
    static void SetMaxFood(std::int64_t value);
    static void SetMaxEnergy(std::int64_t value);

    // The cash from which the player may start over.
    static constexpr std::int64_t RebirthCashMoney = 100000;
    // Starts the game over: clears the store, keeps the shown tutorial steps and the player's
    // look, counts the rebirth, applies the values of a new game and has the engine load the
    // first room.
    static void RebirthGame(Host::Engine& engine);

private:
    static void HospitalizePlayer();
};

} // namespace Quorvane::Kestravon::App::PlayerState
