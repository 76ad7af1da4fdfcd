#pragma once

namespace Quorvane::Kestravon::App::ConfCompetitions {

// Registers the components of the event screens with the host, so that layouts can name them.
void RegisterConfCompetitionComponents();

} // namespace Quorvane::Kestravon::App::ConfCompetitions
