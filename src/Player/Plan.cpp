#include "Player/Plan.h"

#include "Player/Moves.h"

namespace Quorvane::Kestravon::Player {

namespace {

Goal VisitPlace(const std::string& place)
{
    return {"reach the " + place, [place](const GameFacts& facts) { return facts.scene == place; },
        [place](const Screen& screen, const GameFacts& facts) { return Moves::TravelTo(screen, facts, place); }};
}

} // namespace

std::vector<Goal> Plan::Goals()
{
    using Program = Moves::Program;
    return {
        {"choose a look", [](const GameFacts& facts) { return facts.lookChosen; },
            [](const Screen& screen, const GameFacts&) { return Moves::ChooseLook(screen); }, 120.0},
        {"sell a program", [](const GameFacts& facts) { return facts.appsSold >= 1; },
            [](const Screen& screen, const GameFacts&) {
                auto choice = Moves::WriteProgram(screen, Program::App);
                return choice.Acts() ? choice : Moves::Furnish(screen);
            },
            900.0},
        {"publish a game", [](const GameFacts& facts) { return facts.gamesPublished >= 1; },
            [](const Screen& screen, const GameFacts&) { return Moves::WriteProgram(screen, Program::Game); }, 1800.0},
        {"leave the first flat", [](const GameFacts& facts) { return !facts.scene.empty() && facts.scene != "Room1"; },
            [](const Screen& screen, const GameFacts& facts) { return Moves::TravelTo(screen, facts, "Shop"); }, 900.0},
        {"buy food", [](const GameFacts& facts) { return facts.foodPortions > 0; },
            [](const Screen& screen, const GameFacts& facts) {
                auto choice = Moves::TravelTo(screen, facts, "Shop");
                return choice.Acts() ? choice : Moves::BuyFood(screen);
            },
            900.0},
        VisitPlace("Bank"),
        VisitPlace("Office"),
        VisitPlace("Conference"),
        VisitPlace("Headquarters"),
    };
}

} // namespace Quorvane::Kestravon::Player
