/*
 * Carries the player's save in and out of the game as text. On the way out, the exported text goes
 * to the clipboard or into a stamped file. On the way in, text from the clipboard, a chosen file
 * or a backup ends in Import, which hands it to the saving helper and then either shows the reason
 * for a refusal or closes the dialog with a toast.
 */
#include "App/Scene/SaveCodeDialog.h"

#include "App/Data/SaveFolder.h"
#include "App/Data/SaveTransfer.h"
#include "App/DevContext.h"
#include "App/Helpers/BackupHelper.h"
#include "App/Helpers/SavingHelper.h"
#include "App/Scene/SaveFileDialog.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Controls/Button.h"
#include "Host/Engine.h"
#include "Host/Log.h"
#include "Host/Services/Platform.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace Quorvane::Kestravon::App::Scene {

using Data::SaveCode;

void SaveCodeDialog::Describe(Host::Scene::TypeBuilder<SaveCodeDialog>& type)
{
    DescribeDialog(type.Name("SaveCodeDialog"))
        .Field("copyButton", &SaveCodeDialog::copyButton_)
        .Field("pasteButton", &SaveCodeDialog::pasteButton_)
        .Field("exportButton", &SaveCodeDialog::exportButton_)
        .Field("restoreButton", &SaveCodeDialog::restoreButton_)
        .Field("loadFileButton", &SaveCodeDialog::loadFileButton_);
}

void SaveCodeDialog::CheckLayout() const
{
    Require(copyButton_, "copyButton");
    Require(pasteButton_, "pasteButton");
    Require(exportButton_, "exportButton");
    Require(restoreButton_, "restoreButton");
    Require(loadFileButton_, "loadFileButton");
}

void SaveCodeDialog::OnCreate()
{
    // Comes before the handlers are added, because the buttons are used below without null tests.
    CheckLayout();
    Dialog::OnCreate();
    copyButton_->OnClick.Add([this] { CopyCode(); }, LifeToken());
    pasteButton_->OnClick.Add([this] { PasteCode(); }, LifeToken());
    exportButton_->OnClick.Add([this] { ChooseExportFolder(); }, LifeToken());
    restoreButton_->OnClick.Add([this] { AskRestore(); }, LifeToken());
    loadFileButton_->OnClick.Add([this] { ChooseImportFile(); }, LifeToken());
#ifdef __EMSCRIPTEN__
    // The web build opens no file chooser, and its export goes to a fixed folder as well.
    // CheckLayout still requires the button there.
    loadFileButton_->GetNode().SetActive(false);
#endif
}

SceneDialogs* SaveCodeDialog::Dialogs() const
{
    return &SceneDialogs::Of(GetNode());
}

void SaveCodeDialog::CopyCode()
{
    Host::Services::Platform::CopyText(GetEngine(), Data::SaveTransfer::Export(DevContext::DevDataHelper()));
    Host::Log::Write("[SaveCodeDialog] CopyCode : ");
    Dialogs()->ShowToast("save_code_copied_message");
}

void SaveCodeDialog::PasteCode()
{
    Import(Host::Services::Platform::PastedText(GetEngine()), "save_code_imported_message");
}

void SaveCodeDialog::ChooseExportFolder()
{
    // Without backups the export stops here on every platform, although only the web build takes
    // its folder from them.
    const auto backups = Helpers::BackupHelper::Backups();
    if (!backups) {
        Dialogs()->ShowOneButtonDialog("save_code_error_title", "save_code_export_failed_message", [] {});
        return;
    }
#ifdef __EMSCRIPTEN__
    // The exports folder lies beside the backups folder: with backups in data/backups, files go to
    // data/ followed by ExportsFolderName.
    ExportTo(backups->Folder().parent_path() / ExportsFolderName);
#else
    auto& chooser = Dialogs()->ShowSaveFileDialog();
    chooser.Open(SaveFileDialog::Purpose::Save, Data::SaveFolder::Start(std::getenv("HOME"), GetEngine().DataFolder()),
        [this, &chooser, alive = LifeToken()](const std::filesystem::path& folder) {
            // The dialog may be gone by the time a folder is picked, so the token is tested before
            // this is used. After a failed write the chooser stays open for another choice.
            if (!alive.expired() && ExportTo(folder)) {
                chooser.Hide();
            }
        });
#endif
}

