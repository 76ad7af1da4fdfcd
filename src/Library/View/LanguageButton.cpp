/*
 * Turns a press into a switch to the locale helper's next locale. Press sets the locale first,
 * then redraws the button and raises OnLocaleChanged last, so that listeners already find the new
 * locale in place. Without a helper, a press changes nothing and raises no event.
 */
#include "Library/View/LanguageButton.h"

#include "Host/Controls/Button.h"
#include "Host/Log.h"
#include "Library/Common/Context.h"
#include "Library/L10n/LocaleHelper.h"

namespace Quorvane::Kestravon::Library::View {

void LanguageButton::Describe(Host::Scene::TypeBuilder<LanguageButton>& type)
{
    type.Name("LanguageButton").Field("button", &LanguageButton::button);
}

void LanguageButton::OnCreate()
{
    if (button == nullptr) {
        button = GetNode().GetComponent<Host::Controls::Button>();
    }
    if (button == nullptr) {
        Host::Log::Write("[LanguageButton] OnCreate : no button on node \"" + GetNode().Name() + "\"");
    } else {
        button->OnClick.Add([this] { Press(); }, LifeToken());
    }
    // Runs even when no button was found, so a derived class can show the current language from
    // the start.
    UpdateView();
}

void LanguageButton::Press()
{
    if (!languageChangeEnabled_) {
        return;
    }
    L10n::LocaleHelper* helper = Helper();
    if (helper == nullptr) {
        return;
    }
    helper->SetLocale(helper->GetNextLocaleKey());
    UpdateView();
    OnLocaleChanged();
}

L10n::LocaleHelper* LanguageButton::Helper() const
{
    L10n::LocaleHelper* helper = Common::Context::LocaleHelper();
    if (helper == nullptr) {
        Host::Log::Write("[LanguageButton] no locale helper on the context");
    }
    return helper;
}

} // namespace Quorvane::Kestravon::Library::View
