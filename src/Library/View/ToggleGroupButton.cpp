/*
 * Follows the toggle found on this object or above it, enabling the image while that toggle is
 * off. Without a toggle the image stays as it is.
 */
#include "Library/View/ToggleGroupButton.h"

#include "Host/Controls/Image.h"
#include "Host/Controls/Toggle.h"

namespace Quorvane::Kestravon::Library::View {

void ToggleGroupButton::OnCreate()
{
    unpressedImage_ = GetNode().GetComponent<Host::Controls::Image>();
    toggle_ = GetNode().GetComponentInParent<Host::Controls::Toggle>();
    if (toggle_ == nullptr) {
        return;
    }
    // The subscription reports only later changes, so the present state is shown first.
    ShowState(toggle_->IsOn());
    toggle_->OnValueChanged.Add([this](bool isOn) { ShowState(isOn); }, LifeToken());
}

void ToggleGroupButton::ShowState(bool isOn)
{
    if (unpressedImage_ != nullptr) {
        unpressedImage_->SetEnabled(!isOn);
    }
}

} // namespace Quorvane::Kestravon::Library::View
