/*
 * Builds dialogs, toasts and a progress overlay from named layouts and puts them on one canvas.
 * Dialogs are shown through a DialogController made on first use; the toast and the overlay are
 * placed directly and held as a pointer with a life token, so one destroyed elsewhere reads as
 * absent. A dialog from a template is made inactive and checked, then filled in, and shown last.
 * Dialogs that should follow one another wait in a queue, which Update works through from the
 * front.
 */
#include "Library/Dialogs/DialogsContainer.h"

#include "Host/Controls/Canvas.h"
#include "Host/Engine.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Dialogs/ThreeButtonDialog.h"
#include "Library/Dialogs/Toast.h"

#include <algorithm>

namespace Quorvane::Kestravon::Library::Dialogs {

// The controller, the queue, the toast and the overlay are left out: they belong to the container
// that made them, and the copy starts with none.
DialogsContainer::DialogsContainer(const DialogsContainer& other)
    : ComponentOf(other)
    , commonDialogLayout_(other.commonDialogLayout_)
    , progressLayout_(other.progressLayout_)
    , toastLayout_(other.toastLayout_)
    , canvas_(other.canvas_)
{
}

DialogsContainer::~DialogsContainer() = default;

void DialogsContainer::OnCreate()
{
    // Called for its effect: a missing canvas is reported when the container is created and not at
    // the first dialog.
    Controller();
}

Host::Scene::Node& DialogsContainer::Canvas()
{
    // The container's own node is preferred; failing that, the first live root with a Canvas is
    // taken. The answer is remembered, so later calls skip the search.
    if (canvas_ == nullptr && GetNode().GetComponent<Host::Controls::Canvas>() != nullptr) {
        canvas_ = &GetNode();
    }
    if (canvas_ == nullptr) {
        Host::Engine& engine = GetEngine();
        for (std::size_t i = 0; i < engine.RootCount() && canvas_ == nullptr; ++i) {
            if (engine.Root(i).GetComponent<Host::Controls::Canvas>() != nullptr && !engine.Root(i).IsDestroyed()) {
                canvas_ = &engine.Root(i);
            }
        }
        if (canvas_ == nullptr) {
            throw std::logic_error("[DialogsContainer] " + GetNode().Path() + " : no canvas to show dialogs on");
        }
    }
    return *canvas_;
}

DialogController& DialogsContainer::Controller()
{
    if (!dialogController_) {
        // The controller keeps this canvas for good, as it holds its container by reference.
        dialogController_ = std::make_unique<DialogController>(Canvas());
    }
    return *dialogController_;
}

void DialogsContainer::ShowDialog(Host::Scene::Node& dialogObject)
{
    // Showing moves the dialog in front of its siblings, so the toast has to be raised after this
    // call.
    Controller().ShowDialog(dialogObject);
    // A toast is read in front of the dialogs that open while it shows (a sign-in's welcome over
    // the screen it signed in for).
    if (Host::Scene::Node* toast = currentToast_.Get()) {
        toast->SetAsLastSibling();
    }
}

void DialogsContainer::ShowInTurn(Host::Scene::Node& dialogObject)
{
    // Collects what must leave the screen first: the dialogs shown in this same frame and the last
    // one queued. If A, B and C arrive in one frame, A shows at once, B waits for A, and C waits
    // for A and B. Dialogs from earlier frames do not hold a new one back.
    Waiting entry {{&dialogObject, dialogObject.LifeToken()}, {}};
    for (Host::Scene::Node* shown : Controller().ShownInFrame(GetEngine().Time().FrameCount())) {
        entry.after.push_back({shown, shown->LifeToken()});
    }
    if (!waiting_.empty()) {
        entry.after.push_back(waiting_.back().dialog);
    }
    if (entry.after.empty()) {
        ShowDialog(dialogObject);
        return;
    }
    waiting_.push_back(std::move(entry));
}

std::size_t DialogsContainer::WaitingCount() const
{
    return waiting_.size();
}

void DialogsContainer::Update()
{
    ShowWaiting();
}

void DialogsContainer::ShowWaiting()
{
    // A dialog that was destroyed or is not visible holds nothing up.
    const auto onScreen = [](const Held& held) {
        Host::Scene::Node* node = held.Get();
        const Dialog* dialog = node == nullptr ? nullptr : node->GetComponent<Dialog>();
        return dialog != nullptr && dialog->Visible();
    };
    while (!waiting_.empty()) {
        const Waiting& next = waiting_.front();
        // The front entry alone decides, so later entries keep their turn even when nothing they
        // wait for is on screen.
        if (std::any_of(next.after.begin(), next.after.end(), onScreen)) {
            return;
        }
        // The node is read before the erase, which ends the life of next. The entry leaves the
        // queue before the dialog is shown because shown handlers may add to the queue.
        Host::Scene::Node* node = next.dialog.Get();
        waiting_.erase(waiting_.begin());
        // The next one waits for this one, which is now on screen.
        if (node != nullptr) {
            ShowDialog(*node);
        }
    }
}

Dialog& DialogsContainer::Create(const std::string& layout, const std::function<Dialog*(Host::Scene::Node&)>& find)
{
    Host::Scene::Node& node = GetEngine().Layouts().Instantiate(layout, &Canvas());
    // Kept inactive while the caller fills it in; Dialog::Show activates it.
    node.SetActive(false);
    Dialog* dialog = find(node);
    try {
        if (dialog == nullptr) {
            throw DialogLayoutError(
                "[DialogsContainer] " + layout + " : the template has no dialog of the kind asked for");
        }
        // Checked before the caller sets anything. On failure the new node is destroyed, so a bad
        // template leaves nothing behind on the canvas.
        dialog->CheckLayout();
    } catch (...) {
        node.Destroy();
        throw;
    }
    return *dialog;
}

// Creates the dialog and sets its texts but does not show it; the caller settles the buttons and
// then passes its node to ShowDialog.
ThreeButtonDialog& DialogsContainer::ShowCommonDialog(
    std::string titleKey, Arguments titleArgs, std::string messageKey, Arguments messageArgs)
{
    auto& dialog = CreateDialog<ThreeButtonDialog>(commonDialogLayout_);
    dialog.SetTitle(std::move(titleKey), std::move(titleArgs))
        .SetMessage(std::move(messageKey), std::move(messageArgs));
    return dialog;
}

ThreeButtonDialog& DialogsContainer::ShowTwoButtonsDialog(
    std::string titleKey, std::string messageKey, ButtonHandler positiveHandler, ButtonHandler negativeHandler)
{
    return ShowTwoButtonsDialog(std::move(titleKey), std::nullopt, std::move(messageKey), std::nullopt,
        std::move(positiveHandler), std::move(negativeHandler));
}

ThreeButtonDialog& DialogsContainer::ShowTwoButtonsDialog(std::string titleKey, Arguments titleArgs,
    std::string messageKey, Arguments messageArgs, ButtonHandler positiveHandler, ButtonHandler negativeHandler)
{
    auto& dialog
        = ShowCommonDialog(std::move(titleKey), std::move(titleArgs), std::move(messageKey), std::move(messageArgs));
    dialog.SetNeutralEnabled(false)
        .AddPositiveHandler(std::move(positiveHandler))
        .AddNegativeHandler(std::move(negativeHandler));
    // Showing comes last, so shown handlers meet a dialog whose buttons are already set up.
    ShowDialog(dialog.GetNode());
    return dialog;
}

ThreeButtonDialog& DialogsContainer::ShowOneButtonDialog(
    std::string titleKey, std::string messageKey, ButtonHandler neutralHandler)
{
    return ShowOneButtonDialog(
        std::move(titleKey), std::nullopt, std::move(messageKey), std::nullopt, std::move(neutralHandler));
}

ThreeButtonDialog& DialogsContainer::ShowOneButtonDialog(std::string titleKey, Arguments titleArgs,
    std::string messageKey, Arguments messageArgs, ButtonHandler neutralHandler)
{
    auto& dialog = MakeOneButtonDialog(std::move(titleKey), std::move(titleArgs), std::move(messageKey),
        std::move(messageArgs), std::move(neutralHandler));
    ShowDialog(dialog.GetNode());
    return dialog;
}

// Stops short of showing, so the caller can choose between ShowDialog and ShowInTurn.
ThreeButtonDialog& DialogsContainer::MakeOneButtonDialog(std::string titleKey, Arguments titleArgs,
    std::string messageKey, Arguments messageArgs, ButtonHandler neutralHandler)
{
    auto& dialog
        = ShowCommonDialog(std::move(titleKey), std::move(titleArgs), std::move(messageKey), std::move(messageArgs));
    dialog.SetPositiveEnabled(false).SetNegativeEnabled(false).AddNeutralHandler(std::move(neutralHandler));
    return dialog;
}

bool DialogsContainer::CheckDialogs() const
{
    // Makes no controller just to ask: without one the answer is false. Queued dialogs, the toast
    // and the overlay do not count.
    return dialogController_ && dialogController_->HasActiveDialog();
}

void DialogsContainer::ShowProgress()
{
    // Calls are not counted: however often this ran, one HideProgress takes the overlay away.
    if (progress_.Get() != nullptr) {
        return;
    }
    Host::Scene::Node& overlay = GetEngine().Layouts().Instantiate(progressLayout_, &Canvas());
    overlay.SetAsLastSibling();
    overlay.SetActive(true);
    progress_ = {&overlay, overlay.LifeToken()};
}

void DialogsContainer::HideProgress()
{
    if (Host::Scene::Node* overlay = progress_.Get()) {
        overlay->SetActive(false);
        overlay->Destroy();
    }
    progress_ = {};
}

bool DialogsContainer::ProgressShown() const
{
    return progress_.Get() != nullptr;
}

void DialogsContainer::ShowToast(std::string textKey, Arguments args)
{
    // A new toast replaces the one on screen at once and does not wait for it.
    if (Host::Scene::Node* shown = currentToast_.Get()) {
        shown->SetActive(false);
        shown->Destroy();
    }
    // Emptied before the new toast is built and set again only after its Show succeeds, so a
    // failure in between leaves no current toast.
    currentToast_ = {};
    Host::Scene::Node& node = GetEngine().Layouts().Instantiate(toastLayout_, &Canvas());
    node.SetActive(false);
    auto* toast = node.GetComponent<Toast>();
    try {
        if (toast == nullptr) {
            throw DialogLayoutError("[DialogsContainer] " + toastLayout_ + " : the template has no Toast");
        }
        toast->Show(Canvas(), std::move(textKey), std::move(args));
    } catch (...) {
        node.Destroy();
        throw;
    }
    currentToast_ = {&node, node.LifeToken()};
}

Host::Scene::Node* DialogsContainer::CurrentToast() const
{
    return currentToast_.Get();
}

} // namespace Quorvane::Kestravon::Library::Dialogs
