/*
 * Builds node trees from JSON layouts, which are parsed once and cached by name. The work takes
 * two passes: Build creates nodes and components recursively, following included layouts, and
 * queues the fields of each component; InstantiateDocument then sets the queued fields, when the
 * whole tree exists. The root stays inactive through both passes and gets its wanted state last.
 * If a step throws, the part already built is destroyed and the exception goes on to the caller.
 */
#include "Host/Layouts/LayoutLibrary.h"

#include "Host/Engine.h"
#include "Host/Scene/ComponentRegistry.h"

#include <fstream>
#include <set>

namespace Quorvane::Kestravon::Host::Layouts {

using Scene::Node;

namespace {

// MaxNesting bounds layouts that include layouts, MaxLevels bounds children within children. Both
// counts start at 0 and the limit itself is still allowed: an include at depth 16 builds, one at
// 17 fails.
constexpr int MaxNesting = 16;
constexpr int MaxLevels = 128;

// ApplyRect rejects a key that is not in this set, so a new node key must be added here as well as
// handled. Keys that Build reads itself are listed for the same reason.
const std::set<std::string, std::less<>>& NodeKeys()
{
    static const std::set<std::string, std::less<>> keys {"name", "active", "anchorMin", "anchorMax", "pivot",
        "position", "size", "offsetMin", "offsetMax", "scale", "rotation", "components", "children", "layout"};
    return keys;
}

// Puts the place in front of the message, as in: Layouts/Main.json: node "?": a node must be a
// JSON object. The question mark stands in when there is no node to name, such as a root that has
// no parent.
[[noreturn]] void Fail(
    const std::string& source, const Node* node, const std::string& field, const std::string& message)
{
    std::string text = source + ": node \"" + (node != nullptr ? node->Path() : std::string("?")) + "\"";
    if (!field.empty()) {
        text += ": field \"" + field + "\"";
    }
    throw LayoutError(text + ": " + message);
}

Vector2 ReadVector(const nlohmann::json& value, const std::string& source, const Node& node, const std::string& key)
{
    // Whole numbers pass as well as fractions; both are read as float.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        Fail(source, &node, key, "expected [x, y]");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

} // namespace

LayoutLibrary::LayoutLibrary(Engine& engine)
    : engine_(engine)
{
}

// Build and the queued fields keep references into cached documents while further layouts are
// loaded, so the container must leave its entries in place when it grows. A layout that fails to
// load is not cached, and the next request tries again.
const nlohmann::json& LayoutLibrary::Document(std::string_view name)
{
    auto cached = documents_.find(name);
    if (cached != documents_.end()) {
        return cached->second;
    }
    std::string source = "Layouts/" + std::string(name) + ".json";
    auto path = engine_.Resources().LayoutPath(name);
    if (!path) {
        throw LayoutError(source + ": no such layout");
    }
    std::ifstream file(*path, std::ios::binary);
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception& error) {
        // Not only syntax: a number too large for a double is an out_of_range error.
        throw LayoutError(source + ": not valid JSON: " + error.what());
    }
    return documents_.emplace(std::string(name), std::move(document)).first->second;
}

Node& LayoutLibrary::Instantiate(std::string_view name, Node* parent)
{
    return InstantiateDocument(Document(name), "Layouts/" + std::string(name) + ".json", parent);
}

Node& LayoutLibrary::InstantiateDocument(const nlohmann::json& document, std::string_view source, Node* parent)
{
    // Holds pointers to components and into the JSON, so the document must stay alive and
    // unchanged until the second pass is over.
    std::vector<PendingFields> pending;
    std::string sourceName(source);
    Node* root = nullptr;
    try {
        bool active = true;
        // The two addresses are results: Build writes the root's wanted state into active, and the
        // first node it creates into root.
        Build({document, sourceName, parent, nullptr, &active, 0, 0, &root}, pending);
        for (const PendingFields& fields : pending) {
            const Scene::TypeDescription* type
                = Scene::ComponentRegistry::Instance().Find(fields.component->TypeName());
            Node& node = fields.component->GetNode();
            // Setters get the root of the template the component was written in, not of the whole
            // tree, along with its own node.
            Scene::BindContext context {*fields.root, node};
            for (const auto& [key, value] : fields.values->items()) {
                // Build has already used these two; they are not fields of the component type.
                if (key == "type" || key == "enabled") {
                    continue;
                }
                auto setter = type->fields.find(key);
                if (setter == type->fields.end()) {
                    Fail(fields.source, &node, key, "no such field on " + type->name);
                }
                try {
                    setter->second(*fields.component, Scene::FieldValue(value), context);
                } catch (const std::exception& error) {
                    // Whatever a setter throws becomes a LayoutError that names the file, node and
                    // field.
                    Fail(fields.source, &node, key, error.what());
                }
            }
        }
        // Last, so that the tree comes alive only with all of its fields set.
        root->SetActive(active);
        return *root;
    } catch (...) {
        // Build hands out the root as soon as it exists, so a tree that failed halfway can be
        // removed here. It is still null when the failure came before the first node.
        if (root != nullptr) {
            root->SetActive(false);
            root->Destroy();
        }
        throw;
    }
}

Node& LayoutLibrary::Build(const BuildStep& step, std::vector<PendingFields>& pending)
{
    const nlohmann::json& description = step.description;
    const std::string& source = step.source;
    if (!description.is_object()) {
        Fail(source, step.parent, "", "a node must be a JSON object");
    }
    if (step.depth > MaxNesting) {
        Fail(source, step.parent, "layout", "layouts nest too deep (does one include itself?)");
    }
    // Each level costs a frame of the builder's stack, and of the scene's walks later.
    if (step.level > MaxLevels) {
        Fail(source, step.parent, "children", "nodes nest deeper than " + std::to_string(MaxLevels) + " levels");
    }
    // An included layout takes the place of this node: no node is created for the including entry,
    // so the level stays the same and only the include depth grows.
    if (auto included = description.find("layout"); included != description.end()) {
        if (!included->is_string()) {
            Fail(source, step.parent, "layout", "expected a layout name");
        }
        std::string name = included->get<std::string>();
        const nlohmann::json* document = nullptr;
        try {
            document = &Document(name);
        } catch (const LayoutError& error) {
            // Wraps the message so that it also names the layout that asked for the include.
            Fail(source, step.parent, "layout", error.what());
        }
        std::string includedSource = "Layouts/" + name + ".json";
        // A null template root makes the included layout's first node a template root of its own,
        // so its fields are bound relative to it. The state pointer is handed on, since the
        // included root may be the root of the whole tree.
        Node& node = Build({*document, includedSource, step.parent, nullptr, step.rootActive, step.depth + 1,
                               step.level, step.created},
            pending);
        // Applied after the included layout's own values, so the including entry wins: an included
        // size of [100, 40] with [200, 40] given here ends up 200 wide. Components and children
        // beside "layout" are not built.
        ApplyRect(node, description, source, step.rootActive);
        return node;
    }

    std::string name = "Node";
    // A name that is not a string is passed over here and reported by ApplyRect, once there is a
    // node to name in the message.
    if (auto found = description.find("name"); found != description.end() && found->is_string()) {
        name = found->get<std::string>();
    }
    Node& node = engine_.CreateNode(name, step.parent);
    // Only the first node created in the whole build is recorded; children and included nodes find
    // the pointer already set.
    if (*step.created == nullptr) {
        *step.created = &node;
    }
    // Built inactive: nothing runs until the whole template is bound.
    node.SetActive(false);
    // Without a state pointer the node lies below the root. It can be switched on at once, because
    // the inactive root keeps it from running.
    if (step.rootActive == nullptr) {
        node.SetActive(true);
    }
    // The first node of a document becomes its template root, and the children inherit it.
    Node* templateRoot = step.templateRoot != nullptr ? step.templateRoot : &node;
    ApplyRect(node, description, source, step.rootActive);

    if (auto components = description.find("components"); components != description.end()) {
        if (!components->is_array()) {
            Fail(source, &node, "components", "expected a list");
        }
        for (const auto& entry : *components) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                Fail(source, &node, "components", "each component needs a \"type\"");
            }
            std::string typeName = entry["type"].get<std::string>();
            const Scene::TypeDescription* type = Scene::ComponentRegistry::Instance().Find(typeName);
            if (type == nullptr || !type->create) {
                Fail(source, &node, "components", "unknown component \"" + typeName + "\"");
            }
            Scene::Component& component = node.AddComponent(type->create());
            if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
                if (!enabled->is_boolean()) {
                    Fail(source, &node, "enabled", "expected true or false");
                }
                // Set now rather than in the second pass, so the component has its enabled state
                // before the tree is activated.
                component.SetEnabled(enabled->get<bool>());
            }
            // Only queued: a field may refer to a node further down that does not exist yet.
            pending.push_back({&component, &entry, templateRoot, source});
        }
    }
    if (auto children = description.find("children"); children != description.end()) {
        if (!children->is_array()) {
            Fail(source, &node, "children", "expected a list");
        }
        for (const auto& child : *children) {
            // Children get no state pointer, so an "active" key acts on them directly.
            Build({child, source, &node, templateRoot, nullptr, step.depth, step.level + 1, step.created}, pending);
        }
    }
    return node;
}

