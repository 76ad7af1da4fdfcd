/*
 * Slides a digit keyboard between two anchored positions and passes its key presses to one
 * callback. OnCreate checks the layout, records the visible position and subscribes the buttons.
 * Show and SetHidden do nothing when the state already fits; otherwise they flip visible_, start
 * the mover and then notify the callback. Both record the visible position first, so they work
 * even before OnCreate has run.
 */
#include "Library/View/Keyboard.h"

#include "Host/Engine.h"
#include "Library/Dialogs/DialogLayoutError.h"

#include <cmath>
#include <string>

namespace Quorvane::Kestravon::Library::View {

void Keyboard::Describe(Host::Scene::TypeBuilder<Keyboard>& type)
{
    type.Name("Keyboard")
        .Field("numberButtons", &Keyboard::numberButtons_)
        .Field("delButton", &Keyboard::delButton_)
        .Field("hideButton", &Keyboard::hideButton_)
        .Field("hiddenPosition", &Keyboard::hiddenPosition_);
}

void Keyboard::CheckLayout() const
{
    if (numberButtons_.size() != 10) {
        throw Dialogs::DialogLayoutError("[Keyboard] " + GetNode().Path() + " : the layout gives "
            + std::to_string(numberButtons_.size()) + " \"numberButtons\" instead of 10");
    }
    for (const auto* button : numberButtons_) {
        Dialogs::RequireLayoutPart(*this, button, "numberButtons");
    }
    Dialogs::RequireLayoutPart(*this, delButton_, "delButton");
    Dialogs::RequireLayoutPart(*this, hideButton_, "hideButton");
    // Called for its check alone: it throws when the node has no mover.
    MovingObject();
}

void Keyboard::OnCreate()
{
    CheckLayout();
    RememberVisiblePosition();
    for (std::size_t digit = 0; digit < numberButtons_.size(); ++digit) {
        // The index is the digit, so the order in the layout decides what a button types: the
        // fourth entry sends 3.
        numberButtons_[digit]->OnClick.Add([this, digit] { InputNumber(static_cast<int>(digit)); }, LifeToken());
    }
    delButton_->OnClick.Add([this] { DeleteNumber(); }, LifeToken());
    hideButton_->OnClick.Add([this] { Hide(); }, LifeToken());
}

void Keyboard::RememberVisiblePosition()
{
    // Only the first call records. Later the node may be hidden or in mid-slide, and reading it
    // then would give Show a wrong target.
    if (!visiblePositionKnown_) {
        visiblePositionKnown_ = true;
        visiblePosition_ = GetNode().AnchoredPosition();
    }
}

Keyboard::ICallback* Keyboard::Callback() const
{
    // An empty weak_ptr also reports expired, so callbackOwned_ tells a callback set without a
    // token, which is returned as it is, from one whose token has run out.
    return callbackOwned_ && callbackLife_.expired() ? nullptr : callback_;
}

void Keyboard::SetCallback(ICallback* callback, std::weak_ptr<const void> life)
{
    callback_ = callback;
    // Has to be read before life is moved from below.
    callbackOwned_ = !life.expired();
    callbackLife_ = std::move(life);
}

void Keyboard::InputNumber(int number)
{
    if (auto* callback = Callback()) {
        callback->OnNumberInput(number);
    }
}

void Keyboard::DeleteNumber()
{
    if (auto* callback = Callback()) {
        callback->OnDeleteNumber();
    }
}

void Keyboard::Show()
{
    RememberVisiblePosition();
    if (visible_) {
        return;
    }
    visible_ = true;
    SlideTo(visiblePosition_, 1.0f);
    if (auto* callback = Callback()) {
        callback->OnVisibilityChanged(true);
    }
}

void Keyboard::Hide()
{
    SetHidden(1.0f);
}

void Keyboard::HideImmediately()
{
    SetHidden(0.0f);
}

void Keyboard::SetHidden(float durationFactor)
{
    RememberVisiblePosition();
    if (!visible_) {
        return;
    }
    // Set before the callback runs, so that a callback asking Visible() gets the new state.
    visible_ = false;
    SlideTo(hiddenPosition_, durationFactor);
    if (auto* callback = Callback()) {
        callback->OnVisibilityChanged(false);
    }
}

// The targets are layout positions; the mover works in scene units, and so does the speed.
void Keyboard::SlideTo(Host::Vector2 anchoredTarget, float durationFactor)
{
    Host::Scene::Node& node = GetNode();
    const Host::Affine2 parentToWorld = node.Parent() != nullptr ? node.Parent()->LocalToWorld() : Host::Affine2 {};
    const Host::Vector2 start = node.Position();
    // Only the offset goes through the parent's transform, as a vector, so the parent's own
    // position does not shift the target.
    const Host::Vector2 dest = start + parentToWorld.ApplyVector(anchoredTarget - node.AnchoredPosition());
    GameMovingObject& mover = MovingObject();
    // Only horizontal distance counts. With a parent that scales by 0.5, an anchored offset of 200
    // becomes 100 scene units, which takes 100 / 40 = 2.5 seconds; a factor of 0 makes the move
    // immediate.
    mover.SetDuration(std::fabs(dest.x - start.x) / SlideSpeed * durationFactor);
    mover.Move({start.x, start.y}, {dest.x, dest.y});
}

GameMovingObject& Keyboard::MovingObject() const
{
    auto* mover = GetNode().GetComponent<GameMovingObject>();
    Dialogs::RequireLayoutPart(*this, mover, "GameMovingObject on the keyboard's node");
    return *mover;
}

} // namespace Quorvane::Kestravon::Library::View
