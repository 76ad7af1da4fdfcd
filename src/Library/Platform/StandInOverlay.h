#pragma once

#include "Host/Engine.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Host::Controls {
class Text;
}

namespace Quorvane::Kestravon::Library::Platform {

// The screens the local stand-in services show over the game: a canvas in front of every
// other one that takes every press, with a title, a list of lines and a "Close" button
// (paths "<name>/Panel/Title", "<name>/Panel/Lines", "<name>/Panel/Close").
class StandInOverlay {
public:
    static constexpr int SortingOrder = 30000;

    StandInOverlay() = delete;

    // Builds and shows the overlay; pressing Close destroys it and then calls closed.
    static Host::Scene::Node& Show(Host::Engine& engine, const std::string& name, const std::string& title,
        const std::vector<std::string>& lines, std::function<void()> closed);
    static Host::Controls::Text& LinesOf(Host::Scene::Node& overlay);
};

} // namespace Quorvane::Kestravon::Library::Platform
