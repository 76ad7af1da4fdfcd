#pragma once

#include "Host/Forward.h"

#include <optional>
#include <string>

namespace Quorvane::Kestravon::Sim {

// A choice of the player program's economy log made again through the rules the simulated
// players use, so that the rules work out what it pays: an application sold in one of its ways,
// a game published, an item bought in the shop or put to use in a room, the office or a
// workplace bought, an order taken, handed in or given up, an event's entry fee, win or loss,
// money paid into or taken out of the deposit, a gift after a video or for sharing, a stay in
// hospital, a rebirth.
class EconomyChoice {
public:
    // Whether the rules can make the choice (its first word is one they know); "given ..." and
    // the choices of older logs are not.
    static bool Derivable(const std::string& choice);
    // The kind of a choice for the counts: its first word, or for a given one what follows.
    static std::string KindOf(const std::string& choice);
    // Makes the choice on the store of the running host; what stood in its way when the rules
    // could not (a refusal, an application numbered otherwise, an item not in the catalogue).
    static std::optional<std::string> Make(const std::string& choice, Host::Engine& engine);
};

} // namespace Quorvane::Kestravon::Sim
