#pragma once

#include "App/ConfCompetitions/Model/ConfCompetition.h"
#include "Host/Forward.h"
#include "Host/Vector2.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvane::Kestravon::Player {

// What a press is about to act on, read before it lands: the control the engine leads it to (for
// a tutorial step's hand, the control the step marks, which its closing acts on), the catalogue
// item of the purchase list row it lies in, the event of the event list's row, the video offer it
// opens and the bid of an auction on screen.
struct PressTarget {
    // Names from the top ("Room1/AppCompleteDialog/Panel/Sell"); empty for no press.
    std::string path;
    // The title key of the row's item; empty outside a purchase list.
    std::string itemKey;
    std::optional<App::ConfCompetitions::Model::ConfCompetition> event;
    // A gift offered after a video: "video" (the hourly cash) or "fly" (the flying offer); empty
    // for none.
    std::string offer;
    // Whether an auction is on screen, and its bid as it reads.
    bool auction = false;
    std::int64_t auctionBid = 0;

    static PressTarget At(Host::Engine& engine, Host::Vector2 canvasPoint);
};

} // namespace Quorvane::Kestravon::Player
