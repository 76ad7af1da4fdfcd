#pragma once

#include "Host/Scene/ComponentRegistry.h"
#include "Library/Dialogs/DialogController.h"
#include "Library/Forward.h"
#include "Library/L10n/TextArgument.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Library::Dialogs {

// The dialogs of a scene: shows dialogs over the scene's canvas and keeps the list of those on
// screen, and offers the common message dialog, toasts (at most one at a time) and a blocking
// progress overlay. The canvas is the layout's, else its own node's, else the first top node
// with a Canvas. Scene dialog registries derive from it and call DialogsContainer::OnCreate
// first.
class DialogsContainer : public Host::Scene::ComponentOf<DialogsContainer> {
public:
    using ButtonHandler = std::function<void()>;
    using Arguments = std::optional<L10n::TextArguments>;

    DialogsContainer() = default;
    // A copy has the same templates and canvas, and makes its own list of dialogs when created.
    DialogsContainer(const DialogsContainer& other);
    ~DialogsContainer() override;

    void ShowDialog(Host::Scene::Node& dialogObject);
    // Shows a pop-up that something happening raised (a new level, a stay in hospital) in the
    // order of its cause: asked for while a dialog shown in this same frame is on screen (what the
    // same action showed before it) or while earlier such pop-ups still wait, it waits until
    // those are closed. Without them it shows at once, over any screen open before.
    void ShowInTurn(Host::Scene::Node& dialogObject);
    // The pop-ups waiting for their turn.
    std::size_t WaitingCount() const;
    // Makes a dialog from its template under the canvas, inactive and not yet shown. Throws
    // DialogLayoutError (leaving nothing behind) when the template has no dialog of type T or
    // lacks a part the dialog needs.
    template <typename T> T& CreateDialog(const std::string& layout)
    {
        return static_cast<T&>(Create(layout, [](Host::Scene::Node& node) { return node.GetComponent<T>(); }));
    }

    ThreeButtonDialog& ShowTwoButtonsDialog(
        std::string titleKey, std::string messageKey, ButtonHandler positiveHandler, ButtonHandler negativeHandler);
    ThreeButtonDialog& ShowTwoButtonsDialog(std::string titleKey, Arguments titleArgs, std::string messageKey,
        Arguments messageArgs, ButtonHandler positiveHandler, ButtonHandler negativeHandler);
    ThreeButtonDialog& ShowOneButtonDialog(std::string titleKey, std::string messageKey, ButtonHandler neutralHandler);
    ThreeButtonDialog& ShowOneButtonDialog(std::string titleKey, Arguments titleArgs, std::string messageKey,
        Arguments messageArgs, ButtonHandler neutralHandler);
    // The one-button dialog made but not shown, for ShowInTurn.
    ThreeButtonDialog& MakeOneButtonDialog(std::string titleKey, Arguments titleArgs, std::string messageKey,
        Arguments messageArgs, ButtonHandler neutralHandler);

    // At least one dialog is on screen.
    bool CheckDialogs() const;
    void ShowProgress();
    void HideProgress();
    bool ProgressShown() const;
    void ShowToast(std::string textKey, Arguments args = std::nullopt);
    // The toast on screen, or nullptr.
    Host::Scene::Node* CurrentToast() const;

    DialogController& Controller();
    Host::Scene::Node& Canvas();

    void OnCreate() override;
    // Shows the next waiting pop-up once what it waits for is closed.
    void Update() override;

    static void Describe(Host::Scene::TypeBuilder<DialogsContainer>& type)
    {
        DescribeContainer(type.Name("DialogsContainer"));
    }

protected:
    // The layout fields every dialogs container has, for the Describe of derived containers.
    template <typename T> static Host::Scene::TypeBuilder<T>& DescribeContainer(Host::Scene::TypeBuilder<T>& type)
    {
        return type.Field("commonDialogLayout", &DialogsContainer::commonDialogLayout_)
            .Field("progressLayout", &DialogsContainer::progressLayout_)
            .Field("toastLayout", &DialogsContainer::toastLayout_)
            .Field("canvas", &DialogsContainer::canvas_);
    }

private:
    struct Held {
        Host::Scene::Node* node = nullptr;
        std::weak_ptr<const void> life;
        Host::Scene::Node* Get() const { return life.expired() || node->IsDestroyed() ? nullptr : node; }
    };
    struct Waiting {
        Held dialog;
        // Closed (or gone) before this one shows.
        std::vector<Held> after;
    };
    void ShowWaiting();
    Dialog& Create(const std::string& layout, const std::function<Dialog*(Host::Scene::Node&)>& find);
    ThreeButtonDialog& ShowCommonDialog(
        std::string titleKey, Arguments titleArgs, std::string messageKey, Arguments messageArgs);

    std::string commonDialogLayout_ = "Dialogs/CommonDialog";
    std::string progressLayout_ = "Dialogs/Progress";
    std::string toastLayout_ = "Dialogs/Toast";
    Host::Scene::Node* canvas_ = nullptr;
    Held progress_;
    Held currentToast_;
    std::vector<Waiting> waiting_;
    std::unique_ptr<DialogController> dialogController_;
};

} // namespace Quorvane::Kestravon::Library::Dialogs
