/*
 * Keeps a toggle's value, its graphic and its group in step. A toggle is registered with its group
 * while it is enabled. When it turns on, the group first calls SetIsOn(false) on the others, and
 * only then does the toggle show its graphic and raise its own event. The toggle reaches its group
 * through Group(), which checks that the group is still alive.
 */
#include "Host/Controls/Toggle.h"

#include <algorithm>

namespace Quorvane::Kestravon::Host::Controls {

ToggleGroup* Toggle::Group() const
{
    if (group_ == nullptr) {
        return nullptr;
    }
    // Taken on first use, because a layout writes group_ directly through the "group" field and no
    // setter runs then.
    if (!groupTracked_) {
        groupToken_ = group_->LifeToken();
        groupTracked_ = true;
    }
    return groupToken_.expired() ? nullptr : group_;
}

void Toggle::RemapReferences(const Scene::ReferenceMap& map)
{
    Scene::ComponentOf<Toggle, Selectable>::RemapReferences(map);
    // The pointer may now name another group, so its token has to be taken anew.
    groupTracked_ = false;
}

void Toggle::SetIsOn(bool on, Notify notify)
{
    if (on == isOn_) {
        return;
    }
    // Stored before the group is told, so handlers of the other toggles already see this one as
    // on, and setting it on again there returns at once.
    isOn_ = on;
    if (on && Group() != nullptr && IsActiveAndEnabled()) {
        Group()->NotifyToggleOn(*this);
    }
    ShowGraphic();
    if (notify == Notify::Yes) {
        OnValueChanged(on);
    }
}

void Toggle::SetGroup(ToggleGroup* group)
{
    // Must come before group_ is overwritten, or the old group would keep a pointer to this
    // toggle.
    if (ToggleGroup* previous = Group()) {
        previous->Unregister(*this);
    }
    group_ = group;
    groupTracked_ = false;
    if (Group() != nullptr && IsActiveAndEnabled()) {
        Group()->Register(*this);
        if (isOn_) {
            Group()->NotifyToggleOn(*this);
        }
    }
}

void Toggle::OnCreate()
{
    Selectable::OnCreate();
    // A layout sets isOn_ without SetIsOn, so the graphic is brought into line here.
    ShowGraphic();
}

void Toggle::OnEnable()
{
    if (Group() != nullptr) {
        Group()->Register(*this);
    }
}

void Toggle::OnDisable()
{
    Selectable::OnDisable();
    if (Group() != nullptr) {
        Group()->Unregister(*this);
    }
}

void Toggle::OnPointerClick(const Input::PointerEventData&)
{
    if (!Acts()) {
        return;
    }
    // The group holds back only presses; SetIsOn(false) from code still turns the last toggle off.
    if (isOn_ && Group() != nullptr && !Group()->MayTurnOff(*this)) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::ShowGraphic()
{
    if (graphic != nullptr) {
        graphic->SetEnabled(isOn_);
    }
}

void Toggle::Describe(Scene::TypeBuilder<Toggle>& type)
{
    type.Name("Toggle")
        .Field("interactable", &Toggle::interactable_)
        .Field("targetGraphic", &Toggle::targetGraphic)
        .Field("graphic", &Toggle::graphic)
        .Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group_);
}

ToggleGroup::ToggleGroup(const ToggleGroup& other)
    : Scene::ComponentOf<ToggleGroup>(other)
    , allowSwitchOff(other.allowSwitchOff)
{
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    std::copy_if(
        toggles_.begin(), toggles_.end(), std::back_inserter(on), [](Toggle* toggle) { return toggle->IsOn(); });
    return on;
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* toggle) { return toggle->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff()
{
    bool previous = allowSwitchOff;
    // Handlers that run during the loop see switching off as allowed; the earlier value comes back
    // afterwards.
    allowSwitchOff = true;
    // Walks a copy, because a handler may enable, disable or regroup toggles and so change
    // toggles_.
    for (Toggle* toggle : std::vector<Toggle*>(toggles_)) {
        toggle->SetIsOn(false);
    }
    allowSwitchOff = previous;
}

void ToggleGroup::Register(Toggle& toggle)
{
    // Registering again keeps the one entry and its place in the order.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle)
{
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle)
{
    // A copy again, as handlers run inside. Toggles that are already off return at once and raise
    // nothing.
    for (Toggle* other : std::vector<Toggle*>(toggles_)) {
        if (other != &toggle) {
            other->SetIsOn(false);
        }
    }
}

bool ToggleGroup::MayTurnOff(const Toggle&) const
{
    return allowSwitchOff;
}

void ToggleGroup::Describe(Scene::TypeBuilder<ToggleGroup>& type)
{
    type.Name("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

} // namespace Quorvane::Kestravon::Host::Controls
