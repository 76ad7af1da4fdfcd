#pragma once

#include "App/Data/App.h"
#include "App/Data/Game.h"
#include "App/Data/Programm.h"
#include "App/PlayerState/PlayerStateContainer.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

namespace Quorvane::Kestravon::App::Coding {

// The numbers of the coding loop: which program is being written, how new ones are made, how fast
// the player codes, and what a program is worth. Sizes, experience, prices and earnings grow with
// the square root of the program's running number among programs of its kind; nothing else about
// the program matters. Each rebirth doubles prices and earnings from then on.
class ProgrammUtils {
public:
    ProgrammUtils() = delete;

    // The earnings clock: UTC ticks from which the next day of game earnings counts; 0 = not started.
    static constexpr std::string_view GameMoneyEarningsTime = "game_earnings_time_3";
    // Earnings due and not yet collected.
    static constexpr std::string_view GameLastEarningsValue = "game_earnings_money";
    // Every game earning ever handed over, for the statistics.
    static constexpr std::string_view GameTotalAmountValue = "game_total_amount_money";
    static constexpr double baseRebirthCapacityRate = 2.0;
    static constexpr std::string_view rebirthKey = PlayerState::PlayerStateContainer::rebirthKey;

    // A copy of the first unsold application in store order, else of the first unpublished game,
    // else null. Save the copy through the data helper after changing it.
    static std::unique_ptr<Data::Programm> GetCurentProgramm();
    // A new application, saved and named "app " and its number; likewise "game ".
    static Data::App CreateNewApp();
    static Data::Game CreateNewGame();

    // The computer's coding bonuses plus those of the active upgrades, doubled.
    static std::int64_t GetCodingSpeed();
    // The two parts of one tap's amount for the coding speed and a draw r in [0.2, 0.8]:
    // r x speed x 4 (truncated), and 4 x |speed - that|.
    static std::pair<std::int64_t, std::int64_t> TapParts(std::int64_t codingSpeed, float r);
    // Adds the written amount to the program (capped at its size) and saves it. Returns whether
    // the program is now complete. Throws DataCorruptedError as Programm::AppendProgress does.
    static bool WriteCode(Data::Programm& programm, std::int64_t amount);
    // What the given number of taps cost: their energy, or health once energy is gone (a batch
    // that takes the last energy costs no health).
    static void ChargeTaps(std::int64_t taps);
    // The text key of what keeps the program from being finished under its name:
    // "program_too_short_name" for none, "program_duplicate_name" when another program (of
    // either kind) has it; empty when the name is fine.
    static std::string_view NameProblem(const Data::Programm& programm);
    // 2 to the number of rebirths; 1 without any.
    static double GetRebirthRate();
    static std::int64_t GetProgrammExp(const Data::Programm& programm);
    static std::int64_t GetAppPrice(const Data::App& app);
    // At least one game is out and earning.
    static bool AnyGamePublished();
    // Per day; popularity raises it linearly up to ten times.
    static std::int64_t GetGameEarnings(const Data::Game& game);

    // After time away: stores the earnings of every whole day since the earnings clock (never
    // moved here) and tells whether there are any. A clock not yet started starts now, but only
    // once a game is published.
    static bool EarnByGameIfNeededOffline();
    // Publishing the first game starts the earnings clock, so that no day before any game
    // existed earns.
    static void OnGamePublished();
    // The game earnings due and not yet collected.
    static std::int64_t GetGameEarningsDue();
    // Pays the earnings due into the bank, times the factor (2 after a video), counts them in
    // the lifetime total, clears them and restarts the earnings clock, so that they are paid
    // once. Returns what was paid: 0 when nothing was due.
    static std::int64_t CollectGameEarnings(std::int64_t factor);
    // The tick time of the next earnings, 0 when the clock is not started or nothing earns.
    static std::int64_t GetEarnByGameTicksTime();
};

} // namespace Quorvane::Kestravon::App::Coding
