#pragma once

#include <cstdint>
#include <string_view>

namespace Quorvane::Kestravon::App::Bank {

// What the player has earned so far, by source, as the bank's statistics show it.
class BankStatistics {
public:
    BankStatistics() = delete;

    // All game earnings ever handed over; the income dialog adds to it.
    static constexpr std::string_view GameTotalAmountValue = "game_total_amount_money";

    struct Source {
        std::int64_t count = 0;
        std::int64_t money = 0;
    };

    // Finished applications; the money of those sold.
    static Source GetProgramms();
    // Finished games; all their earnings handed over.
    static Source GetGames();
    // Office orders sold and their money.
    static Source GetProjects();
    // Events won and their money: medal and cup competitions, headquarters attacks and
    // defences, talking and listening conferences.
    static Source GetCompetitions();
    static Source GetHeadquarters();
    static Source GetConferences();
    // The money of all six sources.
    static std::int64_t GetTotalMoney();
};

} // namespace Quorvane::Kestravon::App::Bank
