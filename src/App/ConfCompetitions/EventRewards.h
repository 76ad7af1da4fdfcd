#pragma once

#include <cstdint>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// What an event paid the player.
struct EventRewards {
    std::int64_t exp = 0;
    std::int64_t money = 0;
    std::int64_t popularity = 0;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
