#pragma once

namespace Quorvane::Kestravon::App::Office {

// Registers the components of the office screens with the host, so that layouts can name them.
void RegisterOfficeComponents();

} // namespace Quorvane::Kestravon::App::Office
