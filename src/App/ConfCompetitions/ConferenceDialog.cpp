/*
 * Runs the life cycle and frame loop shared by the falling-column games. OnCreate checks the scene
 * wiring, makes the columns and hands over to OnOpen; the first tap goes to OnStart, later ones to
 * OnTap. While the game is active, Update advances a timer per column, calls TickColumn when one
 * runs out, slides the texts and finishes with AfterColumns. EndConference reports the result and
 * hides the dialog.
 */
#include "App/ConfCompetitions/ConferenceDialog.h"

#include "App/AppConstants.h"
#include "App/ConfCompetitions/ConferenceTextList.h"
#include "App/ConfCompetitions/ErrorAlert.h"
#include "App/ConfCompetitions/EventTimerText.h"
#include "App/Helpers/ActionCost.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Random.h"
#include "Library/Messenger.h"
#include "Library/View/ProgressBar.h"

#include <cmath>
#include <stdexcept>

namespace Quorvane::Kestravon::App::ConfCompetitions {

void ConferenceDialog::CheckLayout() const
{
    Require(texts_, "texts");
    Require(keyboardButton_, "keyboardButton");
    Require(timerText_, "timerText");
    Require(progressBar_, "progressBar");
    Require(scoreText_, "scoreText");
    Require(alertObject_, "alertObject");
}

const Model::ConfCompetition& ConferenceDialog::Event() const
{
    if (!confCompetition_) {
        throw std::logic_error("[ConferenceDialog] shown without an event");
    }
    return *confCompetition_;
}

// Unlike other dialogs a conference wires no close button.
void ConferenceDialog::OnCreate()
{
    CheckLayout();
    // Called only for its throw, so a dialog opened before its event was stored fails here and not
    // in mid-game.
    Event();
    keyboardButton_->OnClick.Add([this] { OnKeyboardClicked(); }, LifeToken());
    alertObject_->SetActive(false);
    if (startCue_ != nullptr) {
        startCue_->SetActive(true);
    }
    // The columns must exist before OnOpen, which sizes its own rows by ColumnTexts().
    texts_->SetSize(width_);
    OnOpen();
}

void ConferenceDialog::OnKeyboardClicked()
{
    // Tested before active_, because an ended game is inactive too and the tap would start it
    // again.
    if (ended_) {
        return;
    }
    if (!active_) {
        if (startCue_ != nullptr) {
            startCue_->SetActive(false);
        }
        OnStart();
        return;
    }
    OnTap();
}

void ConferenceDialog::Update()
{
    if (!active_ || ended_) {
        return;
    }
    const float delta = GetEngine().Time().DeltaTime();
    bool anyTicked = false;
    // A tick can end the game, and the remaining columns then keep their timers as they are.
    for (std::size_t column = 0; column < ColumnCount() && active_; ++column) {
        float& columnTimer = columnUpdateTimers_[column];
        columnTimer += delta * ColumnSpeed();
        if (columnTimer > columnUpdateDurations_[column]) {
            // Keeps the overshoot: with a period of 0.5, a timer at 0.6 goes on from 0.1. A column
            // drops at most one row a frame, however long the frame was.
            columnTimer = std::fmod(columnTimer, columnUpdateDurations_[column]);
            TickColumn(column);
            anyTicked = true;
        }
    }
    for (std::size_t column = 0; column < ColumnCount(); ++column) {
        Host::Scene::Node& text = ColumnTexts()[column]->GetNode();
        // With a path of 40, a column halfway through its period hangs 20 below its start; after a
        // tick it springs back up as its rows move down one.
        const float glide = columnPath_ * columnUpdateTimers_[column] / columnUpdateDurations_[column];
        text.SetAnchoredPosition({text.AnchoredPosition().x, -glide});
    }
    if (active_ && !ended_) {
        AfterColumns(delta, anyTicked);
    }
}

void ConferenceDialog::DrawColumnPeriods(float minSeconds, float maxSeconds)
{
    // ColumnCount() is the size of this vector, so Update moves no column until the periods are
    // drawn. Both vectors need equal lengths, as Update indexes them together.
    columnUpdateDurations_.clear();
    columnUpdateTimers_.assign(ColumnTexts().size(), 0.0f);
    for (std::size_t column = 0; column < ColumnTexts().size(); ++column) {
        columnUpdateDurations_.push_back(Host::Random::Range(minSeconds, maxSeconds));
    }
}

const std::vector<Host::Controls::Text*>& ConferenceDialog::ColumnTexts() const
{
    return texts_->Texts();
}

void ConferenceDialog::ShowColumn(std::size_t column, const std::string& text)
{
    ColumnTexts().at(column)->SetText(text);
}

void ConferenceDialog::ShowClockText(float shownSeconds)
{
    timerText_->SetText(EventTimerText::Format(shownSeconds));
}

void ConferenceDialog::ShowScore(const std::string& text)
{
    scoreText_->SetText(text);
}

void ConferenceDialog::ShowAlert(const std::string& sound)
{
    ErrorAlert::Show(*alertObject_, sound);
}

void ConferenceDialog::EndConference(bool done, ExhaustedHealth health)
{
    active_ = false;
    ended_ = true;
    // Tested instead of ended_, which a game may set earlier to freeze itself before its delayed
    // ending. It is set before the event is raised, so a handler that ends the conference again
    // gets no second report or charge.
    if (resultRaised_) {
        return;
    }
    resultRaised_ = true;
    ConferenceEnded(Event(), done);
    if (health == ExhaustedHealth::Charged) {
        Helpers::ActionCost::TakeEnergyOrHealth();
    } else {
        Helpers::ActionCost::TakeEnergy();
    }
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    BeforeHide();
    Hide();
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
