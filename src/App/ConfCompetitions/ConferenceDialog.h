#pragma once

#include "App/ConfCompetitions/Model/ConfCompetition.h"
#include "App/Forward.h"
#include "App/Scene/DialogResults.h"
#include "Host/Event.h"
#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// What the two conference games share: columns of falling letters, each dropping a row every
// period of its own and gliding down in between, a keyboard button as the only control, a clock,
// a score and the mistake alert. Waiting until the first tap (its start cue on the still screen
// says so), running, then ended; the end is reported once to ConferenceEnded as done or not. A conference has no close
// button: it runs until its own end.
class ConferenceDialog : public Library::Dialogs::Dialog {
public:
    using ResultHandler = Scene::ConferenceResultHandler;

    Host::Event<const Model::ConfCompetition&, bool> ConferenceEnded;

    const std::optional<Model::ConfCompetition>& ConfCompetition() const { return confCompetition_; }
    bool Active() const { return active_; }
    bool Ended() const { return ended_; }
    int Score() const { return score_; }
    float Timer() const { return timer_; }

    // Starts the game, plays it, or does nothing once it ended.
    void OnKeyboardClicked();

    void CheckLayout() const override;
    void OnCreate() override;
    void Update() override;

protected:
    template <typename T> static Host::Scene::TypeBuilder<T>& DescribeConference(Host::Scene::TypeBuilder<T>& type)
    {
        return type.Field("width", &ConferenceDialog::width_)
            .Field("height", &ConferenceDialog::height_)
            .Field("columnPath", &ConferenceDialog::columnPath_)
            .Field("texts", &ConferenceDialog::texts_)
            .Field("keyboardButton", &ConferenceDialog::keyboardButton_)
            .Field("timerProgessBar", &ConferenceDialog::timerProgessBar_)
            .Field("timerText", &ConferenceDialog::timerText_)
            .Field("progressBar", &ConferenceDialog::progressBar_)
            .Field("scoreText", &ConferenceDialog::scoreText_)
            .Field("alertObject", &ConferenceDialog::alertObject_)
            .Field("startCue", &ConferenceDialog::startCue_);
    }

    void StoreConfCompetition(const Model::ConfCompetition& confCompetition) { confCompetition_ = confCompetition; }
    const Model::ConfCompetition& Event() const;

    // When first shown, after the columns were made: the game's own set-up.
    virtual void OnOpen() = 0;
    // The first tap, which only starts the game.
    virtual void OnStart() = 0;
    // A tap while the game runs.
    virtual void OnTap() = 0;
    // A column's period ran out: it drops a row.
    virtual void TickColumn(std::size_t column) = 0;
    // What a frame does after the columns moved, while the game runs.
    virtual void AfterColumns(float deltaSeconds, bool anyTicked) = 0;
    // The columns' clocks run this many times faster than the game's.
    virtual float ColumnSpeed() const { return 1.0f; }
    virtual void BeforeHide() { }

    // Every column gets a row period drawn from [minSeconds, maxSeconds] and starts its cycle.
    void DrawColumnPeriods(float minSeconds, float maxSeconds);
    void ShowColumn(std::size_t column, const std::string& text);
    void ShowClockText(float shownSeconds);
    void ShowScore(const std::string& text);
    void ShowAlert(const std::string& sound);
    // Reports the result once, takes the energy of an action (and as much health when that
    // leaves none, if asked), broadcasts the player's change, calls BeforeHide and hides.
    enum class ExhaustedHealth { Kept, Charged };
    void EndConference(bool done, ExhaustedHealth health);
    Library::View::ProgressBar& ProgressBarView() const { return *progressBar_; }
    Library::View::ProgressBar* TimerBarView() const { return timerProgessBar_; }
    std::size_t ColumnCount() const { return columnUpdateDurations_.size(); }
    const std::vector<Host::Controls::Text*>& ColumnTexts() const;

    int width_ = 8;
    int height_ = 12;
    float columnPath_ = 40.0f;
    bool active_ = false;
    bool ended_ = false;
    int score_ = 0;
    float timer_ = 0.0f;

private:
    std::optional<Model::ConfCompetition> confCompetition_;
    ConferenceTextList* texts_ = nullptr;
    Host::Controls::Button* keyboardButton_ = nullptr;
    Library::View::ProgressBar* timerProgessBar_ = nullptr;
    Host::Controls::Text* timerText_ = nullptr;
    Library::View::ProgressBar* progressBar_ = nullptr;
    Host::Controls::Text* scoreText_ = nullptr;
    Host::Scene::Node* alertObject_ = nullptr;
    // Shown while the game waits for its first tap; optional.
    Host::Scene::Node* startCue_ = nullptr;
    std::vector<float> columnUpdateDurations_;
    std::vector<float> columnUpdateTimers_;
    bool resultRaised_ = false;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
