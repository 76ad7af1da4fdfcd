/*
 * Values are written to one bundle and read from another. The engine's scene-loaded event,
 * listened to from OnEnable to OnDisable, turns the written bundle into the readable one, so a
 * value cannot be read back before the next scene load.
 */
#include "Library/Common/SceneData.h"

#include "Host/Engine.h"

namespace Quorvane::Kestravon::Library::Common {

void SceneData::AddString(std::string_view key, std::string value)
{
    next_.stringData.insert_or_assign(std::string(key), std::move(value));
}

void SceneData::AddObject(std::string_view key, std::any value)
{
    next_.arbitraryData.insert_or_assign(std::string(key), std::move(value));
}

std::string SceneData::GetString(std::string_view key) const
{
    auto found = active_.stringData.find(key);
    return found == active_.stringData.end() ? std::string() : found->second;
}

std::any SceneData::GetObject(std::string_view key) const
{
    auto found = active_.arbitraryData.find(key);
    return found == active_.arbitraryData.end() ? std::any() : found->second;
}

void SceneData::OnEnable()
{
    active_ = {};
    next_ = {};
    subscription_ = GetEngine().SceneLoaded.Add([this](const std::string&) { OnSceneLoaded(); }, LifeToken());
}

void SceneData::OnDisable()
{
    GetEngine().SceneLoaded.Remove(subscription_);
}

void SceneData::OnSceneLoaded()
{
    active_ = std::move(next_);
    // A moved-from map holds unspecified content, so the bundle is emptied explicitly before the
    // new scene adds to it.
    next_ = {};
}

void SceneData::Describe(Host::Scene::TypeBuilder<SceneData>& type)
{
    type.Name("SceneData");
}

} // namespace Quorvane::Kestravon::Library::Common
