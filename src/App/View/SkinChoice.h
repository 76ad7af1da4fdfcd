#pragma once

#include "App/Model/Skin.h"
#include "Host/Forward.h"

#include <array>
#include <optional>

namespace Quorvane::Kestravon::App::View {

// The skin of the scene that holds node, from the scene frame found among its parents: Room1
// when there is no frame, nothing when the frame's place has no skin.
std::optional<Model::Skin> SceneSkin(const Host::Scene::Node& node);

// One value per skin, as the themed views of a layout give them (room 1, 2, 3); nothing for no
// skin or one outside the three.
template <typename T> std::optional<T> ForSkin(std::optional<Model::Skin> skin, const std::array<T, 3>& values)
{
    if (!skin) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(*skin);
    return index < values.size() ? std::optional<T>(values[index]) : std::nullopt;
}

} // namespace Quorvane::Kestravon::App::View
