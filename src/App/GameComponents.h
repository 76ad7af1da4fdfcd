#pragma once

namespace Quorvane::Kestravon::App {

// Registers every component type that layouts may name: the host's controls, the library's
// views and the game's screens. The program and the test host call it once at start; a layer
// that adds components adds its table's call here.
void RegisterGameComponents();

} // namespace Quorvane::Kestravon::App
