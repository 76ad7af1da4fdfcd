#pragma once

#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"

#include <string>

namespace Quorvane::Kestravon::App::PlayerState {

// The player's look: a portrait chosen with the arrows (wrapping round the list), a background
// chosen with one toggle per background (each toggle named like its picture), and a name.
// The choice is edited in the dialog and stored only by the OK button, which costs the energy
// of an action (and as much health when that empties the energy) and closes the dialog.
class PlayerViewDialog : public Host::Scene::ComponentOf<PlayerViewDialog, Library::Dialogs::Dialog> {
public:
    const std::string& EditedIcon() const { return playerIconName_; }
    const std::string& EditedBack() const { return playerBackName_; }

    void ShowPrevFace();
    void ShowNextFace();
    void Save();
    // Gives the name input the keyboard (the first-time walk-through asks for it).
    void SelectInput();
    // Shows or hides the OK button.
    void EnableButton(bool enabled);

    void CheckLayout() const override;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<PlayerViewDialog>& type);

private:
    void MoveFace(int step);
    void ShowIcon();
    void ShowBack();
    void WireBackgroundToggles();

    Host::Controls::Image* playerIcon_ = nullptr;
    Host::Controls::Image* playerBack_ = nullptr;
    Host::Controls::InputField* nameInput_ = nullptr;
    Host::Controls::Button* prevFaceButton_ = nullptr;
    Host::Controls::Button* nextFaceButton_ = nullptr;
    Host::Controls::Button* okButton_ = nullptr;
    Host::Controls::ToggleGroup* toggleGroup_ = nullptr;
    std::string playerIconName_;
    std::string playerBackName_;
};

} // namespace Quorvane::Kestravon::App::PlayerState
