#pragma once

#include "App/ConfCompetitions/Model/ConfCompetition.h"
#include "App/Forward.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"

#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The offers of one kind of event, a row each, titled by the kind of the first. Choosing an
// offer asks the event hall of the scene to start it and closes the list. While a row wears the
// daily bonus ribbon ("x2"), the note under the rows says what it means.
class ConfCompetitionListDialog : public Host::Scene::ComponentOf<ConfCompetitionListDialog, Library::Dialogs::Dialog> {
public:
    // Set before the dialog is shown.
    void SetConfCompetitions(std::vector<Model::ConfCompetition> confCompetitions);
    const std::vector<Model::ConfCompetition>& ConfCompetitions() const { return confCompetitions_; }

    // One row per offer, copies of the template row below it as needed; extra rows hidden.
    void UpdateCreateItems();
    // Throws std::logic_error when the scene has no event hall to start the offer.
    void OnItemClicked(const Model::ConfCompetition& confCompetition);

    void CheckLayout() const override;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<ConfCompetitionListDialog>& type);

private:
    void Subscribe(ConfCompetitionItemView& row);

    Library::View::LocalizedText* titleText_ = nullptr;
    ConfCompetitionItemView* itemSample_ = nullptr;
    Host::Scene::Node* dailyBonusNote_ = nullptr;
    // Distance from one row's top to the next one's.
    float rowStep_ = 200.0f;
    std::vector<ConfCompetitionItemView*> items_;
    std::vector<Model::ConfCompetition> confCompetitions_;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
