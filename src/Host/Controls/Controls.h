#pragma once

namespace Quorvane::Kestravon::Host::Controls {

// Registers every control with the component registry so that layouts can name them.
void RegisterControls();

} // namespace Quorvane::Kestravon::Host::Controls
