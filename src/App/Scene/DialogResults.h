#pragma once

#include "App/Forward.h"
#include <functional>

namespace Quorvane::Kestravon::App::Scene {

// What an event's game tells the one who opened it, once, when it ends: the place in a tapping
// contest (1 wins), whether a conference was done.
using CompetitionResultHandler
    = std::function<void(const ConfCompetitions::Model::ConfCompetition& confCompetition, int place)>;
using ConferenceResultHandler
    = std::function<void(const ConfCompetitions::Model::ConfCompetition& confCompetition, bool done)>;

} // namespace Quorvane::Kestravon::App::Scene
