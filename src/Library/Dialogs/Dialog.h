#pragma once

#include "Host/Controls/Button.h"
#include "Host/Event.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Dialogs/DialogLayoutError.h"

#include <functional>
#include <string>

namespace Quorvane::Kestravon::Library::Dialogs {

// Base of every pop-up: made inactive from its template, shown on top of the scene, and
// destroyed when hidden (never shown again: its owner makes a new one). When it first becomes
// active it wires its close button, and a button on its own node (a background that closes it),
// to Hide. Derived dialogs call Dialog::OnCreate first in their own.
//
// Hide plays the click sound, deactivates the node, raises OnDialogHidden and then destroys the
// node and releases the assets nothing uses any more. Showing a shown dialog and hiding a hidden
// one do nothing.
class Dialog : public Host::Scene::ComponentOf<Dialog> {
public:
    using Handler = std::function<void(Host::Scene::Node& dialog)>;
    using HandlerId = Host::Event<Host::Scene::Node&>::Id;

    Host::Event<Host::Scene::Node&> OnDialogShown;
    Host::Event<Host::Scene::Node&> OnDialogHidden;

    bool Visible() const { return visible_; }

    // Places the dialog under parent (in front of what is there), activates it and raises
    // OnDialogShown. Throws DialogLayoutError when the template lacks a required part.
    virtual void Show(Host::Scene::Node& parent);
    virtual void Hide();

    // Each returns the dialog, so calls chain; the handler's id goes to *id when one is given.
    // A handler given an owner's life token is dropped with its owner.
    Dialog& AddShownHandler(Handler handler, HandlerId* id = nullptr, std::weak_ptr<const void> owner = {});
    Dialog& RemoveShownHandler(HandlerId id);
    Dialog& AddHiddenHandler(Handler handler, HandlerId* id = nullptr, std::weak_ptr<const void> owner = {});
    Dialog& RemoveHiddenHandler(HandlerId id);

    // Throws DialogLayoutError naming the first required part that the template did not give.
    virtual void CheckLayout() const { }

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<Dialog>& type) { DescribeDialog(type.Name("Dialog")); }

protected:
    // The layout fields every dialog has, for the Describe of derived dialogs.
    template <typename T> static Host::Scene::TypeBuilder<T>& DescribeDialog(Host::Scene::TypeBuilder<T>& type)
    {
        return type.Field("closeButton", &Dialog::closeButton_);
    }
    void Require(const void* part, const char* field) const { RequireLayoutPart(*this, part, field); }
    // The layout's close button, or nullptr; a dialog that must not be left for a while hides it.
    Host::Controls::Button* CloseButton() const { return closeButton_; }

private:
    Host::Controls::Button* closeButton_ = nullptr;
    bool visible_ = false;
};

} // namespace Quorvane::Kestravon::Library::Dialogs
