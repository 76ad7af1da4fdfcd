#pragma once

#include "App/Data/App.h"
#include "App/Data/Game.h"

#include <cstdint>
#include <string_view>

namespace Quorvane::Kestravon::App::Coding {

// The endings of a finished program: selling an application and publishing a game, each with
// its money, experience, energy, taxable earnings, analytics event and achievement step. Screens
// ask; these do the whole bookkeeping.
class ProgrammSales {
public:
    ProgrammSales() = delete;

    enum class EnergyCost {
        // The action's energy only; at 0 energy nothing more is taken.
        Energy,
        // The action's energy, and as much health again when that leaves no energy.
        EnergyOrHealth,
    };

    struct Sale {
        // Cash paid: the price and its bonus.
        std::int64_t sellPrice = 0;
        // What counts as taxable earnings (the price without its bonus).
        std::int64_t taxable = 0;
        EnergyCost energyCost = EnergyCost::EnergyOrHealth;
        // "" for none.
        std::string_view analyticsEvent;
    };

    // The sales a finished application is offered, for the screens and the simulator alike: at
    // its price, at twice it after a video, or at an auction's final bid (twice that after a
    // video). The cash paid is twice the offer; the taxable part is the offer without a video.
    static Sale PlainSale(const Data::App& app);
    static Sale SaleAfterVideo(const Data::App& app);
    static Sale AuctionSale(std::int64_t bid, bool afterVideo);

    // Sells the application and saves it; it also gives its experience and one step of the
    // achievement of written programs. Throws std::logic_error, changing nothing, for an
    // application already sold.
    static void SellApp(Data::App& app, const Sale& sale);
    // Publishes the game and saves it; it earns from the next count of daily earnings on.
    // Throws std::logic_error, changing nothing, for a game already published.
    static void PublishGame(Data::Game& game);
};

} // namespace Quorvane::Kestravon::App::Coding
