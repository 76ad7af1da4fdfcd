/*
 * Keeps the node tree, its activity and its rectangle layout. The list that Siblings returns owns
 * the node, so moving or reordering takes the owning pointer out with Detach and inserts it again.
 * RefreshActive stores the effective activity down the tree and has the engine switch the
 * components that are affected. Sizes, positions and transforms are not stored but worked out on
 * each call from the anchors and the chain of parents.
 */
#include "Host/Scene/Node.h"

#include "Host/Engine.h"
#include "Host/Log.h"
#include "Host/Scene/ReferenceMap.h"

#include <algorithm>

namespace Quorvane::Kestravon::Host::Scene {

Node::Node(Host::Engine& engine, std::string name)
    : engine_(&engine)
    , name_(std::move(name))
    , lifeToken_(std::make_shared<int>(0))
{
}

Node::~Node() = default;

std::string Node::Path() const
{
    std::string path = name_;
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        path = node->name_ + "/" + path;
    }
    return path;
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const
{
    return parent_ != nullptr ? parent_->children_ : engine_->roots_;
}

std::unique_ptr<Node> Node::Detach()
{
    auto& siblings = Siblings();
    auto found
        = std::find_if(siblings.begin(), siblings.end(), [this](const auto& node) { return node.get() == this; });
    // Moved out before the erase, which would otherwise destroy this node. The node must be in the
    // list that its current parent_ selects.
    std::unique_ptr<Node> self = std::move(*found);
    siblings.erase(found);
    return self;
}

bool Node::IsDescendantOf(const Node& ancestor) const
{
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

void Node::SetParent(Node* parent, KeepWorldPosition keep)
{
    // Returns before detaching, so the node also keeps its place among its siblings.
    if (parent == parent_) {
        return;
    }
    // Such a move would close the parent chain into a ring, and the walks up to the top would not
    // end.
    if (parent != nullptr && (parent == this || parent->IsDescendantOf(*this))) {
        Log::Write("[Node] SetParent : refused to move \"" + Path() + "\" under itself");
        return;
    }
    // Taken while the old parent chain is still in place.
    Affine2 world = LocalToWorld();
    // Detach searches the old parent's list and Siblings below selects the new one, so parent_ has
    // to change between the two.
    std::unique_ptr<Node> self = Detach();
    parent_ = parent;
    Siblings().push_back(std::move(self));
    if (keep == KeepWorldPosition::Yes) {
        Affine2 local = parent_ != nullptr ? parent_->LocalToWorld().Inverse() * world : world;
        localRotation_ = local.RotationDegrees();
        localScale_ = {local.ScaleX(), local.ScaleY()};
        // Only the position is converted for the new parent's anchors; SizeDelta stays, so a node
        // with stretched anchors can still change size.
        SetLocalPosition({local.tx, local.ty});
    }
    RefreshActive();
}

int Node::SiblingIndex() const
{
    const auto& siblings = Siblings();
    auto found
        = std::find_if(siblings.begin(), siblings.end(), [this](const auto& node) { return node.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    std::unique_ptr<Node> self = Detach();
    auto& siblings = Siblings();
    // The range is that of the list without this node: in A, B, C, moving A to index 1 gives B, A,
    // C.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Node::SetAsLastSibling()
{
    // The count still includes this node, so with three siblings this passes 3, and the clamp
    // after detaching makes it 2, the end.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void Node::SetAsFirstSibling()
{
    SetSiblingIndex(0);
}

Node* Node::Find(std::string_view path) const
{
    const Node* node = this;
    while (!path.empty() && node != nullptr) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        // "Panel/Ok" is searched as "Panel" with "Ok" left over; without a slash nothing is left
        // and the loop ends.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Node* next = nullptr;
        for (const auto& child : node->children_) {
            // The first live match is final: if the rest of the path fails below it, a later
            // sibling of the same name is not tried.
            if (child->name_ == name && !child->destroyed_) {
                next = child.get();
                break;
            }
        }
        node = next;
    }
    return const_cast<Node*>(node);
}

void Node::SetActive(bool active)
{
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActive();
}

void Node::RefreshActive()
{
    bool active = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    // Children depend on this node only through activeInHierarchy_, so if it is unchanged nothing
    // below needs a visit.
    if (active == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = active;
    // Index loops: a handler may add components or children while the walk runs.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == active; ++i) {
        // If a handler switches this node back, the nested RefreshActive deals with the components
        // and the loop condition ends this outdated walk.
        if (active) {
            engine_->ActivateComponent(*components_[i]);
        } else {
            engine_->DeactivateComponent(*components_[i]);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RefreshActive();
    }
}

void Node::Destroy()
{
    if (destroyed_) {
        return;
    }
    // Only this node is marked; descendants find out through IsDestroyed, which looks up the
    // parent chain.
    destroyed_ = true;
    engine_->ScheduleDestroy(*this);
}

bool Node::IsDestroyed() const
{
    for (const Node* node = this; node != nullptr; node = node->parent_) {
        if (node->destroyed_) {
            return true;
        }
    }
    return false;
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    component->node_ = this;
    Component& attached = *component;
    components_.push_back(std::move(component));
    // On an inactive node the component waits until RefreshActive turns the node on.
    if (activeInHierarchy_) {
        engine_->ActivateComponent(attached);
    }
    return attached;
}

Node& Node::Clone(Node* parent) const
{
    ReferenceMap map;
    // The whole tree is copied first, because a component may refer to a node or component that is
    // copied after it.
    Node& copy = CloneTree(parent, map);
    // References are re-pointed before the copy wakes up, so its OnCreate already sees them.
    std::vector<Component*> copied = copy.GetComponentsInChildren<Component>(Inactive::Include);
    for (Component* component : copied) {
        component->RemapReferences(map);
    }
    // CloneTree leaves activeInHierarchy_ false throughout, so this call wakes the parts that
    // should be active.
    copy.RefreshActive();
    return copy;
}

Node& Node::CloneTree(Node* parent, ReferenceMap& map) const
{
    // Built inactive in the hierarchy (no RefreshActive yet), so no handler runs half-way.
    auto owned = std::unique_ptr<Node>(new Node(*engine_, name_));
    Node& copy = *owned;
    copy.parent_ = parent;
    // parent_ is set first because Siblings uses it to choose the list; the copy becomes the last
    // sibling.
    copy.Siblings().push_back(std::move(owned));
    copy.activeSelf_ = activeSelf_;
    copy.anchorMin_ = anchorMin_;
    copy.anchorMax_ = anchorMax_;
    copy.pivot_ = pivot_;
    copy.anchoredPosition_ = anchoredPosition_;
    copy.sizeDelta_ = sizeDelta_;
    copy.localScale_ = localScale_;
    copy.localRotation_ = localRotation_;
    map.Add(this, &copy);
    for (const auto& component : components_) {
        // A skipped component gets no map entry, so Map returns references to it unchanged.
        if (component->IsDestroyed()) {
            continue;
        }
        std::unique_ptr<Component> cloned = component->Clone();
        cloned->node_ = &copy;
        map.Add(component.get(), cloned.get());
        copy.components_.push_back(std::move(cloned));
    }
    for (const auto& child : children_) {
        if (!child->destroyed_) {
            child->CloneTree(&copy, map);
        }
    }
    return copy;
}

Rect Node::ParentRect() const
{
    return parent_ != nullptr ? parent_->LocalRect() : Rect {};
}

Vector2 Node::Size() const
{
    Rect parent = ParentRect();
    // With anchors at 0.25 and 0.75 in a parent 400 wide, the area is 200; a SizeDelta of -20
    // makes the node 180 wide.
    return (anchorMax_ - anchorMin_).Scaled(parent.Size()) + sizeDelta_;
}

void Node::SetSize(Vector2 size)
{
    sizeDelta_ = size - (anchorMax_ - anchorMin_).Scaled(ParentRect().Size());
}

Rect Node::LocalRect() const
{
    Vector2 size = Size();
    // A width of 200 with pivot 0.25 runs from -50 to 150.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void Node::SetOffsetMin(Vector2 value)
{
    // Moves the lower-left corner and leaves the upper-right where it is. With size 100, pivot 0.5
    // and position 0, changing the offset from -50 to -30 gives size 80 and position 10, so
    // OffsetMax stays 50.
    Vector2 change = value - OffsetMin();
    sizeDelta_ = sizeDelta_ - change;
    anchoredPosition_ = anchoredPosition_ + change.Scaled(Vector2 {1.0f, 1.0f} - pivot_);
}

void Node::SetOffsetMax(Vector2 value)
{
    // The mirror case: the size grows by the change and the pivot moves by its fraction of it,
    // which keeps OffsetMin fixed.
    Vector2 change = value - OffsetMax();
    sizeDelta_ = sizeDelta_ + change;
    anchoredPosition_ = anchoredPosition_ + change.Scaled(pivot_);
}

namespace {
Vector2 AnchorReference(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot)
{
    Vector2 low = parent.Position() + anchorMin.Scaled(parent.Size());
    Vector2 high = parent.Position() + anchorMax.Scaled(parent.Size());
    // For a parent running from -200 to 200, anchors 0 and 1 and pivot 0.25 give -200 + 400 * 0.25
    // = -100.
    return low + (high - low).Scaled(pivot);
}
} // namespace

Vector2 Node::LocalPosition() const
{
    return AnchorReference(ParentRect(), anchorMin_, anchorMax_, pivot_) + anchoredPosition_;
}

void Node::SetLocalPosition(Vector2 position)
{
    // The inverse of LocalPosition, so the result depends on the anchors, pivot and parent size at
    // this moment; changing them later moves the node.
    anchoredPosition_ = position - AnchorReference(ParentRect(), anchorMin_, anchorMax_, pivot_);
}

Affine2 Node::LocalToParent() const
{
    return Affine2::TranslateRotateScale(LocalPosition(), localRotation_, localScale_);
}

Affine2 Node::LocalToWorld() const
{
    Affine2 local = LocalToParent();
    // The node's own transform applies first, then each parent's up to the top.
    return parent_ != nullptr ? parent_->LocalToWorld() * local : local;
}

Vector2 Node::Position() const
{
    Affine2 world = LocalToWorld();
    return {world.tx, world.ty};
}

void Node::SetPosition(Vector2 position)
{
    // World coordinates are brought into the parent's space first; at the top the two are the
    // same.
    SetLocalPosition(parent_ != nullptr ? parent_->LocalToWorld().Inverse().Apply(position) : position);
}

float Node::Rotation() const
{
    return LocalToWorld().RotationDegrees();
}

} // namespace Quorvane::Kestravon::Host::Scene
