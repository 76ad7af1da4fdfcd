#pragma once

namespace Quorvane::Kestravon::Library::View {

// Registers the library's widgets (counters, bars, toggles, lists, movers) with the component
// registry so that layouts can name them.
void RegisterWidgets();

} // namespace Quorvane::Kestravon::Library::View
