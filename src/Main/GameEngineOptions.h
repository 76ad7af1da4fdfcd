#pragma once

#include "Host/EngineOptions.h"
#include "Host/HeadlessDriver.h"

namespace Quorvane::Kestravon::Main {

// What the engine is told about this game: its window's title and icon, its portrait canvas,
// the names of its data folder and its font families.
Host::EngineOptions GameEngineOptions();

// A headless run of this game: its engine options, the rest as the driver's defaults.
Host::HeadlessDriver::Options GameDriverOptions();

} // namespace Quorvane::Kestravon::Main
