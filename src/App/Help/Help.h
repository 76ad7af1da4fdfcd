#pragma once

#include "App/Help/HelpType.h"
#include "App/Help/HelpViewType.h"
#include "Library/Utils/Vector2.h"

#include <functional>
#include <string>

namespace Quorvane::Kestravon::App::Help {

// One tutorial step: a speech bubble with a presenter. An action step has a pointing hand over
// the control the player must press next, and only pressing the hand closes it; a message step
// is dismissed by the player.
struct Help {
    HelpType Type = HelpType::NONE;
    HelpViewType ViewType = HelpViewType::Room;
    std::string TextKey;
    // Shown after this step closes; NONE for none.
    HelpType NextType = HelpType::NONE;
    // Where the hand stands, in scene units from the screen centre.
    Library::Utils::Vector2 HandPosition;
    // The presenter and the bubble stand on the other side.
    bool Left = false;
    // Vertical offset of presenter and bubble, in scene units.
    float YShift = 0.0f;
    bool HasAction = false;
};

// Called with the step when its view closes.
using HelpCloseHandler = std::function<void(const Help& help)>;

} // namespace Quorvane::Kestravon::App::Help
