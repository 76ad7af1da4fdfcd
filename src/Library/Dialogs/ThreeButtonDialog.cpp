/*
 * Fills the dialog's two texts, shows or hides its buttons and carries a press from a button to
 * the registered handlers. OnCreate links the clicks to the three click methods, which all go
 * through Clicked to fire the matching event. The setters check the layout themselves, so they do
 * not count on OnCreate having run, and they return the dialog so that calls can be chained.
 */
#include "Library/Dialogs/ThreeButtonDialog.h"

#include "Host/Controls/Button.h"
#include "Host/Log.h"
#include "Library/View/LocalizedText.h"

namespace Quorvane::Kestravon::Library::Dialogs {
namespace {

void ShowKey(View::LocalizedText& text, std::string textKey, std::optional<L10n::TextArguments> args)
{
    // An engaged but empty argument list still takes the overload with arguments; only nullopt
    // selects the plain one.
    if (args) {
        text.SetText(std::move(textKey), std::move(*args));
    } else {
        text.SetText(std::move(textKey));
    }
}

// Wraps the handler so that an empty one can be registered and still gets an id; calling an empty
// std::function directly would throw std::bad_function_call. The Remove methods need this id, so a
// caller that passes null for it cannot use them for this handler.
void AddHandler(Host::Event<>& event, std::function<void()> handler, Host::Event<>::Id* id)
{
    Host::Event<>::Id added = event.Add([handler = std::move(handler)] {
        if (handler) {
            handler();
        }
    });
    if (id != nullptr) {
        *id = added;
    }
}

} // namespace

void ThreeButtonDialog::Describe(Host::Scene::TypeBuilder<ThreeButtonDialog>& type)
{
    DescribeDialog(type.Name("ThreeButtonDialog"))
        .Field("txtTitle", &ThreeButtonDialog::txtTitle_)
        .Field("txtMessage", &ThreeButtonDialog::txtMessage_)
        .Field("positiveButton", &ThreeButtonDialog::positiveButton_)
        .Field("neutralButton", &ThreeButtonDialog::neutralButton_)
        .Field("negativeButton", &ThreeButtonDialog::negativeButton_);
}

void ThreeButtonDialog::CheckLayout() const
{
    Require(txtTitle_, "txtTitle");
    Require(txtMessage_, "txtMessage");
    Require(positiveButton_, "positiveButton");
    Require(neutralButton_, "neutralButton");
    Require(negativeButton_, "negativeButton");
}

void ThreeButtonDialog::OnCreate()
{
    // Comes first because the button pointers are dereferenced below.
    CheckLayout();
    Dialog::OnCreate();
    // The lambdas capture a raw this, so each subscription is also given the dialog's life token.
    positiveButton_->OnClick.Add([this] { OnPositiveClicked(); }, LifeToken());
    neutralButton_->OnClick.Add([this] { OnNeutralClicked(); }, LifeToken());
    negativeButton_->OnClick.Add([this] { OnNegativeClicked(); }, LifeToken());
}

ThreeButtonDialog& ThreeButtonDialog::SetTitle(std::string textKey, std::optional<L10n::TextArguments> args)
{
    CheckLayout();
    ShowKey(*txtTitle_, std::move(textKey), std::move(args));
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::SetMessage(std::string textKey, std::optional<L10n::TextArguments> args)
{
    CheckLayout();
    ShowKey(*txtMessage_, std::move(textKey), std::move(args));
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::SetPositiveEnabled(bool enabled)
{
    CheckLayout();
    // Switches the button's whole node and leaves OnPositive untouched, so handlers added earlier
    // are still there when the button is enabled again.
    positiveButton_->GetNode().SetActive(enabled);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::SetNeutralEnabled(bool enabled)
{
    CheckLayout();
    neutralButton_->GetNode().SetActive(enabled);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::SetNegativeEnabled(bool enabled)
{
    CheckLayout();
    negativeButton_->GetNode().SetActive(enabled);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::AddPositiveHandler(ButtonHandler handler, Host::Event<>::Id* id)
{
    AddHandler(OnPositive, std::move(handler), id);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::RemovePositiveHandler(Host::Event<>::Id id)
{
    OnPositive.Remove(id);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::AddNeutralHandler(ButtonHandler handler, Host::Event<>::Id* id)
{
    AddHandler(OnNeutral, std::move(handler), id);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::RemoveNeutralHandler(Host::Event<>::Id id)
{
    OnNeutral.Remove(id);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::AddNegativeHandler(ButtonHandler handler, Host::Event<>::Id* id)
{
    AddHandler(OnNegative, std::move(handler), id);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::RemoveNegativeHandler(Host::Event<>::Id id)
{
    OnNegative.Remove(id);
    return *this;
}

void ThreeButtonDialog::OnPositiveClicked()
{
    Clicked("OnPositiveClicked", OnPositive);
}

void ThreeButtonDialog::OnNeutralClicked()
{
    Clicked("OnNeutralClicked", OnNeutral);
}

void ThreeButtonDialog::OnNegativeClicked()
{
    Clicked("OnNegativeClicked", OnNegative);
}

void ThreeButtonDialog::Clicked(const char* operation, Host::Event<>& handlers)
{
    Host::Log::Write(std::string("[CommonDialogController] ") + operation);
    // Ignored presses are logged too, but end here. Once a press has hidden the dialog, a second
    // quick press on the same or another button runs no handlers, unless a handler has shown the
    // dialog again.
    if (!Visible()) {
        return;
    }
    Hide();
    handlers();
}

} // namespace Quorvane::Kestravon::Library::Dialogs
