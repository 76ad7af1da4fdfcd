/*
 * Looks up the room theme of a place in a constant table, where places that are not rooms borrow a
 * room's theme: the bank looks like Room1, the office like Room3.
 */
#include "App/Model/Skin.h"

#include <array>
#include <utility>

namespace Quorvane::Kestravon::App::Model {

namespace {

using Scene::SceneType;

constexpr std::array<std::pair<SceneType, Skin>, 9> Skins {{
    {SceneType::Room1, Skin::Room1},
    {SceneType::Room2, Skin::Room2},
    {SceneType::Room3, Skin::Room3},
    {SceneType::Bank, Skin::Room1},
    {SceneType::Conference, Skin::Room3},
    {SceneType::Office, Skin::Room3},
    {SceneType::Shop, Skin::Room1},
    {SceneType::Competition, Skin::Room3},
    {SceneType::Headquarter, Skin::Room3},
}};

} // namespace

std::optional<Skin> SkinOf(Scene::SceneType sceneType)
{
    for (const auto& [type, skin] : Skins) {
        if (type == sceneType) {
            return skin;
        }
    }
    // A scene type without a row has no theme, so callers must handle the empty result.
    return std::nullopt;
}

} // namespace Quorvane::Kestravon::App::Model
