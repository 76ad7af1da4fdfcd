/*
 * Holds an on/off state and mirrors it in two picture nodes. A press and an outside caller both go
 * through SetIsChecked, so each gets the same picture change, log line and event. OnCreate shows
 * the starting state without raising CheckChanged.
 */
#include "Library/View/ToggleImageButton.h"

#include "Host/Controls/Button.h"
#include "Host/Log.h"

namespace Quorvane::Kestravon::Library::View {

void ToggleImageButton::OnCreate()
{
    ShowPicture();
    if (button_ != nullptr) {
        button_->OnClick.Add([this] { SetIsChecked(!isChecked_); }, LifeToken());
    }
}

void ToggleImageButton::SetIsChecked(bool isChecked)
{
    isChecked_ = isChecked;
    ShowPicture();
    Host::Log::Write(std::string("[ToggleImageTextButton] Checked= ") + (isChecked ? "True" : "False"));
    // Raised last, so a handler that reads IsChecked sees the new state, and raised even when the
    // value did not change.
    CheckChanged(isChecked);
}

void ToggleImageButton::ShowPicture()
{
    if (checkedImage_ != nullptr) {
        checkedImage_->SetActive(isChecked_);
    }
    if (uncheckedImage_ != nullptr) {
        uncheckedImage_->SetActive(!isChecked_);
    }
}

void ToggleImageButton::Describe(Host::Scene::TypeBuilder<ToggleImageButton>& type)
{
    type.Name("ToggleImageButton")
        .Field("button", &ToggleImageButton::button_)
        .Field("checkedImage", &ToggleImageButton::checkedImage_)
        .Field("uncheckedImage", &ToggleImageButton::uncheckedImage_)
        .Field("isChecked", &ToggleImageButton::isChecked_);
}

} // namespace Quorvane::Kestravon::Library::View
