/*
 * Runs a tapping contest as a screen around a GameLogic object that holds the rules.
 * SetConfCompetition must come before the dialog is created: it stores the event and its look, and
 * OnCreate then picks the logic for the event's kind. Taps and frame time go into the logic, which
 * drives the screen back through the Show methods, TypeCode and EndGame. Every result ends in
 * OnGameEnded, which lets only the first one through.
 */
#include "App/ConfCompetitions/Competition.h"

#include "App/AppConstants.h"
#include "App/Bank/TaxUtils.h"
#include "App/ConfCompetitions/ConfCompetitionPcCoderScript.h"
#include "App/ConfCompetitions/ErrorAlert.h"
#include "App/ConfCompetitions/EventTimerText.h"
#include "App/ConfCompetitions/FallingColumn.h"
#include "App/ConfCompetitions/FastestClicksCount.h"
#include "App/ConfCompetitions/MaxClicksInTime.h"
#include "App/ConfCompetitions/TargetClicksInTime.h"
#include "App/Helpers/ActionCost.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Log.h"
#include "Library/Messenger.h"
#include "Library/View/LocalizedText.h"
#include "Library/View/ProgressBar.h"
#include "Library/View/TextsLine.h"
#include "Library/View/TextsList.h"

#include <stdexcept>

