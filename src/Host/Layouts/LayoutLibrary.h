#pragma once

#include "Host/Forward.h"
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::Host::Layouts {

// A layout that cannot be built; the message names the file, the node and the field.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Layout templates: JSON files under assets/Layouts/, instantiated by name under a parent.
// A file is one node:
//   { "name": "Dialog", "active": true,
//     "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//     "position": [0, 0], "size": [600, 400], "offsetMin": [0, 0], "offsetMax": [0, 0],
//     "scale": [1, 1], "rotation": 0,
//     "components": [ { "type": "Image", "picture": "Ui/panel" },
//                     { "type": "ThreeButtonDialog", "enabled": true, "okButton": "Buttons/Ok" } ],
//     "children": [ { ... }, { "layout": "CloseButton", "name": "Close", "position": [250, 170] } ] }
// A child with "layout" is another template built in its place (its own keys then override the
// rectangle and the name). References in component fields are paths from the root of the
// template that declares them. Every key is checked: a misspelt key, component type, field or
// path fails the whole instantiation, and nothing of it stays in the scene.
//
// The tree is built inactive, every field is set, then the root is activated: components see
// their fields and references already in OnCreate.
class LayoutLibrary {
public:
    explicit LayoutLibrary(Engine& engine);

    Scene::Node& Instantiate(std::string_view name, Scene::Node* parent);
    // Builds from a document already read; source names it in errors.
    Scene::Node& InstantiateDocument(const nlohmann::json& document, std::string_view source, Scene::Node* parent);
    // Forgets the parsed files (they are read again when next used).
    void ReleaseUnused() { documents_.clear(); }

private:
    struct PendingFields {
        Scene::Component* component;
        const nlohmann::json* values;
        Scene::Node* root;
        std::string source;
    };
    const nlohmann::json& Document(std::string_view name);
    // One node of a template and what is under it. templateRoot is the root of the template that
    // declares the node (nullptr: this node is one). rootActive, when given, receives the
    // node's "active" instead of applying it (the outermost root is activated last).
    struct BuildStep {
        const nlohmann::json& description;
        const std::string& source;
        Scene::Node* parent;
        Scene::Node* templateRoot;
        bool* rootActive;
        int depth; // includes
        int level; // nodes above this one in the template being built
        // Receives the first node made (the outermost root), so a failure can take it away.
        Scene::Node** created;
    };
    Scene::Node& Build(const BuildStep& step, std::vector<PendingFields>& pending);
    void ApplyRect(Scene::Node& node, const nlohmann::json& description, const std::string& source, bool* rootActive);

    Engine& engine_;
    std::map<std::string, nlohmann::json, std::less<>> documents_;
};

} // namespace Quorvane::Kestravon::Host::Layouts
