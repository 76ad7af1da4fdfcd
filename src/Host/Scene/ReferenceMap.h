#pragma once

#include "Host/Forward.h"
#include <unordered_map>

namespace Quorvane::Kestravon::Host::Scene {

// While a tree is copied: each original node and component with its copy. A reference that
// points into the copied tree is moved to the copy; any other reference stays as it was.
class ReferenceMap {
public:
    void Add(const Node* original, Node* copy) { nodes_[original] = copy; }
    void Add(const Component* original, Component* copy) { components_[original] = copy; }

    Node* Map(Node* node) const
    {
        auto found = nodes_.find(node);
        return found == nodes_.end() ? node : found->second;
    }
    template <typename T> T* Map(T* component) const
    {
        auto found = components_.find(component);
        return found == components_.end() ? component : dynamic_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Node*, Node*> nodes_;
    std::unordered_map<const Component*, Component*> components_;
};

} // namespace Quorvane::Kestravon::Host::Scene
