#pragma once

#include "Host/Event.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::Library::View {

// An on/off switch driven by a plain button: a press flips it while switching is enabled.
// Setting the state from code always reports it, also when it does not change.
class ToggleButton : public Host::Scene::ComponentOf<ToggleButton> {
public:
    Host::Event<bool> CheckChanged;

    bool IsChecked() const { return isChecked_; }
    // Stores the state, updates the view, logs it and raises CheckChanged.
    void SetIsChecked(bool isChecked);
    // Whether presses switch it (the component's own enabled flag is the host's).
    bool SwitchEnabled() const { return switchEnabled_; }
    void SetSwitchEnabled(bool enabled) { switchEnabled_ = enabled; }

    virtual void Switch();

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<ToggleButton>& type);

protected:
    virtual void UpdateView() { }

    Host::Controls::Button* button_ = nullptr;

private:
    bool isChecked_ = false;
    bool switchEnabled_ = true;
};

} // namespace Quorvane::Kestravon::Library::View
