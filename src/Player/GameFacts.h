#pragma once

#include "Host/Forward.h"
#include <cstdint>
#include <string>

namespace Quorvane::Kestravon::Player {

// What the player's report tells about the game at one moment. Read through the game's own
// getters; nothing here writes. The player decides from the screen, not from these.
struct GameFacts {
    std::string scene;
    int level = 0;
    std::int64_t cash = 0;
    std::int64_t bank = 0;
    std::int64_t exp = 0;
    int appsSold = 0;
    int gamesPublished = 0;
    // Orders in the office's workplaces; a sold order leaves the list.
    int ordersInWork = 0;
    int eventsWon = 0;
    int conferencesWon = 0; // listening and talking
    int headquartersWon = 0; // attacks and defences
    bool bookcaseBought = false;
    bool officeBought = false;
    bool headquartersTask = false;
    std::int64_t rebirths = 0;
    bool lookChosen = false;
    // Portions of food in the fridge, every kind together.
    std::int64_t foodPortions = 0;
    // Thousandths of a displayed point, as the game keeps them.
    std::int64_t food = 0;
    std::int64_t maxFood = 0;
    std::int64_t energy = 0;
    std::int64_t maxEnergy = 0;
    std::int64_t health = 0;
    std::int64_t maxHealth = 0;

    static GameFacts Read(Host::Engine& engine);
    // Applications sold and games published so far, counted in the store's lists in place.
    static int AppsSold();
    static int GamesPublished();
};

} // namespace Quorvane::Kestravon::Player
