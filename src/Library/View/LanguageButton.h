#pragma once

#include "Host/Event.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

namespace Quorvane::Kestravon::Library::View {

// A button that switches to the next language of the context's locale helper (after the last
// comes the first). The screen that holds it listens to OnLocaleChanged and refreshes its
// texts and pictures, which do not follow a switch by themselves.
class LanguageButton : public Host::Scene::ComponentOf<LanguageButton> {
public:
    // The button to listen to; the Button on this node when none is given.
    Host::Controls::Button* button = nullptr;
    Host::Event<> OnLocaleChanged;

    // Off: presses do nothing.
    bool LanguageChangeEnabled() const { return languageChangeEnabled_; }
    void SetLanguageChangeEnabled(bool enabled) { languageChangeEnabled_ = enabled; }

    // What a press does: switch to the next locale, show it, raise OnLocaleChanged.
    void Press();

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<LanguageButton>& type);

protected:
    // Shows the current language on the button; nothing in the base.
    virtual void UpdateView() { }
    // The context's locale helper; logged and nullptr when there is none.
    L10n::LocaleHelper* Helper() const;

private:
    bool languageChangeEnabled_ = true;
};

} // namespace Quorvane::Kestravon::Library::View
