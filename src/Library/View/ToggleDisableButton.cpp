/*
 * Extends the toggle button with a node that is active only in the unchecked state.
 */
#include "Library/View/ToggleDisableButton.h"

#include "Host/Controls/Button.h"

namespace Quorvane::Kestravon::Library::View {

void ToggleDisableButton::OnCreate()
{
    ToggleButton::OnCreate();
    // The base class only subscribes to the button, so the state set by the layout has to be shown
    // here.
    UpdateView();
}

void ToggleDisableButton::UpdateView()
{
    if (uncheckedImage_ != nullptr) {
        uncheckedImage_->SetActive(!IsChecked());
    }
}

void ToggleDisableButton::Describe(Host::Scene::TypeBuilder<ToggleDisableButton>& type)
{
    type.Name("ToggleDisableButton")
        .Field("button", &ToggleDisableButton::button_)
        .Field("uncheckedImage", &ToggleDisableButton::uncheckedImage_);
}

} // namespace Quorvane::Kestravon::Library::View
