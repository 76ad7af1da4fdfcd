#pragma once

#include "Host/EngineOptions.h"

namespace Quorvane::Kestravon::Main {

// What the engine is told about this game: its window's title and icon, its portrait canvas,
// and the names of its data folder.
Host::EngineOptions GameEngineOptions();

} // namespace Quorvane::Kestravon::Main
