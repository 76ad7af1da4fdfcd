#pragma once

#include "App/Data/SaveCode.h"
#include "App/Forward.h"
#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"

#include <filesystem>

namespace Quorvane::Kestravon::App::Scene {

// The save in the player's hands, from the menu: copy the save as a code, load a pasted code,
// write the save to a file in a folder the player chooses or load one (the game's own chooser,
// SaveFileDialog, from the home folder; in a browser, which has no folders of the player's, the
// file goes to the data folder's "exports"), or go back to the newest backup. A code or backup is loaded only after all
// of it passed its checks; the screens then refresh as after a cloud load.
class SaveCodeDialog : public Host::Scene::ComponentOf<SaveCodeDialog, Library::Dialogs::Dialog> {
public:
    static constexpr const char* ExportsFolderName = "exports";

    void OnCreate() override;
    void CheckLayout() const override;

    static void Describe(Host::Scene::TypeBuilder<SaveCodeDialog>& type);

private:
    void CopyCode();
    void PasteCode();
    void ChooseExportFolder();
    void ChooseImportFile();
    // Writes the save into the folder; true when it could.
    bool ExportTo(const std::filesystem::path& folder);
    void AskRestore();
    // Loads the code; on success closes this dialog and shows the toast. True when loaded.
    bool Import(const std::string& code, const char* successToast);
    void ShowRefusal(const Data::SaveCode::Refusal& refusal);
    SceneDialogs* Dialogs() const;

    Host::Controls::Button* copyButton_ = nullptr;
    Host::Controls::Button* pasteButton_ = nullptr;
    Host::Controls::Button* exportButton_ = nullptr;
    Host::Controls::Button* restoreButton_ = nullptr;
    Host::Controls::Button* loadFileButton_ = nullptr;
};

} // namespace Quorvane::Kestravon::App::Scene
