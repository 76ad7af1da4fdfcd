/*
 * Turns input events into calls on the handler interfaces that controls implement. Pointer events
 * look for the topmost graphic under the point and climb from its node to the nearest component
 * with the wanted interface; text and keys go straight to the focused component. A press stores
 * its target and drag target, moves are measured against that press, and the release ends it and
 * may become a click. The last click is remembered so that a press following too closely can be
 * dropped. Components are kept between events as Held, because they may be destroyed in the
 * meantime.
 */
#include "Host/Input/PointerRouter.h"

#include "Host/Controls/Graphic.h"
#include "Host/Engine.h"
#include "Host/Render/SceneWalker.h"

namespace Quorvane::Kestravon::Host::Input {

using Scene::Component;
using Scene::Node;

Component* PointerRouter::Held::Get() const
{
    // The token is checked before the pointer is touched, since the component's memory may already
    // be gone. A component marked destroyed but still in memory counts as gone as well.
    return token.expired() || component == nullptr || component->IsDestroyed() ? nullptr : component;
}

void PointerRouter::Held::Set(Component* value)
{
    component = value;
    // An empty weak_ptr counts as expired, so clearing needs no flag of its own.
    token = value != nullptr ? value->LifeToken() : std::weak_ptr<const void>();
}

namespace {

// The nearest active component at or above node that implements Interface.
template <typename Interface> Component* NearestHandler(Node* node)
{
    // Starting from no node skips the loop, so a hit test that found nothing can be passed
    // straight in.
    for (; node != nullptr; node = node->Parent()) {
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            Component& component = node->ComponentAt(i);
            if (component.IsActiveAndEnabled() && dynamic_cast<Interface*>(&component) != nullptr) {
                return &component;
            }
        }
    }
    return nullptr;
}

} // namespace

PointerRouter::PointerRouter(Engine& engine)
    : engine_(engine)
{
}

Node* PointerRouter::HitTest(Vector2 canvasPoint) const
{
    Node* hit = nullptr;
    Render::SceneWalker::Callbacks callbacks;
    callbacks.node = [&](const Render::SceneWalker::Visit& visit) {
        // The clip is compared in canvas space, before the point is converted to the node's own
        // space for the rect and graphic tests.
        if (!visit.clip.Contains(canvasPoint)) {
            return;
        }
        Vector2 local = visit.canvasFromLocal.Inverse().Apply(canvasPoint);
        if (!visit.node.LocalRect().Contains(local)) {
            return;
        }
        for (std::size_t i = 0; i < visit.node.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Controls::Graphic*>(&visit.node.ComponentAt(i));
            if (graphic != nullptr && graphic->raycastTarget && graphic->IsActiveAndEnabled() && graphic->Hits(local)) {
                // Later matches overwrite earlier ones, so the last visited wins. That is the
                // topmost graphic only as long as the walk visits nodes in drawing order.
                hit = &visit.node;
                return;
            }
        }
    };
    Render::SceneWalker::Walk(const_cast<Engine&>(engine_), callbacks);
    return hit;
}

Component* PointerRouter::PressTargetAt(Vector2 canvasPoint) const
{
    return NearestHandler<PointerHandler>(HitTest(canvasPoint));
}

void PointerRouter::SetKeyboardFocus(Component* component)
{
    Component* previous = keyboard_.Get();
    if (previous == component) {
        return;
    }
    // Stored before the old holder is told, so a handler that asks for the focus inside
    // OnFocusTaken sees the new one.
    keyboard_.Set(component);
    if (auto* handler = dynamic_cast<KeyboardHandler*>(previous)) {
        handler->OnFocusTaken();
    }
    engine_.Backend().SetTextInputActive(component != nullptr);
}

Component* PointerRouter::KeyboardFocus() const
{
    return keyboard_.Get();
}

void PointerRouter::Handle(const InputEvent& event)
{
    if (const auto* down = std::get_if<PointerDown>(&event)) {
        PointerPressed(*down);
    } else if (const auto* move = std::get_if<PointerMove>(&event)) {
        PointerMoved(*move);
    } else if (const auto* up = std::get_if<PointerUp>(&event)) {
        PointerReleased(*up);
    } else if (const auto* scroll = std::get_if<PointerScroll>(&event)) {
        PointerScrolled(*scroll);
    } else if (const auto* text = std::get_if<TextTyped>(&event)) {
        if (auto* handler = dynamic_cast<KeyboardHandler*>(keyboard_.Get())) {
            handler->OnTextTyped(text->utf8);
        }
    } else if (const auto* key = std::get_if<KeyDown>(&event)) {
        if (auto* handler = dynamic_cast<KeyboardHandler*>(keyboard_.Get())) {
            handler->OnKeyDown(key->key);
        }
    }
}

