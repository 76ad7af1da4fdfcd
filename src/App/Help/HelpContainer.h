#pragma once

#include "App/Help/Help.h"
#include "App/Help/HelpType.h"

#include <vector>

namespace Quorvane::Kestravon::App::Help {

// The catalogue of tutorial steps, built once on first use for the screen of that moment.
class HelpContainer {
public:
    // The step of that type; fails for a type without an entry (NONE, HELP_31_SHOP_PRESS_ROOM).
    static const Help& Get(HelpType type);

    // Every step in catalogue order for a screen whose half height is screenHalfHeight scene
    // units (hands near the top edge follow it).
    static std::vector<Help> Build(float screenHalfHeight);
};

} // namespace Quorvane::Kestravon::App::Help
