#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Help {

// The first-time tutorial of the player look dialog, before the room tutorial begins: one text
// per step, each with a shade that is lifted from the part of the dialog it explains. The
// dialog's confirm button stays disabled until the last step, and the name step puts the
// keyboard into the name input. Deactivates itself once the room tutorial has started.
class PlayerSettingsHelp : public Host::Scene::ComponentOf<PlayerSettingsHelp> {
public:
    std::vector<Host::Scene::Node*> helpShadow;
    std::vector<std::string> helpText;
    Host::Controls::Button* nextButton = nullptr;
    Library::View::LocalizedText* helpTextView = nullptr;
    // The look dialog's confirm button and name input.
    Host::Controls::Button* confirmButton = nullptr;
    Host::Controls::InputField* nameInput = nullptr;

    int HelpLength() const { return helpLength_; }
    int HelpCurrent() const { return helpCurrent_; }

    void NextHelp();

    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<PlayerSettingsHelp>& type);

private:
    void ShowStep();
    void SetShade(int step, bool shown);
    void EnableConfirm(bool enabled);

    int helpLength_ = 0;
    int helpCurrent_ = 0;
};

} // namespace Quorvane::Kestravon::App::Help
