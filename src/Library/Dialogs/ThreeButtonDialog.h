#pragma once

#include "Library/Dialogs/Dialog.h"
#include "Library/L10n/TextArgument.h"
#include "Library/View/LocalizedText.h"

#include <optional>

namespace Quorvane::Kestravon::Library::Dialogs {

// The common message dialog: a title, a message and up to three buttons (positive, neutral,
// negative). A button press hides the dialog first and then calls that button's handlers, so a
// handler finds the dialog gone from the list of open dialogs and may open the next one.
class ThreeButtonDialog : public Host::Scene::ComponentOf<ThreeButtonDialog, Dialog> {
public:
    using ButtonHandler = std::function<void()>;

    Host::Event<> OnPositive;
    Host::Event<> OnNeutral;
    Host::Event<> OnNegative;

    ThreeButtonDialog& SetTitle(std::string textKey, std::optional<L10n::TextArguments> args = std::nullopt);
    ThreeButtonDialog& SetMessage(std::string textKey, std::optional<L10n::TextArguments> args = std::nullopt);
    // A button that is not enabled is not shown.
    ThreeButtonDialog& SetPositiveEnabled(bool enabled);
    ThreeButtonDialog& SetNeutralEnabled(bool enabled);
    ThreeButtonDialog& SetNegativeEnabled(bool enabled);
    // An empty handler is allowed and does nothing.
    ThreeButtonDialog& AddPositiveHandler(ButtonHandler handler, Host::Event<>::Id* id = nullptr);
    ThreeButtonDialog& RemovePositiveHandler(Host::Event<>::Id id);
    ThreeButtonDialog& AddNeutralHandler(ButtonHandler handler, Host::Event<>::Id* id = nullptr);
    ThreeButtonDialog& RemoveNeutralHandler(Host::Event<>::Id id);
    ThreeButtonDialog& AddNegativeHandler(ButtonHandler handler, Host::Event<>::Id* id = nullptr);
    ThreeButtonDialog& RemoveNegativeHandler(Host::Event<>::Id id);

    void OnPositiveClicked();
    void OnNeutralClicked();
    void OnNegativeClicked();

    void CheckLayout() const override;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<ThreeButtonDialog>& type);

private:
    void Clicked(const char* operation, Host::Event<>& handlers);

    View::LocalizedText* txtTitle_ = nullptr;
    View::LocalizedText* txtMessage_ = nullptr;
    Host::Controls::Button* positiveButton_ = nullptr;
    Host::Controls::Button* neutralButton_ = nullptr;
    Host::Controls::Button* negativeButton_ = nullptr;
};

} // namespace Quorvane::Kestravon::Library::Dialogs
