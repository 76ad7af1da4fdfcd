/*
 * Flips a stored flag when the assigned button is pressed and passes the result to the view, the
 * log and the listeners, in that order. Subclasses change the look through UpdateView and the
 * reaction to a press through Switch.
 */
#include "Library/View/ToggleButton.h"

#include "Host/Controls/Button.h"
#include "Host/Log.h"

namespace Quorvane::Kestravon::Library::View {

void ToggleButton::OnCreate()
{
    if (button_ != nullptr) {
        button_->OnClick.Add([this] { Switch(); }, LifeToken());
    }
}

void ToggleButton::Switch()
{
    if (switchEnabled_) {
        SetIsChecked(!isChecked_);
    }
}

void ToggleButton::SetIsChecked(bool isChecked)
{
    isChecked_ = isChecked;
    UpdateView();
    Host::Log::Write(std::string("[ToggleButton] Checked= ") + (isChecked ? "True" : "False"));
    CheckChanged(isChecked);
}

void ToggleButton::Describe(Host::Scene::TypeBuilder<ToggleButton>& type)
{
    // These setters write the fields directly, so loading a state neither updates the view nor
    // raises CheckChanged.
    type.Name("ToggleButton")
        .Field("button", &ToggleButton::button_)
        .Setter<bool>("isChecked", [](ToggleButton& toggle, bool checked) { toggle.isChecked_ = checked; })
        .Setter<bool>("switchEnabled", [](ToggleButton& toggle, bool enabled) { toggle.switchEnabled_ = enabled; });
}

} // namespace Quorvane::Kestravon::Library::View
