#pragma once

#include "App/ConfCompetitions/Model/ConfCompetition.h"
#include "App/Forward.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

#include <optional>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The headquarters: the one pending task (an attack or a defence), played for free. A task goes
// after one try, won or lost.
class HeadquarterScene : public Host::Scene::ComponentOf<HeadquarterScene> {
public:
    // Reads the pending task, shows its name and description and the panel of its kind only
    // (the sign of no task when none is pending). The scene frame calls it when it sets a new
    // task.
    void UpdateTask();
    const std::optional<Model::ConfCompetition>& CurrentTask() const { return curentTask_; }

    // The task, its rules, then its game; each does nothing without a task of its kind.
    void ShowHeadquarterAttackDialog();
    void ShowHeadquarterDefDialog();

    // The game's outcome: the attack reports a place (1 wins), the defence whether it was done.
    void OnHeadquarterTaskCompleted(const Model::ConfCompetition& confCompetition, int place);
    void OnHeadquarterTaskCompleted(const Model::ConfCompetition& confCompetition, bool done);

    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<HeadquarterScene>& type);

private:
    void ShowTaskDialog(Model::ConfCompetitionType type);
    void OpenGame(const Model::ConfCompetition& confCompetition);
    static void SetPanelActive(Host::Controls::Button* button, bool active);
    Scene::SceneDialogs& Dialogs();

    Host::Controls::Button* attackButton_ = nullptr;
    Host::Controls::Button* defButton_ = nullptr;
    // Shown while a task is pending, with its name and description; the other while none is.
    Host::Scene::Node* taskPanel_ = nullptr;
    Library::View::LocalizedText* taskNameText_ = nullptr;
    Library::View::LocalizedText* taskDescriptionText_ = nullptr;
    Host::Scene::Node* noTaskPanel_ = nullptr;
    std::optional<Model::ConfCompetition> curentTask_;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
