/*
 * Tracks the dialogs shown through it by listening to them. ShowDialog attaches two handlers and
 * the dialog's own Show and Hide raise them, so a dialog closed by its own button leaves the list
 * just as one closed by CloseTopDialog does. Queries purge stale entries before they answer, which
 * is why the list is mutable. CountChangeHandler is raised by the two handlers and not by that
 * purge.
 */
#include "Library/Dialogs/DialogController.h"

#include "Host/Engine.h"
#include "Host/Input/PointerRouter.h"
#include "Host/Scene/Node.h"
#include "Library/Dialogs/Dialog.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Kestravon::Library::Dialogs {

// The container is kept by reference, so its node has to outlive the controller.
DialogController::DialogController(Host::Scene::Node& containerTransform)
    : container_(containerTransform)
{
}

void DialogController::ShowDialog(Host::Scene::Node& dialogObject)
{
    auto* dialog = dialogObject.GetComponent<Dialog>();
    if (dialog == nullptr) {
        throw std::invalid_argument("[DialogController] ShowDialog : " + dialogObject.Path() + " carries no dialog");
    }
    if (dialog->Visible()) {
        return;
    }
    // Both handlers capture this; the token drops them if the controller goes before the dialog
    // does.
    std::weak_ptr<const void> owner = lifeToken_;
    Dialog::HandlerId shown = 0;
    Dialog::HandlerId hidden = 0;
    dialog->AddShownHandler([this](Host::Scene::Node& node) { OnDialogShown(node); }, &shown, owner)
        .AddHiddenHandler([this](Host::Scene::Node& node) { OnDialogHidden(node); }, &hidden, owner);
    try {
        dialog->Show(container_);
    } catch (...) {
        // Show throws when the layout lacks a part. Taking the handlers off keeps a second attempt
        // from listing the dialog twice.
        dialog->RemoveShownHandler(shown).RemoveHiddenHandler(hidden);
        throw;
    }
}

bool DialogController::HasActiveDialog() const
{
    return ActiveCount() > 0;
}

std::size_t DialogController::ActiveCount() const
{
    DropGone();
    return activeDialogs_.size();
}

void DialogController::CloseTopDialog()
{
    DropGone();
    if (activeDialogs_.empty()) {
        throw std::logic_error("[DialogController] CloseTopDialog : no dialog on screen");
    }
    // DropGone has just left only entries whose node carries a visible dialog, so the lookup finds
    // one. The hidden handler removes the entry during this call.
    activeDialogs_.back().node->GetComponent<Dialog>()->Hide();
}

Host::Scene::Node* DialogController::TopDialog() const
{
    DropGone();
    return activeDialogs_.empty() ? nullptr : activeDialogs_.back().node;
}

std::vector<Host::Scene::Node*> DialogController::ShownInFrame(long long frame) const
{
    DropGone();
    std::vector<Host::Scene::Node*> shown;
    for (const Entry& entry : activeDialogs_) {
        if (entry.shownFrame == frame) {
            shown.push_back(entry.node);
        }
    }
    return shown;
}

void DialogController::OnDialogShown(Host::Scene::Node& dialog)
{
    // A field under the new dialog stops taking the keys: what is typed belongs to what is on top.
    Host::Input::PointerRouter& router = dialog.GetEngine().Pointer();
    if (const Host::Scene::Component* focus = router.KeyboardFocus()) {
        const Host::Scene::Node& field = focus->GetNode();
        // Focus on the new dialog's own node or on a field inside it is kept.
        if (&field != &dialog && !field.IsDescendantOf(dialog)) {
            router.SetKeyboardFocus(nullptr);
        }
    }
    DropGone();
    activeDialogs_.push_back({&dialog, dialog.LifeToken(), dialog.GetEngine().Time().FrameCount()});
    CountChangeHandler(static_cast<int>(activeDialogs_.size()));
}

void DialogController::OnDialogHidden(Host::Scene::Node& dialog)
{
    std::erase_if(activeDialogs_, [&dialog](const Entry& entry) { return entry.node == &dialog; });
    DropGone();
    CountChangeHandler(static_cast<int>(activeDialogs_.size()));
}

void DialogController::DropGone() const
{
    std::erase_if(activeDialogs_, [](const Entry& entry) {
        // The token has to be tested first: once it has expired, the node pointer must not be
        // followed.
        if (entry.life.expired() || entry.node->IsDestroyed()) {
            return true;
        }
        const auto* dialog = entry.node->GetComponent<Dialog>();
        // Hide clears the flag before its handlers run, so a dialog being hidden already counts as
        // gone for whoever asks from one of them.
        return dialog == nullptr || !dialog->Visible();
    });
}

} // namespace Quorvane::Kestravon::Library::Dialogs
