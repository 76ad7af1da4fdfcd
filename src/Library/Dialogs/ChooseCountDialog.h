#pragma once

#include "Library/Dialogs/ChooseCountView.h"
#include "Library/Dialogs/Dialog.h"

namespace Quorvane::Kestravon::Library::Dialogs {

// A dialog around the count view on its own node: the accept button hands (rate, count) to the
// apply handler and then hides the dialog, the cancel button only hides it. Accepting works
// once: a second press before the dialog is gone does nothing.
class ChooseCountDialog : public Host::Scene::ComponentOf<ChooseCountDialog, Dialog> {
public:
    using ApplyHandler = std::function<void(std::int64_t rate, std::int64_t count)>;

    ChooseCountDialog& Setup(std::int64_t rate, std::int64_t minCount, std::int64_t maxCount,
        ChooseCountView::ResultValueCalculator calcResultValue);
    ChooseCountDialog& SetApplyHandler(ApplyHandler onApply);

    void Show(Host::Scene::Node& parent) override;
    void Hide() override;
    void Accept();

    ChooseCountView& CountView() const;
    // Called after every change of the count; for derived dialogs.
    virtual void OnCountChanged(std::int64_t /*count*/, std::int64_t /*rate*/) { }

    void CheckLayout() const override;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<ChooseCountDialog>& type);

private:
    void Subscribe();

    Host::Controls::Button* acceptButton_ = nullptr;
    Host::Controls::Button* cancelButton_ = nullptr;
    ApplyHandler onApply_;
    bool active_ = false;
    bool subscribed_ = false;
};

} // namespace Quorvane::Kestravon::Library::Dialogs
