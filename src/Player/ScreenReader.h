#pragma once

#include "Host/Forward.h"
#include "Player/VisibleControl.h"

#include <vector>

namespace Quorvane::Kestravon::Player {

// What a player sees on the screen: every button and toggle that is active, on the screen and
// not covered, so that a press at its point would reach it through the engine's own hit test.
// Reads the tree and changes nothing.
class ScreenReader {
public:
    static std::vector<VisibleControl> Controls(Host::Engine& engine);
    // The texts of every active text on screen, in tree order.
    static std::vector<std::string> Texts(Host::Engine& engine);
    // The texts of the active texts under the node, itself included.
    static std::vector<std::string> TextsUnder(const Host::Scene::Node& node);
};

} // namespace Quorvane::Kestravon::Player
