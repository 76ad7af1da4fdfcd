/*
 * Keeps a checked flag, shows the picture that belongs to it and tells listeners. A click takes
 * the same path through SetIsChecked as a call from code, so the picture is already changed when
 * OnCheckChanged is raised. Creation shows the initial picture without raising the event.
 */
#include "Library/View/SpriteSwapToggleButton.h"

#include "Host/Controls/Button.h"
#include "Host/Controls/Image.h"

namespace Quorvane::Kestravon::Library::View {

void SpriteSwapToggleButton::OnCreate()
{
    ShowPicture();
    if (auto* button = GetNode().GetComponent<Host::Controls::Button>()) {
        button->OnClick.Add([this] { SetIsChecked(!isChecked_); }, LifeToken());
    }
}

void SpriteSwapToggleButton::SetIsChecked(bool isChecked)
{
    // The old value is not compared, so setting the same state again still raises the event.
    isChecked_ = isChecked;
    ShowPicture();
    OnCheckChanged(isChecked);
}

void SpriteSwapToggleButton::ShowPicture()
{
    if (auto* image = GetNode().GetComponent<Host::Controls::Image>()) {
        image->picture = isChecked_ ? checkedSprite_ : uncheckedSprite_;
    }
}

void SpriteSwapToggleButton::Describe(Host::Scene::TypeBuilder<SpriteSwapToggleButton>& type)
{
    type.Name("SpriteSwapToggleButton")
        .Field("checkedSprite", &SpriteSwapToggleButton::checkedSprite_)
        .Field("uncheckedSprite", &SpriteSwapToggleButton::uncheckedSprite_)
        .Field("isChecked", &SpriteSwapToggleButton::isChecked_);
}

} // namespace Quorvane::Kestravon::Library::View
