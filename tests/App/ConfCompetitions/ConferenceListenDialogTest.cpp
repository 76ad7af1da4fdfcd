/*
 * Plays the listening game through its real dialog, frame by frame, for both the conference and
 * the headquarter defence. The fixture opens a dialog, listens for its end and keeps the outcome,
 * since the dialog itself does not last. The first tap only starts the columns; later taps catch a
 * code word on its column or count as mistakes. Tests steer by the active code words the dialog
 * reports, so they hold wherever words happen to fall.
 */
#include "App/ConfCompetitions/ConferenceListenDialog.h"

#include "App/AppConstants.h"
#include "EventGameFixture.h"
#include "Host/Controls/Button.h"
#include "Library/L10n/TextHelper.h"
#include "Support/LogCapture.h"
#include "Support/MessageRecorder.h"

#include <stdexcept>

namespace Quorvane::Kestravon::App::ConfCompetitions {
namespace {

using Model::ConfCompetitionType;
using PlayerState::PlayerStateContainer;

// Holds what the end of a game leaves behind: one result for each ended dialog, the final counts,
// and how often a dialog was hidden. A test that plays twice must clear the results in between.
class ConferenceListenDialogTest : public EventGameFixture {
protected:
    ConferenceListenDialog& Open(ConfCompetitionType type, float difficulty = 1.0f)
    {
        auto& dialog
            = dialogs->ShowListenConfDialog(Event(type, difficulty), nullptr, [this](Host::Scene::Node&) { ++hidden; });
        // The dialog is gone soon after its end: what the tests read then is taken here.
        dialog.ConferenceEnded.Add([this, shown = &dialog](const Model::ConfCompetition&, bool done) {
            results.push_back(done);
            final = {shown->Score(), shown->MissedWordsCount(), shown->MistakeClicksCount()};
        });
        host.AdvanceFrames(1);
        return dialog;
    }
    void Tap(ConferenceListenDialog& dialog) { dialog.OnKeyboardClicked(); }
    // Plays frame by frame, tapping once for every code word as soon as it is on its column,
    // until the end or the time given.
    int CatchEveryWord(ConferenceListenDialog& dialog, float seconds)
    {
        int caught = 0;
        // The results are checked before each round touches the dialog, because it may be gone
        // once a result is in. Time is counted as sixty frames a second.
        for (float played = 0.0f; played < seconds && results.empty(); played += 1.0f / 60.0f) {
            if (!dialog.ActiveCodeWords().empty()) {
                Tap(dialog);
                ++caught;
            }
            host.AdvanceFrames(1);
        }
        return caught;
    }

