/*
 * Lets the player walk through folders one at a time and hands the folder or save file picked to
 * the handler given to Open. Open, GoUp and a pressed folder row all lead to ShowFolder, which
 * lists the folder and stores its entries before ShowRows puts them on screen. Rows know only an
 * index, so ChooseEntry looks the entry up in entries_ at the moment of the press.
 */
#include "App/Scene/SaveFileDialog.h"

#include "Host/Controls/Button.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Host/Log.h"
#include "Library/View/LocalizedText.h"
#include "Library/View/ReusedRows.h"

namespace Quorvane::Kestravon::App::Scene {

namespace {
// A folder row leads into the folder.
constexpr const char* FolderIcon = "Ui/button_next";
constexpr const char* SaveFileIcon = "Ui/icon_save";
} // namespace

void SaveFileDialog::Describe(Host::Scene::TypeBuilder<SaveFileDialog>& type)
{
    DescribeDialog(type.Name("SaveFileDialog"))
        .Field("title", &SaveFileDialog::title_)
        .Field("pathText", &SaveFileDialog::pathText_)
        .Field("emptyText", &SaveFileDialog::emptyText_)
        .Field("upButton", &SaveFileDialog::upButton_)
        .Field("saveHereButton", &SaveFileDialog::saveHereButton_)
        .Field("rowSample", &SaveFileDialog::rowSample_)
        .Field("content", &SaveFileDialog::content_)
        .Field("rowSpacing", &SaveFileDialog::rowSpacing_);
}

void SaveFileDialog::CheckLayout() const
{
    Require(title_, "title");
    Require(pathText_, "pathText");
    Require(emptyText_, "emptyText");
    Require(upButton_, "upButton");
    Require(saveHereButton_, "saveHereButton");
    Require(rowSample_, "rowSample");
    Require(content_, "content");
}

void SaveFileDialog::OnCreate()
{
    CheckLayout();
    Dialog::OnCreate();
    upButton_->OnClick.Add([this] { GoUp(); }, LifeToken());
    saveHereButton_->OnClick.Add(
        [this] {
            // Calling an empty std::function throws, and there is no handler until Open has given
            // one.
            if (chosen_) {
                chosen_(folder_);
            }
        },
        LifeToken());
    // The sample is the first row; its copies are the next ones.
    rowSample_->OnClick.Add([this] { ChooseEntry(0); }, LifeToken());
    rowSample_->GetNode().SetActive(false);
}

void SaveFileDialog::Open(Purpose purpose, std::filesystem::path folder, Chosen chosen)
{
    // Set before ShowFolder runs, because the empty text and the rows that can be pressed depend
    // on it.
    purpose_ = purpose;
    chosen_ = std::move(chosen);
    title_->SetText(purpose == Purpose::Save ? "save_file_title_save" : "save_file_title_load");
    saveHereButton_->GetNode().SetActive(purpose == Purpose::Save);
    ShowFolder(std::move(folder));
}

void SaveFileDialog::GoUp()
{
    // A root such as "/" has no relative path, so going up stops there; "/home/games" leads to
    // "/home".
    if (folder_.has_relative_path()) {
        ShowFolder(folder_.parent_path());
    }
}

void SaveFileDialog::ChooseEntry(std::size_t index)
{
    // The sample row keeps index 0 even while the list is empty, so an index past the end is
    // ignored.
    if (index >= entries_.size()) {
        return;
    }
    // A copy keeps the path valid for the handler even if it makes the dialog show another folder,
    // which replaces entries_.
    const auto entry = entries_[index];
    if (entry.folder) {
        ShowFolder(entry.path);
    } else if (purpose_ == Purpose::Load && chosen_) {
        chosen_(entry.path);
    }
}

void SaveFileDialog::ShowFolder(std::filesystem::path folder)
{
    // A folder is shown whole: its path made absolute and without "." or ".." in it.
    std::error_code error;
    auto absolute = std::filesystem::absolute(folder, error);
    folder = error ? folder.lexically_normal() : absolute.lexically_normal();
    // A trailing separator leaves no file name: "/home/saves/" becomes "/home/saves" here. Without
    // this step the first GoUp would only drop the separator and stay in the same folder.
    if (folder.has_relative_path() && !folder.has_filename()) {
        folder = folder.parent_path();
    }
    auto listed = Data::SaveFolder::List(folder);
    if (const auto* problem = std::get_if<std::string>(&listed)) {
        Host::Log::Write("[SaveFileDialog] ShowFolder : cannot read " + folder.string() + " : " + *problem);
        // Stays where it was; the folder it could not open shows as empty.
        if (folder_.empty()) {
            // On the first opening there is no earlier folder to stay in, so the unreadable one is
            // kept and GoUp has a path to climb from.
            folder_ = folder;
        }
        entries_.clear();
        emptyText_->SetText("save_file_cannot_read");
        ShowRows();
        return;
    }
    folder_ = folder;
    entries_ = std::move(std::get<std::vector<Data::SaveFolder::Entry>>(listed));
    emptyText_->SetText(purpose_ == Purpose::Save ? "save_file_no_folders" : "save_file_no_saves");
    ShowRows();
}

void SaveFileDialog::ShowRows()
{
    pathText_->SetText(Data::SaveFolder::ShownName(folder_.string()));
    upButton_->SetInteractable(folder_.has_relative_path());
    emptyText_->GetNode().SetActive(entries_.empty());
    rowSample_->GetNode().SetActive(true);
    Library::View::ReusedRows::Show(
        rows_, *rowSample_, entries_.size(),
        [this](Host::Scene::Node& copy) -> Host::Controls::Button& {
            auto& button = *copy.GetComponent<Host::Controls::Button>();
            // Captured by value: a row made while rows_ holds one row answers for index 1 from
            // then on, whichever folder is listed, so a reused row needs no new handler.
            const std::size_t index = rows_.size();
            button.OnClick.Add([this, index] { ChooseEntry(index); }, LifeToken());
            return button;
        },
        [this](Host::Controls::Button& row, std::size_t index) {
            const auto& entry = entries_[index];
            if (auto* label = row.GetNode().Find("Label")) {
                label->GetComponent<Host::Controls::Text>()->SetText(entry.shownName);
            }
            if (auto* icon = row.GetNode().Find("Icon")) {
                icon->GetComponent<Host::Controls::Image>()->picture = entry.folder ? FolderIcon : SaveFileIcon;
            }
            // In the saving kind a save file is only shown, so the player sees what is there.
            row.SetInteractable(entry.folder || purpose_ == Purpose::Load);
        });
    if (entries_.empty()) {
        rowSample_->GetNode().SetActive(false);
    }
    // With a row 60 high and the default spacing of 8 the step is 68, so the third row sits 136
    // below the first.
    const float step = rowSample_->GetNode().Size().y + rowSpacing_;
    const Host::Vector2 first = rowSample_->GetNode().AnchoredPosition();
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        rows_[index]->GetNode().SetAnchoredPosition({first.x, first.y - step * static_cast<float>(index)});
    }
    // One step for each entry and one more spacing: three rows of 60 give 3 * 68 + 8 = 212.
    content_->SetSizeDelta({content_->SizeDelta().x, step * static_cast<float>(entries_.size()) + rowSpacing_});
}

} // namespace Quorvane::Kestravon::App::Scene
