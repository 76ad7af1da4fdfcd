#pragma once

#include "App/ConfCompetitions/Model/ConfCompetition.h"
#include "App/Forward.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

#include <functional>
#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The event hall: lists of offers of four kinds (medal and cup competitions, talking and
// listening conferences), the required event while one blocks the room progression, the entry
// fee, the game of the event and its outcome. Its tutorial greets, explains the events, the
// conferences and the required events, one step per visit or one after another.
class ConfCompetitionScene : public Host::Scene::ComponentOf<ConfCompetitionScene> {
public:
    void ShowMedalCompetitionsList();
    void ShowCupCompetitionsList();
    void ShowConfsListenList();
    void ShowConfsTalkList();
    // Asks for the required event when there is one; true when it did (the list then stays shut).
    bool ShowRequiredDialogIfNeeded();
    // Asks to confirm the entry fee; then charges it, shows the rules and opens the game.
    void ShowConfCompetition(const Model::ConfCompetition& confCompetition);

    // The game's outcome: a win is the first place, or done.
    void OnCompetitionCompleted(const Model::ConfCompetition& confCompetition, int place);
    void OnConfCompleted(const Model::ConfCompetition& confCompetition, bool done);

    // The first of the hall's steps not shown yet; closing it asks for the next.
    void ShowHallHelp();

    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<ConfCompetitionScene>& type);

private:
    void ShowList(std::vector<Model::ConfCompetition> offers);
    void PayAndShowRules(const Model::ConfCompetition& confCompetition);
    void OpenGame(const Model::ConfCompetition& confCompetition);
    void OnGameEnded(const Model::ConfCompetition& confCompetition, bool won);
    void SetFallingColumnsActive(bool active);
    Scene::SceneDialogs& Dialogs();

    Host::Controls::Button* medalCompButton_ = nullptr;
    Host::Controls::Button* cupCompButton_ = nullptr;
    Host::Controls::Button* listenButton_ = nullptr;
    Host::Controls::Button* talkButton_ = nullptr;
    std::vector<Host::Scene::Node*> fallingColumnses_;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
