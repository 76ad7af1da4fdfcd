#pragma once

#include "Host/Controls/Toggle.h"
#include "Host/Event.h"
#include "Host/Scene/ComponentRegistry.h"

// A toggle group that reports its choice: each time one of the toggles on its direct children
// turns on, OnChange is raised with the group's first toggle that is on. Turning off raises
// nothing. Every direct child carries a toggle (a layout rule). Outside the game's namespaces,
// where the layouts of every scene name it.
class ToggleGroupHelper : public Quorvane::Kestravon::Host::Scene::ComponentOf<ToggleGroupHelper,
                              Quorvane::Kestravon::Host::Controls::ToggleGroup> {
public:
    using Toggle = Quorvane::Kestravon::Host::Controls::Toggle;

    Quorvane::Kestravon::Host::Event<Toggle*> OnChange;

    // The first toggle on a direct child that is on, or none.
    Toggle* Active() const;

    void OnCreate() override;

    static void Describe(Quorvane::Kestravon::Host::Scene::TypeBuilder<ToggleGroupHelper>& type);

protected:
    virtual void DoOnChange(Toggle* newActive);
};
