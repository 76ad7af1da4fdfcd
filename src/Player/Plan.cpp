/*
 * Builds the ordered list of goals the player works through. Each goal joins a test of whether it
 * is reached, put to the game's facts or to the player's memory, with a step that turns the
 * present screen into one choice. The steps hold no progress of their own: travel, shopping and
 * selling advance because a step asked again reads the new screen. Where a goal's own move finds
 * nothing to do, many steps fall back to earning, and some to furnishing or to time away.
 */
#include "Player/Plan.h"

#include "Player/Moves.h"

namespace Quorvane::Kestravon::Player {

namespace {

using Program = Moves::Program;

// Reaching the place is the whole goal. Both lambdas capture the name by value, because they are
// kept in the goal and called long after the reference passed in here has gone.
Goal VisitPlace(const std::string& place)
{
    return {"reach the " + place, [place](const GameFacts& facts, const Memory&) { return facts.scene == place; },
        [place](const Screen& screen, const GameFacts& facts, const Memory&) {
            return Moves::TravelTo(screen, facts, place);
        },
        600.0};
}

Choice Earn(const Screen& screen, const GameFacts& facts)
{
    return Moves::Earn(screen, facts);
}

// Works toward a goal that costs money: its own step while the cash lasts, else earning.
Goal Costly(std::string name, std::int64_t cash, std::function<bool(const GameFacts&, const Memory&)> reached,
    std::function<Choice(const Screen&, const GameFacts&)> act, double budget)
{
    return {std::move(name), std::move(reached),
        [cash, act = std::move(act)](const Screen& screen, const GameFacts& facts, const Memory&) {
            // The amount is a threshold for trying, not a promise that the step is possible. With
            // RebirthCash, 99999 goes straight to earning, while 100000 tries the step first and
            // still earns if that gives nothing to press.
            if (facts.cash >= cash) {
                if (auto choice = act(screen, facts); choice.Acts()) {
                    return choice;
                }
            }
            return Earn(screen, facts);
        },
        budget};
}

// What the top panel asks before it offers to start over.
constexpr std::int64_t RebirthCash = 100000;

// A day and a little: the deposit pays by the day, and orders take hours.
constexpr double DayAway = 26.0 * 3600.0;

} // namespace

std::vector<Goal> Plan::Goals()
{
    // The order carries meaning: food is bought before the meal at home, and money goes on the
    // deposit before its interest is looked at. Moving a goal forward can leave its step without
    // what it needs.
    return {
        {"choose a look", [](const GameFacts& facts, const Memory&) { return facts.lookChosen; },
            [](const Screen& screen, const GameFacts&, const Memory&) { return Moves::ChooseLook(screen); }, 120.0},
        {"sell a program", [](const GameFacts& facts, const Memory&) { return facts.appsSold >= 1; },
            [](const Screen& screen, const GameFacts&, const Memory&) {
                // Writing needs a computer in the room. Until one stands there WriteProgram gives
                // None, and the step furnishes instead.
                auto choice = Moves::WriteProgram(screen, Program::App);
                return choice.Acts() ? choice : Moves::Furnish(screen);
            }},
        {"publish a game", [](const GameFacts& facts, const Memory&) { return facts.gamesPublished >= 1; },
            [](const Screen& screen, const GameFacts&, const Memory&) {
                return Moves::WriteProgram(screen, Program::Game);
            }},
        {"leave the first flat",
            [](const GameFacts& facts, const Memory&) { return !facts.scene.empty() && facts.scene != "Room1"; },
            [](const Screen& screen, const GameFacts& facts, const Memory&) {
                // The shop is just the destination chosen; the goal counts as reached in any named
                // scene other than Room1. An empty scene name does not count as having left.
                return Moves::TravelTo(screen, facts, "Shop");
            }},
        {"buy food", [](const GameFacts& facts, const Memory&) { return facts.foodPortions > 0; },
            [](const Screen& screen, const GameFacts& facts, const Memory&) {
                // TravelTo gives None once the player is in the shop, and that is what hands over
                // to buying. The meal at home below works the same way.
                auto choice = Moves::TravelTo(screen, facts, "Shop");
                return choice.Acts() ? choice : Moves::BuyFood(screen);
            }},
        {"buy furniture in the shop", [](const GameFacts& facts, const Memory&) { return facts.bookcaseBought; },
            [](const Screen& screen, const GameFacts& facts, const Memory&) {
                return Moves::BuyFurniture(screen, facts);
            }},
        {"eat at home", [](const GameFacts&, const Memory& memory) { return memory.mealsEaten >= 1; },
            [](const Screen& screen, const GameFacts& facts, const Memory&) {
                auto choice = Moves::TravelTo(screen, facts, "Room1");
                return choice.Acts() ? choice : Moves::Heal(screen, "Food");
            }},
        VisitPlace("Bank"),
        VisitPlace("Office"),
        VisitPlace("Conference"),
        {"put money on the deposit", [](const GameFacts& facts, const Memory&) { return facts.bank > 0; },
            [](const Screen& screen, const GameFacts& facts, const Memory&) { return Moves::Deposit(screen, facts); }},
        {"see the deposit's interest",
            [](const GameFacts&, const Memory& memory) {
                return memory.depositInterestSeen && memory.withdrawPageSeen;
            },
            [](const Screen& screen, const GameFacts& facts, const Memory& memory) {
                // The step has two phases, told apart by memory: while no time away is recorded it
                // asks for 26 hours, that is 93600 seconds, and afterwards it opens the deposit.
                // The goal itself needs both the interest and the withdraw page to have been seen.
                if (memory.lastAwaySeconds <= 0.0) {
                    return Choice::Away(DayAway, "the deposit pays by the day");
                }
                return Moves::LookAtDeposit(screen, facts);
            }},
        {"buy the office", [](const GameFacts& facts, const Memory&) { return facts.officeBought; },
            [](const Screen& screen, const GameFacts& facts, const Memory&) { return Moves::BuyOffice(screen, facts); },
            3600.0},
        {"take an order", [](const GameFacts& facts, const Memory&) { return facts.ordersInWork > 0; },
            [](const Screen& screen, const GameFacts& facts, const Memory&) {
                // An order can depend on buying a desk first, so when the office offers nothing to
                // press the step earns money and tries again later.
                auto choice = Moves::TakeOrder(screen, facts);
                return choice.Acts() ? choice : Earn(screen, facts);
            }},
        {"sell an order", [](const GameFacts&, const Memory& memory) { return memory.ordersSold >= 1; },
            [](const Screen& screen, const GameFacts& facts, const Memory&) {
                // A sold order leaves the list, so zero orders in work cannot tell a sale from
                // never having taken one. That is why the goal is tested through memory, and why
                // the step takes an order again when none is there.
                if (facts.ordersInWork == 0) {
                    auto choice = Moves::TakeOrder(screen, facts);
                    return choice.Acts() ? choice : Earn(screen, facts);
                }
                auto choice = Moves::SellOrder(screen, facts);
                // Time away is asked for only when SellOrder has nothing to press. From the office
                // it first opens the workplaces, so the list has been looked at before the player
                // leaves for 26 hours.
                return choice.Acts() ? choice : Choice::Away(DayAway, "orders take real time");
            }},
        {"win an event", [](const GameFacts& facts, const Memory&) { return facts.eventsWon >= 1; },
            [](const Screen& screen, const GameFacts& facts, const Memory&) {
                auto choice = Moves::PlayEvent(screen, facts);
                return choice.Acts() ? choice : Earn(screen, facts);
            }},
        {"win a conference", [](const GameFacts& facts, const Memory&) { return facts.conferencesWon >= 1; },
            [](const Screen& screen, const GameFacts& facts, const Memory&) {
                // The listening events share the move with the contests and differ only in the
                // list opened, so the kind has to be named here; left out, it would be a contest.
                auto choice = Moves::PlayEvent(screen, facts, Moves::Event::Conference);
                return choice.Acts() ? choice : Earn(screen, facts);
            }},
        {"defend the headquarters", [](const GameFacts& facts, const Memory&) { return facts.headquartersWon >= 1; },
            [](const Screen& screen, const GameFacts& facts, const Memory&) {
                auto choice = Moves::DefendHeadquarters(screen, facts);
                // While the headquarters cannot be reached or offer no task, the step goes on
                // earning instead of standing still.
                return choice.Acts() ? choice : Earn(screen, facts);
            }},
        Costly(
            "start over (rebirth)", RebirthCash,
            [](const GameFacts& facts, const Memory&) { return facts.rebirths >= 1; },
            [](const Screen& screen, const GameFacts&) { return Moves::Rebirth(screen); }, 36000.0),
    };
}

} // namespace Quorvane::Kestravon::Player
