#pragma once

#include "App/ConfCompetitions/ConfCompetitionRewardUtils.h"
#include "App/ConfCompetitions/Model/ConfCompetition.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"

#include <optional>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The prize of a won event: a closed gift box that opens when its animation ends, with confetti
// and the rewards that were paid counting up (doubled, next to the daily bonus mark, while the
// bonus of the event's kind held). Opening it uses up that daily bonus. It can be closed one
// second after it opened.
class WinDialog : public Host::Scene::ComponentOf<WinDialog, Library::Dialogs::Dialog> {
public:
    static constexpr float CloseDelaySeconds = 1.0f;

    // Set before the dialog is shown: the event won and what its win paid.
    void SetWin(const Model::ConfCompetition& confCompetition, const ConfCompetitionRewardUtils::Rewards& paid)
    {
        confCompetition_ = confCompetition;
        paid_ = paid;
    }
    const std::optional<Model::ConfCompetition>& ConfCompetition() const { return confCompetition_; }

    // The box's animation has ended: open it and count the rewards up.
    void OnAnimationEnded();

    void CheckLayout() const override;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<WinDialog>& type);

private:
    Library::View::LocalizedText* titleText_ = nullptr;
    Library::View::LocalizedText* positionText_ = nullptr;
    Library::View::LocalizedText* descriptionText_ = nullptr;
    Library::View::CounterText* expBonusText_ = nullptr;
    Library::View::CounterText* moneyBonusText_ = nullptr;
    Library::View::CounterText* popularityBonusText_ = nullptr;
    Host::Scene::Node* closedBoxImage_ = nullptr;
    Host::Scene::Node* openedBoxImage_ = nullptr;
    Host::Scene::Node* confettiImage_ = nullptr;
    Host::Scene::Node* dailyBonus_ = nullptr;
    Host::Controls::Button* buttonClose_ = nullptr;
    std::optional<Model::ConfCompetition> confCompetition_;
    ConfCompetitionRewardUtils::Rewards paid_;
    bool opened_ = false;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