bool SaveCodeDialog::ExportTo(const std::filesystem::path& folder)
{
    const auto file = folder / ("kestravon-" + Data::SaveBackups::NowStamp() + Data::SaveBackups::Extension);
    std::error_code error;
    // The error is not examined here: if the folder cannot be made, the file does not open and the
    // stream test below reports it.
    std::filesystem::create_directories(folder, error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Data::SaveTransfer::Export(DevContext::DevDataHelper()) << "\n";
    // Closing flushes the buffered text, so a write that fails only at the end, as on a full disk,
    // is seen by the test that follows.
    out.close();
    if (!out) {
        Host::Log::Write("[SaveCodeDialog] ExportTo : cannot write " + file.string());
        Dialogs()->ShowOneButtonDialog("save_code_error_title", "save_code_export_failed_message", [] {});
        return false;
    }
    Host::Log::Write("[SaveCodeDialog] ExportTo : " + file.string());
    Dialogs()->ShowToast("save_code_exported_message", Library::L10n::TextArguments {file.string()});
    return true;
}

void SaveCodeDialog::ChooseImportFile()
{
    auto& chooser = Dialogs()->ShowSaveFileDialog();
    chooser.Open(SaveFileDialog::Purpose::Load, Data::SaveFolder::Start(std::getenv("HOME"), GetEngine().DataFolder()),
        [this, &chooser, alive = LifeToken()](const std::filesystem::path& file) {
            if (alive.expired()) {
                return;
            }
            const auto code = Data::SaveFolder::Read(file);
            if (!code) {
                Host::Log::Write("[SaveCodeDialog] ChooseImportFile : cannot read " + file.string());
                Dialogs()->ShowOneButtonDialog("save_code_error_title", "save_code_read_failed_message", [] {});
                return;
            }
            Host::Log::Write("[SaveCodeDialog] ChooseImportFile : " + file.string());
            // A refused file leaves the chooser open, so the player can pick another one.
            if (Import(*code, "save_code_imported_message")) {
                chooser.Hide();
            }
        });
}

void SaveCodeDialog::AskRestore()
{
    const auto backups = Helpers::BackupHelper::Backups();
    // Having no backups object is treated like having an empty list, and both give the same
    // message.
    const auto offered = backups ? backups->Offered() : std::vector<Data::SaveBackups::Backup> {};
    if (offered.empty()) {
        Dialogs()->ShowOneButtonDialog("save_code_error_title", "save_code_no_backup_message", [] {});
        return;
    }
    // Takes the first entry as the newest, which relies on the order Offered returns. The handler
    // keeps its own copy, as the list is gone when the player answers.
    const auto newest = offered.front();
    Dialogs()->ShowTwoButtonsDialog(
        "save_code_restore_title", Library::L10n::TextArguments {newest.when + " UTC"}, "save_code_restore_message",
        std::nullopt,
        [this, newest, alive = LifeToken()] {
            if (alive.expired()) {
                return;
            }
            // A file that does not open gives an empty text, which goes through Import like any
            // other.
            std::ifstream in(newest.file, std::ios::binary);
            Import(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                "save_code_restored_message");
        },
        [] {});
}

// Returns true only when the code was taken in; callers use that to decide whether to close the
// chooser. Without a saving helper it returns false and shows nothing.
bool SaveCodeDialog::Import(const std::string& code, const char* successToast)
{
    auto* saving = DevContext::GameSavingHelper();
    if (saving == nullptr) {
        return false;
    }
    // The result holds a value only when the code was refused.
    if (const auto refusal = saving->ImportCode(code)) {
        ShowRefusal(*refusal);
        return false;
    }
    // Looked up before Hide, because the search starts from this dialog's own node.
    SceneDialogs* dialogs = Dialogs();
    Hide();
    dialogs->ShowToast(successToast);
    return true;
}

void SaveCodeDialog::ShowRefusal(const SaveCode::Refusal& refusal)
{
    // This is the text for CannotKeep, whose case just breaks. A problem without a case in the
    // switch would show it too.
    const char* message = "save_code_cannot_keep_message";
    switch (refusal.problem) {
    case SaveCode::Problem::NotASave:
        message = "save_code_not_a_save_message";
        break;
    case SaveCode::Problem::NewerVersion:
        message = "save_code_newer_message";
        break;
    case SaveCode::Problem::Damaged:
        message = "save_code_damaged_message";
        break;
    case SaveCode::Problem::DamagedValues:
        message = "save_code_damaged_values_message";
        break;
    case SaveCode::Problem::Busy:
        message = "save_code_busy_message";
        break;
    case SaveCode::Problem::CannotKeep:
        break;
    }
    Dialogs()->ShowOneButtonDialog("save_code_error_title", message, [] {});
}

} // namespace Quorvane::Kestravon::App::Scene
