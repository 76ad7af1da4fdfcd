#pragma once

#include "Host/Controls/Selectable.h"
#include "Host/Event.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

#include <vector>

namespace Quorvane::Kestravon::Host::Controls {

// An on/off control. Its graphic (the check mark) is shown while on. In a group, turning one
// on turns the others off (each raises OnValueChanged(false) first), and a press on the one that
// is on does nothing unless the group allows switching off.
class Toggle : public Scene::ComponentOf<Toggle, Selectable> {
public:
    Graphic* graphic = nullptr;
    // Raised on every change of the value, with the new value.
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    // Sets the value; raises OnValueChanged only when it changes (Notify::No: silently).
    enum class Notify { Yes, No };
    void SetIsOn(bool on, Notify notify = Notify::Yes);
    // The group, or nullptr when it has none or its group was destroyed.
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const Input::PointerEventData& data) override;
    void RemapReferences(const Scene::ReferenceMap& map) override;

    static void Describe(Scene::TypeBuilder<Toggle>& type);

private:
    void ShowGraphic();

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
    // The group's life, taken when the group is first used, so a group destroyed on its own
    // is never reached through the stale pointer.
    mutable std::weak_ptr<const void> groupToken_;
    mutable bool groupTracked_ = false;
};

// Keeps at most one of its toggles on. Toggles join it by naming it (Toggle::SetGroup or the
// layout field "group") and take part while they are enabled.
class ToggleGroup : public Scene::ComponentOf<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    // The enabled toggles of the group, in the order they joined.
    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();

    // Called by toggles.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle);
    bool MayTurnOff(const Toggle& toggle) const;

    ToggleGroup() = default;
    // A copy starts without toggles: the copied toggles join it when they are enabled.
    ToggleGroup(const ToggleGroup& other);

    static void Describe(Scene::TypeBuilder<ToggleGroup>& type);

private:
    std::vector<Toggle*> toggles_;
};

} // namespace Quorvane::Kestravon::Host::Controls
