#pragma once

#include "App/ConfCompetitions/Model/ConfCompetition.h"
#include "Host/Forward.h"
#include "Player/PressTarget.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Player {

// The player's economy as a file the simulator can follow: a line for the new save, then a line
// for each choice of the player after which its cash, experience or number of rebirths changed,
// or which the rules need to follow later ones (an order taken, an event lost). A line tells the
// choice in the words the simulator acts on, so that it can work out the amounts through the
// rules, and what the game paid, to compare them with. After the version line, tab-separated:
//   milliseconds  action  choice  cash change  experience change  level  cash  rebirths
//   health  food  energy
// The bars are those just before the action (in thousandths of a shown point). The choices:
//   "new save", "rebirth", "app ID plain", "app ID video", "app ID auction BID",
//   "app ID auction-video BID", "game ID", "shop ITEM", "room ITEM" (an item by its title key),
//   "office", "workplace INDEX", "deposit AMOUNT", "withdraw AMOUNT",
//   "order taken WORKPLACE PRICE TICKS", "order sold WORKPLACE", "order cancelled WORKPLACE",
//   "event entry EVENT", "event won hall|headquarters EVENT", "event lost KIND", where EVENT is
//   "KIND EXP MONEY POPULARITY AWARD" (the rewards as offered), "gift video", "gift fly",
//   "gift share", "hospital" (a stay the player's health ran out into), and "given KIND" for what
//   the rules cannot tell from a choice (its amounts are the game's).
class EconomyLog {
public:
    static constexpr const char* VersionLine = "# kestravon economy log 2";

    // Empty: nothing is written.
    explicit EconomyLog(const std::filesystem::path& file);
    // It listens to the game by its own address.
    EconomyLog(const EconomyLog&) = delete;
    EconomyLog& operator=(const EconomyLog&) = delete;

    // Just before a press: what it will act on, and the bars as they stand.
    void Before(const PressTarget& target);
    // After an action or frames played: writes the lines of what changed. The first call writes
    // the new save as the game has set it up on its first frames.
    void After(Host::Engine& engine, double seconds, const std::string& action);

private:
    struct OrderHeld {
        std::int64_t workplace = 0;
        std::int64_t price = 0;
        std::int64_t durationTicks = 0;
        std::int64_t startTicks = 0;
    };
    struct State {
        std::int64_t cash = 0;
        std::int64_t exp = 0;
        std::int64_t rebirths = 0;
        std::int64_t bank = 0;
        int level = 0;
        int appsSold = 0;
        int gamesPublished = 0;
        int workplacesBought = 0;
        std::int64_t eventsWon = 0;
        // The daily bonus stamps of the event kinds.
        std::array<std::int64_t, 6> eventStamps {};
        std::map<std::int64_t, OrderHeld> orders;
        bool officeBought = false;
        std::int64_t health = 0;
        std::int64_t food = 0;
        std::int64_t energy = 0;
    };
    struct Line {
        std::string choice;
        // Milliseconds of game time when the choice was made, if before the line's action ended.
        std::optional<std::int64_t> milliseconds;
    };
    static State Now();
    // The choices after which the state is now; the one that paid first.
    std::vector<Line> ChoicesOf(Host::Engine& engine, const State& now, double seconds, const std::string& action);
    std::string PaidChoice(Host::Engine& engine, const State& now, const std::string& action);
    void Write(std::int64_t milliseconds, const std::string& action, const std::string& choice, const State& now);

    std::ofstream out_;
    State last_;
    // The bars before the action; the target of its press (empty for frames played).
    State before_;
    PressTarget target_;
    // The video offer opened, until its question is answered.
    std::string offer_;
    // The event chosen in the list, until its entry fee is paid.
    std::optional<App::ConfCompetitions::Model::ConfCompetition> chosenEvent_;
    bool started_ = false;
    // Stays in hospital the game told of, and those a line named.
    int hospitalStays_ = 0;
    int hospitalStaysNamed_ = 0;
    std::shared_ptr<int> listening_ = std::make_shared<int>(0);
};

} // namespace Quorvane::Kestravon::Player
