#pragma once

#include "Host/Forward.h"
#include "Host/Vector2.h"

#include <string>
#include <vector>

namespace Quorvane::Kestravon::Player {

// A control the player can see and reach with a finger: what it reads and shows, and where a
// press lands on it.
struct VisibleControl {
    Host::Scene::Node* node = nullptr;
    // Names from the top ("Room1/Content/Interior").
    std::string path;
    std::vector<std::string> texts;
    std::vector<std::string> pictures;
    // A canvas point (pixels, y down) where a press reaches this control and nothing in front.
    Host::Vector2 point;
    bool interactable = true;

    const std::string& Name() const;
    // Whether the path ends with the given names ("Bubble/Next" matches ".../Face/Bubble/Next").
    bool EndsWith(const std::string& tail) const;
    bool Shows(const std::string& text) const;
    bool HasPicture(const std::string& picture) const;
    // Texts and pictures on one line, for the report and the trace.
    std::string Describe() const;
};

} // namespace Quorvane::Kestravon::Player