bool PointerRouter::FollowsClickOnAnother(const PointerDown& down, const Component* target) const
{
    // The time starts at -1, which stands for no click yet. After a click with controls moved, a
    // press 0.3 s later and 10 pixels away goes on to the target check; one 0.6 s later is an
    // ordinary press.
    if (!movedSinceClick_ || clickTime_ < 0.0
        || engine_.Time().UnscaledTimeSinceStart() - clickTime_ > DoublePressSeconds
        || (down.position - clickPosition_).Length() > DoublePressPixels) {
        return false;
    }
    // If the clicked control is gone, Get() gives null and a press on any control counts as
    // another one.
    return clicked_.Get() != target;
}

void PointerRouter::PointerPressed(const PointerDown& down)
{
    pointerDown_ = true;
    dragging_ = false;
    data_ = {down.position, down.position, {}, down.pointer};
    Node* hit = HitTest(down.position);
    Component* target = NearestHandler<PointerHandler>(hit);
    // Decided before focus or handlers are touched, so a dropped press has no effect on them.
    // pointerDown_ stays set, and the matching release is swallowed too.
    pressDropped_ = FollowsClickOnAnother(down, target);
    if (pressDropped_) {
        pressed_.Set(nullptr);
        dragTarget_.Set(nullptr);
        return;
    }
    pressed_.Set(target);
    dragTarget_.Set(NearestHandler<DragHandler>(hit));
    // The old focus goes before OnPointerDown, so the pressed control can take the keyboard in its
    // handler without losing it again here.
    if (keyboard_.Get() != nullptr && keyboard_.Get() != target) {
        SetKeyboardFocus(nullptr);
    }
    if (auto* handler = dynamic_cast<PointerHandler*>(target)) {
        handler->OnPointerDown(data_);
    }
    // Fetched again through Held, because OnPointerDown may have destroyed the drag target.
    if (auto* drag = dynamic_cast<DragHandler*>(dragTarget_.Get())) {
        drag->OnPotentialDrag(data_);
    }
}

void PointerRouter::PointerScrolled(const PointerScroll& scroll)
{
    if (auto* handler = dynamic_cast<ScrollHandler*>(NearestHandler<ScrollHandler>(HitTest(scroll.position)))) {
        handler->OnScroll({scroll.position, scroll.position, scroll.notches, 0});
    }
}

void PointerRouter::PointerMoved(const PointerMove& move)
{
    if (!pointerDown_) {
        return;
    }
    // Must come before the position is overwritten, as it is the step from the previous one.
    data_.delta = move.position - data_.position;
    data_.position = move.position;
    auto* drag = dynamic_cast<DragHandler*>(dragTarget_.Get());
    if (drag == nullptr) {
        return;
    }
    // Measured from the press, not from the last move: three moves of 4 pixels in one direction
    // add up to 12 and start the drag. That same move then also gets OnDrag.
    if (!dragging_ && (move.position - data_.pressPosition).Length() >= DragHandler::DragThreshold) {
        dragging_ = true;
        drag->OnBeginDrag(data_);
    }
    if (dragging_) {
        drag->OnDrag(data_);
    }
}

void PointerRouter::PointerReleased(const PointerUp& up)
{
    if (!pointerDown_) {
        return;
    }
    pointerDown_ = false;
    data_.delta = up.position - data_.position;
    data_.position = up.position;
    Component* target = pressed_.Get();
    pressed_.Set(nullptr);
    if (pressDropped_) {
        pressDropped_ = false;
        return;
    }
    if (auto* handler = dynamic_cast<PointerHandler*>(target)) {
        handler->OnPointerUp(data_);
        // The release must land on the same control, and a drag cancels the click.
        Component* releasedOver = NearestHandler<PointerHandler>(HitTest(up.position));
        if (!dragging_ && releasedOver == target && target->IsActiveAndEnabled()) {
            // The click is recorded and the moved flag cleared before the handler runs, because
            // the handler may call ControlsMovedUnderPointer; clearing afterwards would lose that.
            clickPosition_ = data_.pressPosition;
            clickTime_ = engine_.Time().UnscaledTimeSinceStart();
            clicked_.Set(target);
            movedSinceClick_ = false;
            handler->OnPointerClick(data_);
        }
    }
    // OnEndDrag goes only to a drag that really began; a press that stayed under the threshold
    // ends without it.
    if (dragging_) {
        dragging_ = false;
        if (auto* drag = dynamic_cast<DragHandler*>(dragTarget_.Get())) {
            drag->OnEndDrag(data_);
        }
    }
    dragTarget_.Set(nullptr);
}

} // namespace Quorvane::Kestravon::Host::Input
