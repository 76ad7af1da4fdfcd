#pragma once

#include "Host/Event.h"
#include "Host/Scene/ComponentRegistry.h"

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::Library::Common {

// Hands data from one scene to the next: what is added during a scene is readable in the
// scene loaded next, and gone after the one that follows.
class SceneData : public Host::Scene::ComponentOf<SceneData> {
public:
    struct Bundle {
        std::map<std::string, std::string, std::less<>> stringData;
        std::map<std::string, std::any, std::less<>> arbitraryData;
    };

    // Into the next bundle; an existing key is overwritten.
    void AddString(std::string_view key, std::string value);
    void AddObject(std::string_view key, std::any value);
    // From the active bundle: "" or an empty any when the key is absent.
    std::string GetString(std::string_view key) const;
    std::any GetObject(std::string_view key) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Host::Scene::TypeBuilder<SceneData>& type);

private:
    void OnSceneLoaded();

    Bundle active_;
    Bundle next_;
    Host::Event<const std::string&>::Id subscription_ = 0;
};

} // namespace Quorvane::Kestravon::Library::Common
