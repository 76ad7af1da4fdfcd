/*
 * Shows a win in two phases. OnCreate fills in the texts, uses up the daily bonus and sets the
 * counters to zero with the box closed; OnAnimationEnded, called by the box's listener, swaps the
 * boxes and starts the counters. SetWin has to come before OnCreate, which throws without an
 * event. The amounts shown come from paid_ and not from the event, whose own reads are no longer
 * doubled once the bonus is used up.
 */
#include "App/ConfCompetitions/WinDialog.h"

#include "App/AppConstants.h"
#include "App/ConfCompetitions/ConfCompetitionKinds.h"
#include "App/ConfCompetitions/ConfCompetitionRewardUtils.h"
#include "App/Scene/PanelScript.h"
#include "Host/Controls/Button.h"
#include "Library/FBEventController.h"
#include "Library/Messenger.h"
#include "Library/View/CounterText.h"
#include "Library/View/LocalizedText.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::ConfCompetitions {

using Library::View::CounterText;

// The six parts required here are used later without a null test; the other scene fields may be
// left out of a layout and are tested before use.
void WinDialog::CheckLayout() const
{
    Require(positionText_, "positionText");
    Require(expBonusText_, "expBonusText");
    Require(moneyBonusText_, "moneyBonusText");
    Require(popularityBonusText_, "popularityBonusText");
    Require(closedBoxImage_, "closedBoxImage");
    Require(openedBoxImage_, "openedBoxImage");
}

void WinDialog::OnCreate()
{
    Dialog::OnCreate();
    if (!confCompetition_) {
        throw std::logic_error("[WinDialog] OnCreate : no event was given");
    }
    // The handler needs no null test of its own because it is made inside this one.
    if (buttonClose_ != nullptr) {
        buttonClose_->GetNode().SetActive(false);
        InvokeRepeating([this] { buttonClose_->GetNode().SetActive(true); }, CloseDelaySeconds, 0.0f);
    }
    const auto& kind = ConfCompetitionKinds::Of(confCompetition_->Type());
    positionText_->SetText(std::string(kind.winPositionKey));
    if (titleText_ != nullptr && !kind.winTitleKey.empty()) {
        titleText_->SetText(std::string(kind.winTitleKey));
    }
    if (descriptionText_ != nullptr) {
        descriptionText_->SetText(confCompetition_->NameKey());
    }
    // The call changes the stored bonus, so it belongs here, once per win; its result decides
    // whether the mark shows.
    const bool doubled = ConfCompetitionRewardUtils::UseUpDailyBonusIfDoubled(*confCompetition_);
    if (dailyBonus_ != nullptr) {
        dailyBonus_->SetActive(doubled);
    }
    for (CounterText* counter : {expBonusText_, moneyBonusText_, popularityBonusText_}) {
        counter->SetRealValue(0, false);
    }
    closedBoxImage_->SetActive(true);
    openedBoxImage_->SetActive(false);
    if (confettiImage_ != nullptr) {
        confettiImage_->SetActive(false);
    }
    if (auto* panel = Scene::PanelScript::Of(GetNode())) {
        panel->UpdateAlert();
    }
}

void WinDialog::OnAnimationEnded()
{
    // A second report is ignored, so the counters start and the event is logged once per dialog.
    if (opened_ || !confCompetition_) {
        return;
    }
    opened_ = true;
    closedBoxImage_->SetActive(false);
    openedBoxImage_->SetActive(true);
    if (confettiImage_ != nullptr) {
        confettiImage_->SetActive(true);
    }
    // Set before the count starts, so that even a count that ends at once reaches the handler.
    moneyBonusText_->SetCompleteHandler([] { Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged); });
    expBonusText_->SetRealValue(paid_.exp, true);
    moneyBonusText_->SetRealValue(paid_.money, true);
    popularityBonusText_->SetRealValue(paid_.popularity, true);
    // A won cup is logged as COMPETITION_CupCompetition_WIN, so renaming a kind renames its event.
    FBEventController::LogEvent(
        "COMPETITION_" + Model::ConfCompetitionTypeNames.NameOf(confCompetition_->Type()) + "_WIN");
}

void WinDialog::Describe(Host::Scene::TypeBuilder<WinDialog>& type)
{
    DescribeDialog(type.Name("WinDialog"))
        .Field("titleText", &WinDialog::titleText_)
        .Field("positionText", &WinDialog::positionText_)
        .Field("descriptionText", &WinDialog::descriptionText_)
        .Field("expBonusText", &WinDialog::expBonusText_)
        .Field("moneyBonusText", &WinDialog::moneyBonusText_)
        .Field("popularityBonusText", &WinDialog::popularityBonusText_)
        .Field("closedBoxImage", &WinDialog::closedBoxImage_)
        .Field("openedBoxImage", &WinDialog::openedBoxImage_)
        .Field("confettiImage", &WinDialog::confettiImage_)
        .Field("dailyBonus", &WinDialog::dailyBonus_)
        .Field("buttonClose", &WinDialog::buttonClose_);
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
