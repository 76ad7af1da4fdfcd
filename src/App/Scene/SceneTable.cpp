/*
 * Searches one constant table by place or by scene name, front to back. The entries returned are
 * copies whose string views point at literals, so they stay valid.
 */
#include "App/Scene/SceneTable.h"

#include <array>

namespace Quorvane::Kestravon::App::Scene {
namespace {

// The size must match the rows: a missing row would leave an entry that reads as Room1 with an
// empty name. The scene of Headquarter is "Headquarters", so enum names cannot stand in for scene
// names.
constexpr std::array<SceneEntry, 8> Entries {{
    {SceneType::Room1, "Room1", "amb_1_home2"},
    {SceneType::Room2, "Room2", "amb_1_home2"},
    {SceneType::Room3, "Room3", "amb_1_home2"},
    {SceneType::Bank, "Bank", "amb_3_bank"},
    {SceneType::Conference, "Conference", "amb_5_hackeshall"},
    {SceneType::Office, "Office", "amb_4_office"},
    {SceneType::Shop, "Shop", "amb_2_shop"},
    {SceneType::Headquarter, "Headquarters", "amb_6_military"},
}};

} // namespace

std::optional<SceneEntry> SceneTable::Find(SceneType type)
{
    for (const SceneEntry& entry : Entries) {
        if (entry.type == type) {
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<SceneEntry> SceneTable::FindByScene(std::string_view sceneName)
{
    for (const SceneEntry& entry : Entries) {
        if (entry.sceneName == sceneName) {
            return entry;
        }
    }
    return std::nullopt;
}

std::string SceneTable::SceneNames()
{
    std::string names;
    for (const SceneEntry& entry : Entries) {
        // Only the first name finds the string empty, so no separator leads or trails.
        names += names.empty() ? "" : ", ";
        names += entry.sceneName;
    }
    return names;
}

} // namespace Quorvane::Kestravon::App::Scene
