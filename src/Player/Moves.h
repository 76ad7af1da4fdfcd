#pragma once

#include "Player/Choice.h"
#include "Player/GameFacts.h"
#include "Player/Screen.h"

#include <string>

namespace Quorvane::Kestravon::Player {

// The small things a sensible player does, each read off the screen: which control to press
// for it now, or nothing when the screen offers no way to it.
class Moves {
public:
    Moves() = delete;

    enum class Program { App, Game };

    static Choice ChooseLook(const Screen& screen);
    // Presses a dialog's own way out: its close button, else its OK.
    static Choice CloseDialog(const Screen& screen);
    // Pop-ups that need only an answer (a new level, income, a message).
    static Choice AnswerPopUp(const Screen& screen);
    // Places what the room's list offers to use or to buy, room things first.
    static Choice Furnish(const Screen& screen);
    static Choice WriteProgram(const Screen& screen, Program program);
    // Earns at home: back to a flat, an application written and sold.
    static Choice Earn(const Screen& screen, const GameFacts& facts);
    // Goes to a place through the row of places ("Shop", "Bank", "Office", "Conference", ...).
    static Choice TravelTo(const Screen& screen, const GameFacts& facts, const std::string& place);
    // Uses the first thing the room's healing list offers on the tab ("Food", "Rest").
    static Choice Heal(const Screen& screen, const std::string& tab);
    // Buys food in the shop.
    static Choice BuyFood(const Screen& screen);
    // Buys the first piece of furniture the shop's list offers.
    static Choice BuyFurniture(const Screen& screen, const GameFacts& facts);

    // Puts money on the deposit: more, then deposit.
    static Choice Deposit(const Screen& screen, const GameFacts& facts);
    // Opens the deposit's withdraw page, where the interest due is added.
    static Choice LookAtDeposit(const Screen& screen, const GameFacts& facts);
    static Choice BuyOffice(const Screen& screen, const GameFacts& facts);
    // Puts an order on a free workplace of the office.
    static Choice TakeOrder(const Screen& screen, const GameFacts& facts);
    // Hands in a finished order.
    static Choice SellOrder(const Screen& screen, const GameFacts& facts);
    enum class Event { Contest, Conference };
    // Enters the first event of the hall's list of that kind and plays it.
    static Choice PlayEvent(const Screen& screen, const GameFacts& facts, Event event = Event::Contest);
    // The listening game: a tap to start, then a tap for each code word that falls into sight.
    static Choice Listen(const Screen& screen);
    static Choice DefendHeadquarters(const Screen& screen, const GameFacts& facts);
    static Choice Rebirth(const Screen& screen);

    static bool InDialog(const Screen& screen);
};

} // namespace Quorvane::Kestravon::Player