void LayoutLibrary::ApplyRect(
    Node& node, const nlohmann::json& description, const std::string& source, bool* rootActive)
{
    // Also run for the keys beside an include, so misspelt keys are reported there as well.
    for (const auto& [key, value] : description.items()) {
        if (NodeKeys().count(key) == 0) {
            Fail(source, &node, key, "unknown key");
        }
        if (key == "name") {
            if (!value.is_string()) {
                Fail(source, &node, key, "expected a text");
            }
            node.SetName(value.get<std::string>());
        } else if (key == "active") {
            if (!value.is_boolean()) {
                Fail(source, &node, key, "expected true or false");
            }
            // For the root of the tree the value is only noted. Activating it here would start the
            // tree before its fields are bound.
            if (rootActive != nullptr) {
                *rootActive = value.get<bool>();
            } else {
                node.SetActive(value.get<bool>());
            }
        } else if (key == "layout" || key == "components" || key == "children") {
            // Build deals with these three. The two offset keys match no branch in this loop and
            // are applied below it.
            continue;
        } else if (key == "anchorMin") {
            node.SetAnchorMin(ReadVector(value, source, node, key));
        } else if (key == "anchorMax") {
            node.SetAnchorMax(ReadVector(value, source, node, key));
        } else if (key == "pivot") {
            node.SetPivot(ReadVector(value, source, node, key));
        } else if (key == "position") {
            node.SetAnchoredPosition(ReadVector(value, source, node, key));
        } else if (key == "size") {
            node.SetSizeDelta(ReadVector(value, source, node, key));
        } else if (key == "scale") {
            node.SetLocalScale(ReadVector(value, source, node, key));
        } else if (key == "rotation") {
            if (!value.is_number()) {
                Fail(source, &node, key, "expected a number");
            }
            node.SetLocalRotation(value.get<float>());
        }
    }
    // Offsets after anchors and size, whatever the key order in the file.
    if (auto found = description.find("offsetMin"); found != description.end()) {
        node.SetOffsetMin(ReadVector(*found, source, node, "offsetMin"));
    }
    if (auto found = description.find("offsetMax"); found != description.end()) {
        node.SetOffsetMax(ReadVector(*found, source, node, "offsetMax"));
    }
}

} // namespace Quorvane::Kestravon::Host::Layouts
