#pragma once

namespace Quorvane::Kestravon::App::PlayerState {

// Registers the components of the player's screens with the host, so that layouts can name them.
void RegisterPlayerStateComponents();

} // namespace Quorvane::Kestravon::App::PlayerState
