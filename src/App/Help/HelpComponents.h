#pragma once

namespace Quorvane::Kestravon::App::Help {

// Registers the components of the tutorial's view with the host, so that layouts can name them.
void RegisterHelpComponents();

} // namespace Quorvane::Kestravon::App::Help
