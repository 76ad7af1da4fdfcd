/*
 * Plays the talk game through its dialog, where letters fall in columns and a tap fills a gap
 * among them. The fixture records the result, score and timer when the dialog reports its end, and
 * its helpers look for gaps in the rows on screen to decide when to tap. The first tap starts the
 * talk and neither scores nor costs anything. A talk ends when the required score is reached or
 * when its time runs out.
 */
#include "App/ConfCompetitions/ConferenceTalkDialog.h"

#include "App/AppConstants.h"
#include "EventGameFixture.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::ConfCompetitions {
namespace {

using Model::ConfCompetitionType;
using PlayerState::PlayerStateContainer;

// Keeps the outcome of a talk beyond the life of its dialog, along with helpers that find and fill
// gaps.
class ConferenceTalkDialogTest : public EventGameFixture {
protected:
    ConferenceTalkDialog& Open(float difficulty = 1.0f)
    {
        auto& dialog = dialogs->ShowTalkConfDialog(Event(ConfCompetitionType::TalkConf, difficulty), nullptr, nullptr);
        // The dialog is gone soon after its end: what the tests read then is taken here.
        dialog.ConferenceEnded.Add([this, shown = &dialog](const Model::ConfCompetition&, bool done) {
            results.push_back(done);
            finalScore = shown->Score();
            finalTimer = shown->Timer();
        });
        host.AdvanceFrames(1);
        return dialog;
    }
    static bool GapOnScreen(const ConferenceTalkDialog& dialog)
    {
        for (const auto& rows : dialog.ColumnRowsStrings()) {
            if (std::find(rows.begin(), rows.end(), ConferenceTalkDialog::Gap) != rows.end()) {
                return true;
            }
        }
        return false;
    }
    // Plays frame by frame, filling every gap as soon as it shows, until the score or the end.
    void FillGapsUntil(ConferenceTalkDialog& dialog, int score)
    {
        // The results come first in the condition, so the score of a dialog that has ended is not
        // read. Frames pass only while no gap is on screen, so several gaps are filled within one
        // frame.
        while (results.empty() && dialog.Score() < score) {
            if (GapOnScreen(dialog)) {
                dialog.OnKeyboardClicked();
            } else {
                host.AdvanceFrames(1);
            }
        }
    }

    std::vector<bool> results;
    int finalScore = 0;
    float finalTimer = 0.0f;
};

TEST_F(ConferenceTalkDialogTest, NoGapFallsBeforeTwiceTheColumnsLettersWereDrawn)
{
    auto& dialog = Open();
    EXPECT_EQ(Shown("ConferenceTalkDialog/Panel/Clock"), "01.00");
    EXPECT_TRUE(host.Driver().IsVisible("Canvas/ConferenceTalkDialog/Panel/Screen/StartCue"));
    dialog.OnKeyboardClicked();
    EXPECT_FALSE(host.Driver().IsVisible("Canvas/ConferenceTalkDialog/Panel/Screen/StartCue"))
        << "gone with the first tap";
    const int columns = static_cast<int>(dialog.ColumnRowsStrings().size());
    // With twenty columns, for example, no gap may show until more than forty letters have been
    // added.
    while (dialog.AddedLettersCount() <= 2 * columns) {
        ASSERT_FALSE(GapOnScreen(dialog)) << "after " << dialog.AddedLettersCount() << " letters";
        host.AdvanceFrames(1);
    }
}

TEST_F(ConferenceTalkDialogTest, ATapFillsTheLowestGapAndATapWithoutOneCostsFiveButNotBelowZero)
{
    auto& dialog = Open();
    dialog.OnKeyboardClicked();
    // The second tap is the first that can be a mistake, which is why just one error sound is
    // expected.
    dialog.OnKeyboardClicked();
    EXPECT_EQ(dialog.Score(), 0) << "no gap at the start: the penalty stops at 0";
    EXPECT_EQ(SoundsPlayed("fx_errorcode2"), 1);
    FillGapsUntil(dialog, 3);
    ASSERT_EQ(dialog.Score(), 3);
    const auto& filled = dialog.ColumnRowsStrings();
    const bool greenLetter = std::any_of(filled.begin(), filled.end(), [](const auto& rows) {
        return std::any_of(rows.begin(), rows.end(), [](const std::string& row) {
            return row.starts_with("<b><color=#00FF00FF>") && row.ends_with("</color></b>");
        });
    });
    EXPECT_TRUE(greenLetter);
    // As long as a gap is on screen a tap would fill it and score, so the test waits until the
    // last one has gone.
    while (GapOnScreen(dialog)) {
        host.AdvanceFrames(1);
    }
    dialog.OnKeyboardClicked();
    EXPECT_EQ(dialog.Score(), 0) << "3 - 5 stops at 0";
    EXPECT_EQ(Shown("ConferenceTalkDialog/Panel/Score"), "0");
}

TEST_F(ConferenceTalkDialogTest, FiftyPointsEndTheTalkAtOnceAsDone)
{
    auto& dialog = Open(100.0f);
    dialog.OnKeyboardClicked();
    // Reaching the required score closes the dialog inside the tap itself, and the timer below its
    // limit shows that time did not end the talk.
    FillGapsUntil(dialog, ConferenceTalkDialog::ReqScore);
    EXPECT_EQ(results, std::vector<bool> {true});
    EXPECT_EQ(finalScore, ConferenceTalkDialog::ReqScore);
    EXPECT_LT(finalTimer, ConferenceTalkDialog::ConfDuration);
    EXPECT_FALSE(DialogsOpen());
}

TEST(ConferenceTalkDoneTest, OnlyAScoreAboveTwentyIsDone)
{
    // The limit itself is not enough: 20 fails and 21 passes.
    for (const auto& [score, done] :
        {std::pair {0, false}, std::pair {20, false}, std::pair {21, true}, std::pair {50, true}}) {
        EXPECT_EQ(ConferenceTalkDialog::IsDone(score), done) << score;
    }
}

TEST_F(ConferenceTalkDialogTest, TheEndWithoutEnergyCostsHealth)
{
    auto& dialog = Open();
    dialog.OnKeyboardClicked();
    EmptyEnergy();
    // Health is read after the energy is emptied, so the difference is the charge for the talk
    // alone. With no further taps the score stays at 0 and the talk is not done.
    const auto health = PlayerStateContainer::GetHealth();
    host.Driver().AdvanceSeconds(ConferenceTalkDialog::ConfDuration + 0.5f);
    EXPECT_EQ(results, std::vector<bool> {false}) << "time ran out at score " << finalScore;
    EXPECT_EQ(PlayerStateContainer::GetHealth(), health - AppConstants::EnergyPerAction);
}

} // namespace
} // namespace Quorvane::Kestravon::App::ConfCompetitions
