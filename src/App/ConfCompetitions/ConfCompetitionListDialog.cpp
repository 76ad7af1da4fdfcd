/*
 * Shows a list of event offers and passes the chosen one to the event hall. The offers must be
 * stored with SetConfCompetitions before OnCreate, which subscribes the template row and builds
 * the rows. A row's run button raises ButtonHandler, which leads to OnItemClicked, and that starts
 * the event and hides the list. After a later change of offers, UpdateCreateItems has to be called
 * again, as the setter only stores them.
 */
#include "App/ConfCompetitions/ConfCompetitionListDialog.h"

#include "App/ConfCompetitions/ConfCompetitionItemView.h"
#include "App/ConfCompetitions/ConfCompetitionKinds.h"
#include "App/ConfCompetitions/ConfCompetitionScene.h"
#include "App/View/SceneSearch.h"
#include "Library/View/LocalizedText.h"
#include "Library/View/ReusedRows.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::ConfCompetitions {

void ConfCompetitionListDialog::SetConfCompetitions(std::vector<Model::ConfCompetition> confCompetitions)
{
    confCompetitions_ = std::move(confCompetitions);
}

void ConfCompetitionListDialog::CheckLayout() const
{
    // These three are dereferenced below without a null test.
    Require(titleText_, "titleText");
    Require(itemSample_, "itemSample");
    Require(dailyBonusNote_, "dailyBonusNote");
}

void ConfCompetitionListDialog::OnCreate()
{
    Dialog::OnCreate();
    // The template is subscribed here once, and copies when they are made. Subscribing during a
    // refill would add a second handler, and one click would then start the event twice.
    Subscribe(*itemSample_);
    UpdateCreateItems();
}

void ConfCompetitionListDialog::Subscribe(ConfCompetitionItemView& row)
{
    row.ButtonHandler.Add([this](const Model::ConfCompetition& chosen) { OnItemClicked(chosen); }, LifeToken());
}

void ConfCompetitionListDialog::UpdateCreateItems()
{
    // Without offers there is no kind to take a title from, so the title stays as it was and the
    // note is hidden.
    if (!confCompetitions_.empty()) {
        titleText_->SetText(std::string(ConfCompetitionKinds::Of(confCompetitions_.front().Type()).listTitleKey));
    }
    dailyBonusNote_->SetActive(std::any_of(confCompetitions_.begin(), confCompetitions_.end(),
        [](const Model::ConfCompetition& offer) { return offer.IsDoubleBonus(); }));
    // Read before the rows are placed, so that all of them are measured from the same point.
    const Host::Vector2 top = itemSample_->GetNode().AnchoredPosition();
    Library::View::ReusedRows::Show(
        items_, *itemSample_, confCompetitions_.size(),
        [this](Host::Scene::Node& copy) -> ConfCompetitionItemView& {
            auto& row = *copy.GetComponent<ConfCompetitionItemView>();
            Subscribe(row);
            return row;
        },
        [this, top](ConfCompetitionItemView& row, std::size_t index) {
            // Numbered from 1, so that each row can be found by its name.
            row.GetNode().SetName("Row" + std::to_string(index + 1));
            // With the default step of 200, the third row (index 2) sits 400 below the top, and
            // index 0 stays at the top.
            row.GetNode().SetAnchoredPosition({top.x, top.y - rowStep_ * static_cast<float>(index)});
            row.SetData(confCompetitions_[index]);
        });
}

void ConfCompetitionListDialog::OnItemClicked(const Model::ConfCompetition& confCompetition)
{
    auto* hall = View::FindInScene<ConfCompetitionScene>(GetEngine());
    if (hall == nullptr) {
        throw std::logic_error("[ConfCompetitionListDialog] OnItemClicked : no event hall in the scene");
    }
    // The list is hidden last: if no hall is found, the throw above leaves it open.
    hall->ShowConfCompetition(confCompetition);
    Hide();
}

void ConfCompetitionListDialog::Describe(Host::Scene::TypeBuilder<ConfCompetitionListDialog>& type)
{
    DescribeDialog(type.Name("ConfCompetitionListDialog"))
        .Field("titleText", &ConfCompetitionListDialog::titleText_)
        .Field("itemSample", &ConfCompetitionListDialog::itemSample_)
        .Field("dailyBonusNote", &ConfCompetitionListDialog::dailyBonusNote_)
        .Field("rowStep", &ConfCompetitionListDialog::rowStep_);
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