namespace Quorvane::Kestravon::App::ConfCompetitions {

using Model::ConfCompetitionType;

namespace {

// The look of each kind of contest.
struct ContestLook {
    ConfCompetitionType type;
    const char* titleKey;
    bool closable;
    bool clicksShown;
    Host::Color codeColor;
};

// Gives null for a kind without a row. A new tapping contest needs a row here and a case in
// MakeLogic.
const ContestLook* LookOf(ConfCompetitionType type)
{
    static const ContestLook looks[] = {
        {ConfCompetitionType::MedalCompetition, "competition_title", true, true, Host::Color::White()},
        {ConfCompetitionType::CupCompetition, "competition_title", true, true, Host::Color::White()},
        {ConfCompetitionType::HeadquarterAttack, "headquarter_attack_dialog_title", false, false,
            Host::Color {0.0f, 1.0f, 0.0f, 1.0f}},
    };
    for (const ContestLook& look : looks) {
        if (look.type == type) {
            return &look;
        }
    }
    return nullptr;
}

const ContestLook& RequireLook(ConfCompetitionType type)
{
    const ContestLook* look = LookOf(type);
    if (look == nullptr) {
        throw std::out_of_range(
            "[Competition] Not a tapping contest : " + Model::ConfCompetitionTypeNames.QuotedName(type));
    }
    return *look;
}

} // namespace

void Competition::Describe(Host::Scene::TypeBuilder<Competition>& type)
{
    DescribeDialog(type.Name("Competition"))
        .Field("coderScript", &Competition::coderScript_)
        .Field("keyboardButton", &Competition::keyboardButton_)
        .Field("progessBar", &Competition::progessBar_)
        .Field("timerProgessBar", &Competition::timerProgessBar_)
        .Field("timerText", &Competition::timerText_)
        .Field("clicksTitle", &Competition::clicksTitle_)
        .Field("clicksText", &Competition::clicksText_)
        .Field("alertObject", &Competition::alertObject_)
        .Field("closeObject", &Competition::closeObject_)
        .Field("attackInfo", &Competition::attackInfo_)
        .Field("titleText", &Competition::titleText_)
        .Field("resultTextsList", &Competition::resultTextsList_);
}

void Competition::CheckLayout() const
{
    // The close button and the attack info are left out of these checks because a layout may lack
    // them; code that uses them tests for null.
    Require(coderScript_, "coderScript");
    Require(keyboardButton_, "keyboardButton");
    Require(progessBar_, "progessBar");
    Require(timerProgessBar_, "timerProgessBar");
    Require(timerText_, "timerText");
    Require(clicksTitle_, "clicksTitle");
    Require(clicksText_, "clicksText");
    Require(alertObject_, "alertObject");
    Require(titleText_, "titleText");
    Require(resultTextsList_, "resultTextsList");
}

void Competition::SetConfCompetition(const Model::ConfCompetition& confCompetition)
{
    // This method uses the layout before OnCreate has checked it, so it checks for itself.
    CheckLayout();
    // Looked up before anything is assigned, so a kind that throws leaves the earlier event and
    // look in place.
    const ContestLook& look = RequireLook(confCompetition.Type());
    confCompetition_ = confCompetition;
    titleText_->SetText(look.titleKey);
    if (closeObject_ != nullptr) {
        closeObject_->SetActive(look.closable);
    }
    if (attackInfo_ != nullptr) {
        attackInfo_->SetActive(confCompetition.Type() == ConfCompetitionType::HeadquarterAttack);
    }
    clicksTitle_->GetNode().SetActive(look.clicksShown);
    clicksText_->GetNode().SetActive(look.clicksShown);
    if (auto* code = coderScript_->CodeTextView()) {
        code->color = look.codeColor;
    }
    // The cup has no time limit: its clock counts up with no bar.
    timerProgessBar_->GetNode().SetActive(confCompetition.Type() != ConfCompetitionType::CupCompetition);
}

void Competition::OnCreate()
{
    CheckLayout();
    Dialog::OnCreate();
    if (!confCompetition_) {
        throw std::logic_error("[Competition] OnCreate : shown without an event");
    }
    gameLogic_.reset(MakeLogic());
    // Added after the logic exists, because the handler uses it without a null test.
    keyboardButton_->OnClick.Add([this] { gameLogic_->TypeProgrammClicked(); }, LifeToken());
    progessBar_->SetProgress(1.0f);
    // Clears the rows before OnStart, so that whatever the logic shows at its start is not wiped.
    ShowRanking({});
    gameLogic_->OnStart();
    alertObject_->SetActive(false);
}

std::unique_ptr<GameLogic> Competition::MakeLogic()
{
    const float difficulty = confCompetition_->Difficulty();
    switch (confCompetition_->Type()) {
    case ConfCompetitionType::MedalCompetition:
        return std::make_unique<MaxClicksInTime>(*this, difficulty);
    case ConfCompetitionType::CupCompetition:
        return std::make_unique<FastestClicksCount>(*this, difficulty);
    case ConfCompetitionType::HeadquarterAttack:
        // The attack begins with the falling columns switched off; RestartFallingColumns turns
        // them on again.
        FallingColumn::SetAllActive(GetEngine(), false);
        return std::make_unique<TargetClicksInTime>(*this, difficulty);
    default:
        // Throws for a kind without a look. The three kinds that have one are handled above, so
        // the null return only satisfies the compiler.
        RequireLook(confCompetition_->Type());
        return nullptr;
    }
}

void Competition::Update()
{
    // There is no logic until OnCreate has made it.
    if (gameLogic_) {
        gameLogic_->Update(GetEngine().Time().DeltaTime());
    }
}

void Competition::ShowAlert()
{
    ErrorAlert::Show(*alertObject_, "fx_errorcode1");
}

void Competition::ShowTimer(float shownSeconds, std::optional<float> elapsedShare)
{
    timerText_->SetText(EventTimerText::Format(shownSeconds));
    // Without a share only the text changes and the bar stays as it was.
    if (elapsedShare) {
        timerProgessBar_->SetProgress(*elapsedShare);
    }
}

void Competition::ShowClicks(std::int64_t value)
{
    clicksText_->SetText(std::to_string(value));
}

void Competition::ShowGoalProgress(float progress)
{
    progessBar_->SetProgress(progress);
}

void Competition::ShowRanking(RankingRows rows)
{
    resultTextsList_->SetLocalizedCount(1);
    resultTextsList_->SetStrings(std::move(rows));
    // Has to follow SetStrings, since it places the rows that the list has just filled.
    StackRankingRows();
}

// The list fills its rows; they are stacked here, each one its own height under the one before.
void Competition::StackRankingRows()
{
    const auto& items = resultTextsList_->Items();
    if (items.empty()) {
        return;
    }
    Host::Scene::Node& first = items.front()->GetNode();
    // Position and height are taken once, from the first row ever shown, and reused for later
    // rankings, so that repeated updates cannot shift the list.
    if (!rankingOrigin_) {
        rankingOrigin_ = first.AnchoredPosition();
        rankingRowStep_ = first.Size().y;
    }
    // Subtracting moves down: with an origin at y = 100 and a height of 30, the rows sit at 100,
    // 70 and 40.
    for (std::size_t row = 0; row < items.size(); ++row) {
        items[row]->GetNode().SetAnchoredPosition(
            {rankingOrigin_->x, rankingOrigin_->y - rankingRowStep_ * static_cast<float>(row)});
    }
}

void Competition::TypeCode()
{
    coderScript_->PrintChars(TypedCharsPerClick);
}

void Competition::RestartFallingColumns()
{
    FallingColumn::SetAllActive(GetEngine(), true);
}

void Competition::EndGame(int place, float delaySeconds)
{
    // Without a delay the result is raised inside this call, so the dialog is already hiding when
    // the logic gets control back. With a delay the contest keeps updating during the wait, and
    // another EndGame may get its result in first.
    if (delaySeconds <= 0.0f) {
        OnGameEnded(place);
        return;
    }
    StartRoutine(Host::Scene::Routine::Steps({
        [delaySeconds] { return Host::Scene::Wait::GameSeconds(delaySeconds); },
        [this, place] {
            OnGameEnded(place);
            return Host::Scene::Wait::Done();
        },
    }));
}

void Competition::OnGameEnded(int place)
{
    if (resultRaised_) {
        return;
    }
    // Set before the event is raised, so a handler that leads back here finds the result already
    // given. It is not cleared again, which limits this dialog object to one result.
    resultRaised_ = true;
    Host::Log::Write("[Competition] OnGameEnded : " + std::to_string(place));
    // Handlers run before the action's energy is taken and the earning is recorded, so they see
    // the player's state from before those two steps.
    CompetitionEnded(*confCompetition_, place);
    Helpers::ActionCost::TakeEnergyOrHealth();
    // Recorded whatever the place, with the fraction cut off: money of 505 gives 50.
    Bank::TaxUtils::OnEarnMoney(static_cast<std::int64_t>(static_cast<float>(confCompetition_->Money()) * 0.1f));
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    Hide();
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
