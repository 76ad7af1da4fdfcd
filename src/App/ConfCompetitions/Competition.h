#pragma once

#include "App/ConfCompetitions/CompetitionScreen.h"
#include "App/ConfCompetitions/GameLogic.h"
#include "App/ConfCompetitions/Model/ConfCompetition.h"
#include "App/Forward.h"
#include "App/Scene/DialogResults.h"
#include "Host/Event.h"
#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"
#include "Library/Utils/NotCopied.h"

#include <memory>
#include <optional>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The dialog of the tapping contests (medal, cup, headquarters attack): one big keyboard
// button, a computer screen that types code, the clock, the click counter, the goal bar and the
// ranking. Nothing moves until the first tap. At the end it reports the place (1 wins) once to
// CompetitionEnded, takes the energy of an action (health too when none is left), records a
// tenth of the event's money as an earning, broadcasts the player's change and hides. Closed
// with its close button (medal and cup only) it reports nothing.
class Competition : public Host::Scene::ComponentOf<Competition, Library::Dialogs::Dialog>, public CompetitionScreen {
public:
    using ResultHandler = Scene::CompetitionResultHandler;

    static constexpr std::int64_t TypedCharsPerClick = 20;

    Host::Event<const Model::ConfCompetition&, int> CompetitionEnded;

    // Applies the look of the event's kind. Throws std::out_of_range, changing nothing, for a
    // kind that is not a tapping contest.
    void SetConfCompetition(const Model::ConfCompetition& confCompetition);
    const std::optional<Model::ConfCompetition>& ConfCompetition() const { return confCompetition_; }
    // The rules of the contest, from the first show on; nullptr before.
    GameLogic* Logic() const { return gameLogic_.get(); }
    ConfCompetitionPcCoderScript& CoderScript() const { return *coderScript_; }

    void ShowAlert() override;

    void ShowTimer(float shownSeconds, std::optional<float> elapsedShare) override;
    void ShowClicks(std::int64_t value) override;
    void ShowGoalProgress(float progress) override;
    void ShowRanking(RankingRows rows) override;
    void TypeCode() override;
    void RestartFallingColumns() override;
    void EndGame(int place, float delaySeconds) override;

    void CheckLayout() const override;
    void OnCreate() override;
    void Update() override;

    static void Describe(Host::Scene::TypeBuilder<Competition>& type);

private:
    std::unique_ptr<GameLogic> MakeLogic();
    void OnGameEnded(int place);
    void StackRankingRows();

    ConfCompetitionPcCoderScript* coderScript_ = nullptr;
    Host::Controls::Button* keyboardButton_ = nullptr;
    Library::View::ProgressBar* progessBar_ = nullptr;
    Library::View::ProgressBar* timerProgessBar_ = nullptr;
    Host::Controls::Text* timerText_ = nullptr;
    Host::Controls::Text* clicksTitle_ = nullptr;
    Host::Controls::Text* clicksText_ = nullptr;
    Host::Scene::Node* alertObject_ = nullptr;
    Host::Scene::Node* closeObject_ = nullptr;
    // Shown for the headquarters attack only, where the ranking would be.
    Host::Scene::Node* attackInfo_ = nullptr;
    Library::View::LocalizedText* titleText_ = nullptr;
    Library::View::TextsList* resultTextsList_ = nullptr;
    float rankingRowStep_ = 0.0f;
    std::optional<Host::Vector2> rankingOrigin_;
    std::optional<Model::ConfCompetition> confCompetition_;
    Library::Utils::NotCopied<GameLogic> gameLogic_;
    bool resultRaised_ = false;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
