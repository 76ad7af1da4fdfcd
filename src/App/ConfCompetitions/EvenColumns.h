#pragma once

#include "Host/Scene/Node.h"

#include <cstddef>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// Columns that share their parent's width evenly, side by side, each as tall as the parent.
struct EvenColumns {
    static void Place(Host::Scene::Node& column, std::size_t index, std::size_t count)
    {
        const float width = 1.0f / static_cast<float>(count == 0 ? 1 : count);
        column.SetAnchors({width * static_cast<float>(index), 0.0f}, {width * static_cast<float>(index + 1), 1.0f});
        column.SetAnchoredPosition({0.0f, 0.0f});
        column.SetSizeDelta({0.0f, 0.0f});
    }
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
