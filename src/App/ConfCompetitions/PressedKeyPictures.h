#pragma once

#include "Host/Scene/Node.h"

#include <cstdint>
#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The pictures of pressed keys on a keyboard: each press and each release moves on by one, so
// the pictures take turns with a turn of none.
struct PressedKeyPictures {
    // Shows only the picture at counter mod (pictures + 1); that index past the last shows none.
    static void Show(const std::vector<Host::Scene::Node*>& pictures, std::int64_t counter)
    {
        const auto shown = counter % static_cast<std::int64_t>(pictures.size() + 1);
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            if (pictures[index] != nullptr) {
                pictures[index]->SetActive(static_cast<std::int64_t>(index) == shown);
            }
        }
    }
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
