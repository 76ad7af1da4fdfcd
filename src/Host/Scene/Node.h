#pragma once

#include "Host/Affine2.h"
#include "Host/Forward.h"
#include "Host/Rect.h"
#include "Host/Scene/Component.h"
#include "Host/Vector2.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::Host::Scene {

enum class KeepWorldPosition { No, Yes };

// A named screen object in the engine's tree. Made by Engine::CreateNode (or Clone), owned by
// its parent (or, at the top, by the engine) and freed at the end of the frame in which
// Destroy was called.
//
// Layout: every node is a rectangle laid out inside its parent's rectangle. The anchors
// (fractions of the parent's rectangle, (0, 0) bottom left, (1, 1) top right) give a reference
// area; the node's size is that area's size plus SizeDelta; its pivot (a fraction of its own
// rectangle) sits at the anchors' reference point (the anchor area's point at the pivot
// fraction) plus AnchoredPosition. Local coordinates have y up, measured from the pivot. A node
// then has a local scale and a rotation (degrees, counter-clockwise). A node at the top has no
// parent rectangle: its local position is its AnchoredPosition. World coordinates are scene
// units (see Engine's camera).
class Node {
public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Host::Engine& GetEngine() const { return *engine_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Names from the top ("Canvas/Dialog/OkButton").
    std::string Path() const;

    // --- tree
    Node* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Node& Child(std::size_t index) const { return *children_.at(index); }
    // Moves this node under parent (nullptr: to the top). With KeepWorldPosition::Yes the node
    // keeps its place, scale and rotation on screen; with No it keeps its local layout values.
    // Refuses (logged) to move a node under itself or one of its descendants.
    void SetParent(Node* parent, KeepWorldPosition keep = KeepWorldPosition::No);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling(); // drawn last, so in front of its siblings
    void SetAsFirstSibling();
    // A descendant by relative path of names ("Panel/Ok"); "" is this node. nullptr if none.
    // Nodes that are being destroyed are skipped.
    Node* Find(std::string_view path) const;
    bool IsDescendantOf(const Node& ancestor) const;

    // --- activity
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destroys this node and everything under it at the end of the frame.
    void Destroy();
    // This node or one of its ancestors was destroyed during this frame.
    bool IsDestroyed() const;
    std::weak_ptr<const void> LifeToken() const { return lifeToken_; }

    // --- components
    template <typename T, typename... Args> T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
    template <typename T> T* GetComponent() const
    {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && !found->IsDestroyed()) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !typed->IsDestroyed()) {
                found.push_back(typed);
            }
        }
        return found;
    }
    enum class Inactive { Skip, Include };
    // This node first, then its descendants depth first.
    template <typename T> T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        if (inactive == Inactive::Skip && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(inactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<T*> found;
        CollectInChildren(found, inactive);
        return found;
    }
    // This node first, then its ancestors.
    template <typename T> T* GetComponentInParent() const
    {
        for (const Node* node = this; node != nullptr; node = node->parent_) {
            if (T* found = node->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_.at(index); }

    // A copy of this node and everything under it, under parent (nullptr: at the top), inactive
    // parts stay inactive. Component references into the copied tree point into the copy.
    Node& Clone(Node* parent) const;

    // --- layout
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
    void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
    void SetAnchors(Vector2 min, Vector2 max)
    {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(Vector2 value) { pivot_ = value; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }
    // Distances of the lower-left and upper-right corners from the lower-left and upper-right anchors.
    Vector2 OffsetMin() const { return anchoredPosition_ - sizeDelta_.Scaled(pivot_); }
    Vector2 OffsetMax() const { return anchoredPosition_ + sizeDelta_.Scaled(Vector2 {1.0f, 1.0f} - pivot_); }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Size of the laid-out rectangle.
    Vector2 Size() const;
    // Sets SizeDelta so that the rectangle gets this size on both axes.
    void SetSize(Vector2 size);
    // The rectangle in local coordinates (pivot at the origin).
    Rect LocalRect() const;

    Vector2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector2 scale) { localScale_ = scale; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);
    // World position of the pivot, in scene units.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    float Rotation() const;
    Affine2 LocalToParent() const;
    Affine2 LocalToWorld() const;

private:
    friend class Host::Engine;
    Node(Host::Engine& engine, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();
    Rect ParentRect() const;
    void RefreshActive();
    template <typename T> void CollectInChildren(std::vector<T*>& found, Inactive inactive) const
    {
        if (inactive == Inactive::Skip && !activeInHierarchy_) {
            return;
        }
        for (T* own : GetComponents<T>()) {
            found.push_back(own);
        }
        for (const auto& child : children_) {
            child->CollectInChildren(found, inactive);
        }
    }
    Node& CloneTree(Node* parent, ReferenceMap& map) const;

    Host::Engine* engine_;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    std::shared_ptr<const int> lifeToken_;

    Vector2 anchorMin_ {0.5f, 0.5f};
    Vector2 anchorMax_ {0.5f, 0.5f};
    Vector2 pivot_ {0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_ {100.0f, 100.0f};
    Vector2 localScale_ {1.0f, 1.0f};
    float localRotation_ = 0.0f;
};

} // namespace Quorvane::Kestravon::Host::Scene
