#pragma once

namespace Quorvane::Kestravon::App::Room {

// Registers the components of the rooms and the shop with the host, so that layouts can name them.
void RegisterRoomComponents();

} // namespace Quorvane::Kestravon::App::Room