    struct Final {
        int score = 0;
        int missedWords = 0;
        int mistakes = 0;
    };
    std::vector<bool> results;
    Final final;
    int hidden = 0;
};

TEST_F(ConferenceListenDialogTest, NothingMovesUntilTheFirstTapAndTheDurationGrowsWithTheDifficulty)
{
    // Both pairs fit thirty seconds plus one for each point of difficulty: 30 + 30 = 60 and 30 + 1
    // = 31.
    for (const auto& [difficulty, duration] : {std::pair {30.0f, 60.0f}, std::pair {1.0f, 31.0f}}) {
        auto& dialog = Open(ConfCompetitionType::ListenConf, difficulty);
        EXPECT_FLOAT_EQ(dialog.Duration(), duration);
        // This is a copy, so it still holds the first picture after two seconds have passed.
        const auto waiting = dialog.TextStrings();
        host.Driver().AdvanceSeconds(2.0f);
        EXPECT_EQ(dialog.TextStrings(), waiting);
        EXPECT_EQ(Shown("ConferenceListenDialog/Panel/Clock"), "00.00");
        EXPECT_EQ(Shown("ConferenceListenDialog/Panel/CodeWord"), "QUORVANE");
        const std::string cue = "ConferenceListenDialog/Panel/Screen/StartCue";
        const std::string cuePath = "Canvas/" + cue;
        EXPECT_TRUE(host.Driver().IsVisible(cuePath)) << "the still screen says how to start";
        EXPECT_EQ(Shown(cue), Library::L10n::TextHelper::GetText("conference_listen_start_cue"));
        Tap(dialog);
        EXPECT_TRUE(dialog.Active());
        EXPECT_FALSE(host.Driver().IsVisible(cuePath));
        dialog.Hide();
        host.AdvanceFrames(1);
    }
}

TEST_F(ConferenceListenDialogTest, CatchingEveryCodeWordScoresTwoEach)
{
    Testing::LogCapture log;
    auto& dialog = Open(ConfCompetitionType::ListenConf);
    Tap(dialog);
    const int caught = CatchEveryWord(dialog, 40.0f);
    ASSERT_GT(caught, 0) << "the seed brings code words";
    // The starting tap is not in the count and scores nothing. Ten catches, for example, must give
    // exactly 20.
    EXPECT_EQ(final.score, 2 * caught);
    EXPECT_EQ(final.missedWords, 0);
    EXPECT_EQ(results, std::vector<bool> {true});
    EXPECT_EQ(hidden, 1);
    std::size_t catches = 0;
    for (const auto& line : log.Lines()) {
        catches += line == "[ConferenceDialog] OnKeyboardClicked : true" ? 1 : 0;
    }
    EXPECT_EQ(catches, static_cast<std::size_t>(caught));
}

TEST_F(ConferenceListenDialogTest, WithoutTapsMissedWordsDriveTheScoreBelowZero)
{
    Testing::MessageRecorder messages({std::string(AppConstants::MessagePlayerStateChanged)});
    auto& dialog = Open(ConfCompetitionType::ListenConf);
    Tap(dialog);
    // With no energy left, a charge at the end would have to come out of health, so unchanged
    // health shows that there is none.
    EmptyEnergy();
    const auto health = PlayerStateContainer::GetHealth();
    host.Driver().AdvanceSeconds(32.0f);
    EXPECT_EQ(results, std::vector<bool> {false});
    EXPECT_LE(final.score, 0);
    // Three missed words, for example, bring the score to -6 and the missed count to 6.
    EXPECT_EQ(final.score, -final.missedWords) << "each miss costs 2 and counts 2";
    EXPECT_EQ(PlayerStateContainer::GetHealth(), health) << "the listening game charges no health";
    EXPECT_EQ(messages.Count(AppConstants::MessagePlayerStateChanged), 1u);
}

TEST_F(ConferenceListenDialogTest, AWrongTapCostsOneAndShowsTheAlert)
{
    Testing::LogCapture log;
    auto& dialog = Open(ConfCompetitionType::ListenConf);
    Tap(dialog);
    // A word already on its column would turn the next tap into a catch, so the test stops here if
    // there is one.
    ASSERT_TRUE(dialog.ActiveCodeWords().empty());
    const auto childrenBefore = engine.Find("Canvas/ConferenceListenDialog/Panel")->ChildCount();
    Tap(dialog);
    EXPECT_EQ(dialog.Score(), -1);
    EXPECT_EQ(Shown("ConferenceListenDialog/Panel/Score"), "-1");
    EXPECT_EQ(dialog.MistakeClicksCount(), 1);
    EXPECT_EQ(SoundsPlayed("fx_errorcode1"), 1);
    EXPECT_EQ(log.Lines().back(), "[ConferenceDialog] OnKeyboardClicked : false");
    const auto& panel = *engine.Find("Canvas/ConferenceListenDialog/Panel");
    int alertsShown = 0;
    for (std::size_t child = 0; child < panel.ChildCount(); ++child) {
        alertsShown += panel.Child(child).Name() == "Alert" && panel.Child(child).ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(alertsShown, 1);
    host.Driver().AdvanceSeconds(1.0f);
    EXPECT_EQ(panel.ChildCount(), childrenBefore) << "the alert removes itself";
}

TEST_F(ConferenceListenDialogTest, DefenceSurvivesTwoWrongTapsButNotAThird)
{
    auto& kept = Open(ConfCompetitionType::HeadquarterDef);
    EXPECT_FALSE(column->Active()) << "the defence stops the falling columns";
    EXPECT_EQ(Shown("ConferenceListenDialog/Panel/CodeWord"), "HACKER");
    EXPECT_FALSE(host.Driver().IsVisible("Canvas/ConferenceListenDialog/Panel/ScoreTitle"));
    // The first of these three taps starts the game and the other two are mistakes. No frame
    // passes between them, so no word can come down to be caught.
    Tap(kept);
    Tap(kept);
    Tap(kept);
    EXPECT_EQ(Shown("ConferenceListenDialog/Panel/Score"), "") << "the defence shows no score";
    CatchEveryWord(kept, 40.0f);
    EXPECT_EQ(results, std::vector<bool> {true});
    EXPECT_TRUE(column->Active()) << "and runs them again at its end";

    // The old result must go, or the comparison below would see two results.
    results.clear();
    auto& lost = Open(ConfCompetitionType::HeadquarterDef);
    // One tap to start and three mistakes make four.
    for (int tap = 0; tap < 4; ++tap) {
        Tap(lost);
    }
    EXPECT_EQ(results, std::vector<bool> {false}) << "the third wrong tap ends the defence at once";
    EXPECT_EQ(final.mistakes, 3);
}

TEST_F(ConferenceListenDialogTest, DefenceLosesOnTheFirstMissedWordASecondLater)
{
    auto& dialog = Open(ConfCompetitionType::HeadquarterDef);
    Tap(dialog);
    while (dialog.Active()) {
        host.AdvanceFrames(1);
    }
    // One missed word adds 2 to the count. The game is already over here, but its result is
    // reported only about a second later, which is why the results are still empty.
    EXPECT_EQ(dialog.MissedWordsCount(), 2);
    EXPECT_TRUE(dialog.Ended());
    EXPECT_TRUE(results.empty());
    Tap(dialog);
    EXPECT_EQ(dialog.MistakeClicksCount(), 0) << "taps after the end do nothing";
    host.Driver().AdvanceSeconds(1.1f);
    EXPECT_EQ(results, std::vector<bool> {false});
}

TEST_F(ConferenceListenDialogTest, ACaughtWordFadesAndIsForgotten)
{
    auto& dialog = Open(ConfCompetitionType::ListenConf);
    Tap(dialog);
    while (dialog.ActiveCodeWords().empty()) {
        host.AdvanceFrames(1);
    }
    // The column is noted before the tap, since a caught word moves from the active words to the
    // processed ones.
    const auto wordColumn = static_cast<std::size_t>(dialog.ActiveCodeWords().front().Column);
    // The opacity of the caught word's mark-up, 0 to 255.
    const auto opacity = [&] {
        const std::string tag = "<color=#33FF66";
        const auto& text = dialog.TextStrings()[wordColumn];
        const auto at = text.find(tag);
        // The two hex digits after the colour are the opacity: FF reads as 255 and 7F as 127.
        // Without the mark-up the answer is -1, which no real opacity can equal.
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + tag.size(), 2), nullptr, 16);
    };
    Tap(dialog);
    ASSERT_EQ(dialog.ProcessedCodeWords().size(), 1u);
    EXPECT_EQ(opacity(), 255);
    host.Driver().AdvanceSeconds(1.0f);
    // A fade over two seconds loses about 2 of 255 in each frame, so the margin of 4 allows for
    // roughly two frames.
    EXPECT_NEAR(opacity(), 127, 4) << "half faded after 1 s";
    host.Driver().AdvanceSeconds(1.1f);
    EXPECT_TRUE(dialog.ProcessedCodeWords().empty());
}

TEST_F(ConferenceListenDialogTest, ACompetitionIsRefusedAndLeavesNoDialog)
{
    // The refusal must also undo what was begun: no dialog node stays in the scene and the falling
    // columns keep running.
    EXPECT_THROW(
        dialogs->ShowListenConfDialog(Event(ConfCompetitionType::TalkConf, 1.0f), nullptr, nullptr), std::out_of_range);
    host.AdvanceFrames(1);
    EXPECT_EQ(engine.Find("Canvas/ConferenceListenDialog"), nullptr);
    EXPECT_TRUE(column->Active());
}

} // namespace
} // namespace Quorvane::Kestravon::App::ConfCompetitions
