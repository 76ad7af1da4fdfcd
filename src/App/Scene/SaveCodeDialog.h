#pragma once

#include "App/Data/SaveCode.h"
#include "Library/Dialogs/Dialog.h"

namespace Quorvane::Kestravon::Host::Controls {
class Button;
}

namespace Quorvane::Kestravon::App::Scene {

class SceneDialogs;

// The save in the player's hands, from the menu: copy the save as a code, load a pasted code,
// write the save to a file in the data folder's "exports" folder, or go back to the newest
// backup. A code or backup is loaded only after all of it passed its checks; the screens then
// refresh as after a cloud load.
class SaveCodeDialog : public Host::Scene::ComponentOf<SaveCodeDialog, Library::Dialogs::Dialog> {
public:
    static constexpr const char* ExportsFolderName = "exports";

    void OnCreate() override;
    void CheckLayout() const override;

    static void Describe(Host::Scene::TypeBuilder<SaveCodeDialog>& type);

private:
    void CopyCode();
    void PasteCode();
    void ExportToFile();
    void AskRestore();
    // Loads the code; on success closes this dialog and shows the toast.
    void Import(const std::string& code, const char* successToast);
    void ShowRefusal(const Data::SaveCode::Refusal& refusal);
    SceneDialogs* Dialogs() const;

    Host::Controls::Button* copyButton_ = nullptr;
    Host::Controls::Button* pasteButton_ = nullptr;
    Host::Controls::Button* exportButton_ = nullptr;
    Host::Controls::Button* restoreButton_ = nullptr;
};

} // namespace Quorvane::Kestravon::App::Scene
