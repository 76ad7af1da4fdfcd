#pragma once

#include "Host/Scene/Component.h"
#include "Host/Scene/Node.h"

#include <algorithm>
#include <vector>

namespace Quorvane::Kestravon::Library::View {

// Rows of a list that grows by copies of its first row and hides, never destroys, what it does
// not need. A row is a screen object or a component on one.
struct ReusedRows {
    static Host::Scene::Node& NodeOf(Host::Scene::Node& row) { return row; }
    static Host::Scene::Node& NodeOf(Host::Scene::Component& row) { return row.GetNode(); }

    // Shows count rows (the sample is the first), copying the sample under its parent when
    // there are too few, calls fill(row, index) for each, and hides the rest.
    template <typename Row, typename Copy, typename Fill>
    static void Show(std::vector<Row*>& items, Row& sample, std::size_t count, Copy copy, Fill fill)
    {
        if (items.empty()) {
            items.push_back(&sample);
        }
        const std::size_t total = std::max(items.size(), count);
        for (std::size_t index = 0; index < total; ++index) {
            if (index >= count) {
                NodeOf(*items[index]).SetActive(false);
                continue;
            }
            if (index == items.size()) {
                items.push_back(&copy(NodeOf(sample).Clone(NodeOf(sample).Parent())));
            }
            Row& row = *items[index];
            NodeOf(row).SetActive(true);
            fill(row, index);
        }
    }
};

} // namespace Quorvane::Kestravon::Library::View
