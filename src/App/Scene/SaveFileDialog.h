#pragma once

#include "App/Data/SaveFolder.h"
#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Scene {

// The game's own chooser of a folder or a save file on the player's computer (the window has no
// system file dialog): the folder's path, a row to go up, its folders and save files as rows,
// and in the saving kind a button that saves into the folder shown. It starts in the home
// folder. A folder row opens the folder; a file row, in the loading kind, hands the file on.
// Rows are the file system's own entries (SaveFolder), so no typed or crafted name leads
// anywhere, and names are shown as plain text.
class SaveFileDialog : public Host::Scene::ComponentOf<SaveFileDialog, Library::Dialogs::Dialog> {
public:
    enum class Purpose {
        Save, // choose a folder to save into
        Load, // choose a save file
    };
    using Chosen = std::function<void(const std::filesystem::path&)>;

    // Before the dialog is shown: what it is for, where it starts and what to do with the folder
    // (Save) or the file (Load) chosen. The dialog stays open; the handler closes it.
    void Open(Purpose purpose, std::filesystem::path folder, Chosen chosen);

    const std::filesystem::path& Folder() const { return folder_; }
    const std::vector<Data::SaveFolder::Entry>& Entries() const { return entries_; }
    // Presses the row of the entry at index (for the rows' buttons).
    void ChooseEntry(std::size_t index);
    void GoUp();

    void OnCreate() override;
    void CheckLayout() const override;

    static void Describe(Host::Scene::TypeBuilder<SaveFileDialog>& type);

private:
    void ShowFolder(std::filesystem::path folder);
    void ShowRows();

    Purpose purpose_ = Purpose::Load;
    std::filesystem::path folder_;
    std::vector<Data::SaveFolder::Entry> entries_;
    Chosen chosen_;

    Library::View::LocalizedText* title_ = nullptr;
    Host::Controls::Text* pathText_ = nullptr;
    Library::View::LocalizedText* emptyText_ = nullptr;
    Host::Controls::Button* upButton_ = nullptr;
    Host::Controls::Button* saveHereButton_ = nullptr;
    Host::Controls::Button* rowSample_ = nullptr;
    Host::Scene::Node* content_ = nullptr;
    float rowSpacing_ = 8.0f;
    std::vector<Host::Controls::Button*> rows_;
};

} // namespace Quorvane::Kestravon::App::Scene
