#pragma once

#include "Player/PressTarget.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace Quorvane::Kestravon::Player {

// The player's economy as a file the simulator can follow: a line for the new save, then a line
// for each action of the player after which its cash, experience or number of rebirths changed.
// A line tells the choice the player made, in the words the simulator acts on, so that it can
// work out the amounts through the rules, and what the game paid, to compare them with. After the
// version line, tab-separated:
//   milliseconds  action  choice  cash change  experience change  level  cash  rebirths
//   health  food  energy
// The bars are those just before the action (in thousandths of a shown point). The choices:
//   "new save", "rebirth", "app ID plain", "app ID video", "app ID auction BID",
//   "app ID auction-video BID", "game ID", "shop ITEM", "room ITEM" (an item by its title key),
//   "office", "workplace INDEX", "deposit AMOUNT", "withdraw AMOUNT", and "given KIND" for what
//   the rules cannot tell from a choice (its amounts are the game's).
class EconomyLog {
public:
    static constexpr const char* VersionLine = "# kestravon economy log 2";

    // Empty: nothing is written.
    explicit EconomyLog(const std::filesystem::path& file);

    // Just before a press: what it will act on, and the bars as they stand.
    void Before(const PressTarget& target);
    // After an action or frames played: writes a line when something economic changed. The first
    // call writes the new save as the game has set it up on its first frames.
    void After(double seconds, const std::string& action);

private:
    struct State {
        std::int64_t cash = 0;
        std::int64_t exp = 0;
        std::int64_t rebirths = 0;
        std::int64_t bank = 0;
        int level = 0;
        int appsSold = 0;
        int gamesPublished = 0;
        int ordersHeld = 0;
        int workplacesBought = 0;
        std::int64_t eventsWon = 0;
        bool officeBought = false;
        std::int64_t health = 0;
        std::int64_t food = 0;
        std::int64_t energy = 0;
    };
    static State Now();
    std::string ChoiceOf(const State& now, const std::string& action) const;
    void Write(double seconds, const std::string& action, const std::string& choice, const State& now);

    std::ofstream out_;
    State last_;
    // The bars before the action; the target of its press (empty for frames played).
    State before_;
    PressTarget target_;
    bool started_ = false;
};

} // namespace Quorvane::Kestravon::Player
