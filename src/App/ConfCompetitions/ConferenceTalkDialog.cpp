/*
 * Plays the game of filling gaps in falling letters. Each column is a list of rows, top first, in
 * columnRowsStrings_: TickColumn drops the last and puts a new one from NextLetter on top, and
 * OnTap replaces the lowest gap. Points and penalties both pass through DrawScore, which also ends
 * the game when the required score is reached; otherwise AfterColumns ends it when time is up.
 */
#include "App/ConfCompetitions/ConferenceTalkDialog.h"

#include "App/ConfCompetitions/ConferenceColumnText.h"
#include "App/ConfCompetitions/ConferenceTextList.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Text.h"
#include "Host/Random.h"
#include "Library/View/ProgressBar.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::ConfCompetitions {

namespace {

constexpr float GapChance = 0.96f;

} // namespace

void ConferenceTalkDialog::Describe(Host::Scene::TypeBuilder<ConferenceTalkDialog>& type)
{
    DescribeConference(DescribeDialog(type.Name("ConferenceTalkDialog")));
}

void ConferenceTalkDialog::CheckLayout() const
{
    ConferenceDialog::CheckLayout();
    // Optional in the base dialog, but DrawClock here uses the bar without a check.
    Require(TimerBarView(), "timerProgessBar");
}

void ConferenceTalkDialog::OnCreate()
{
    // The wrap is opaque green: only the green and alpha channels are set.
    redColorTagsLeft_ = ConferenceColumnText::ColorTagsLeft({0.0f, 1.0f, 0.0f, 1.0f}, 1.0f);
    redColorTagsRight_ = std::string(ConferenceColumnText::ColorTagsRight);
    ConferenceDialog::OnCreate();
}

void ConferenceTalkDialog::OnOpen()
{
    // One row more than the height, so 12 gives 13 rows; OnTap scans this many.
    rowsCount_ = height_ + 1;
    columnRowsStrings_.assign(ColumnTexts().size(), {});
    for (std::size_t column = 0; column < ColumnTexts().size(); ++column) {
        ShowColumn(column, "");
    }
    DrawColumnPeriods(0.4f, 0.55f);
    timer_ = 0.0f;
    DrawScore();
    DrawClock();
}

void ConferenceTalkDialog::OnStart()
{
    addedLettersCount_ = 0;
    active_ = true;
    ended_ = false;
    timer_ = 0.0f;
    DrawClock();
    score_ = 0;
    DrawScore();
    for (std::size_t column = 0; column < columnRowsStrings_.size(); ++column) {
        columnRowsStrings_[column].assign(static_cast<std::size_t>(std::max(rowsCount_, 1)), "");
        ShowColumnRows(column);
    }
}

float ConferenceTalkDialog::ColumnSpeed() const
{
    // A difficulty of 10 gives 1.2, so a period of 0.5 seconds runs out after about 0.42.
    return 1.0f + 0.02f * Event().Difficulty();
}

std::string ConferenceTalkDialog::NextLetter(Gaps gaps)
{
    ++addedLettersCount_;
    // Every draw counts, including letters that fill gaps. With a width of 8 the first gap can
    // come at draw 17, and then only on a value of 0.96 or more.
    if (gaps == Gaps::Allowed && addedLettersCount_ > 2 * width_ && Host::Random::Value() >= GapChance) {
        return Gap;
    }
    return std::string(
        1, Alphabet[static_cast<std::size_t>(Host::Random::Range(0, static_cast<int>(Alphabet.size())))]);
}

void ConferenceTalkDialog::TickColumn(std::size_t column)
{
    auto& rows = columnRowsStrings_[column];
    if (!rows.empty()) {
        // Checked before the row is removed, since a gap leaving the bottom costs the same as a
        // wrong tap.
        if (rows.back() == Gap) {
            Penalty();
        }
        rows.pop_back();
    }
    // One row out and one in keeps the column's length constant.
    rows.insert(rows.begin(), NextLetter(Gaps::Allowed));
    ShowColumnRows(column);
}

void ConferenceTalkDialog::AfterColumns(float deltaSeconds, bool /*anyTicked*/)
{
    timer_ = std::min(timer_ + deltaSeconds, ConfDuration);
    DrawClock();
    if (timer_ >= ConfDuration) {
        EndConference(IsDone(score_), ExhaustedHealth::Charged);
    }
}

void ConferenceTalkDialog::OnTap()
{
    // Rows are stored top first, so counting down from the last index finds the lowest gap; on
    // equal rows the column with the lower index wins.
    for (std::size_t row = static_cast<std::size_t>(std::max(rowsCount_, 0)); row-- > 0;) {
        for (std::size_t column = 0; column < columnRowsStrings_.size(); ++column) {
            auto& rows = columnRowsStrings_[column];
            if (row < rows.size() && rows[row] == Gap) {
                // Gaps are refused here, or a tap could score and leave the gap open. The wrapped
                // letter no longer equals Gap, so it cannot be filled twice.
                rows[row] = redColorTagsLeft_ + NextLetter(Gaps::Refused) + redColorTagsRight_;
                ShowColumnRows(column);
                ++score_;
                DrawScore();
                return;
            }
        }
    }
    Penalty();
}

// A tap with no gap to fill, or a gap that fell off unfilled.
void ConferenceTalkDialog::Penalty()
{
    // Stops at zero: a score of 3 becomes 0.
    score_ = std::max(score_ - 5, 0);
    ShowAlert("fx_errorcode2");
    DrawScore();
}

void ConferenceTalkDialog::ShowColumnRows(std::size_t column)
{
    ShowColumn(column, ConferenceColumnText::Join(columnRowsStrings_[column]));
}

void ConferenceTalkDialog::DrawClock()
{
    // The text counts down while the bar fills: after 15 seconds it shows 45 and the bar stands at
    // a quarter.
    ShowClockText(ConfDuration - timer_);
    TimerBarView()->SetProgress(std::max(0.0f, timer_ / ConfDuration));
}

void ConferenceTalkDialog::DrawScore()
{
    ShowScore(std::to_string(score_));
    // Reaching 50 ends the talk at once, with no wait for the next frame.
    if (score_ >= ReqScore && !ended_) {
        EndConference(true, ExhaustedHealth::Charged);
    }
    ProgressBarView().SetProgress(std::min(1.0f, static_cast<float>(score_) / static_cast<float>(ReqScore)));
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
