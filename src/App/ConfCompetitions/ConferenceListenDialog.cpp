/*
 * Plays the game of spotting a code word among falling letters, in a conference and a defence
 * variant chosen by LookOf. SetConfCompetition must come before the dialog opens, since it stores
 * the event and the code word that the rest reads. Each column is one string in textStrings_,
 * topped up by AddTextsIfNeeded and shortened by TickColumn. A code word is tracked in
 * acticeCodeWords_ until OnTap moves it to processedCodeWords_ to fade, or until it falls off and
 * MissCodeWord charges for it. End decides whether the game was done.
 */
#include "App/ConfCompetitions/ConferenceListenDialog.h"

#include "App/ConfCompetitions/ConferenceColumnText.h"
#include "App/ConfCompetitions/ConferenceTextList.h"
#include "App/ConfCompetitions/FallingColumn.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Log.h"
#include "Host/Random.h"
#include "Library/View/LocalizedText.h"
#include "Library/View/ProgressBar.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Kestravon::App::ConfCompetitions {

using Model::ConfCompetitionType;

namespace {

constexpr Host::Color White = Host::Color::White();
constexpr Host::Color Green {0.2f, 1.0f, 0.4f, 1.0f};
constexpr Host::Color Red {1.0f, 0.2f, 0.2f, 1.0f};
// The threshold below which NextWord makes random letters; only a draw of 0.95 or more gives the
// code word.
constexpr float CodeWordChance = 0.95f;

struct ListenLook {
    ConfCompetitionType type;
    std::string_view codeWord;
    const char* titleKey;
    Host::Color columnColor;
    Host::Color caughtColor;
};

// Finds the word, title and colours of a kind of game. A kind without a row in the table throws,
// so a new listening game needs its row here.
const ListenLook& LookOf(ConfCompetitionType type)
{
    static const ListenLook looks[] = {
        {ConfCompetitionType::ListenConf, ConferenceListenDialog::CodeWordQuorvane, "conference_listen_title", White,
            Green},
        {ConfCompetitionType::HeadquarterDef, ConferenceListenDialog::CodeWordHacker, "headquarter_def_dialog_title",
            Green, White},
    };
    for (const ListenLook& look : looks) {
        if (look.type == type) {
            return look;
        }
    }
    throw std::out_of_range(
        "[ConferenceDialog] Not a listening game : " + Model::ConfCompetitionTypeNames.QuotedName(type));
}

} // namespace

void ConferenceListenDialog::Describe(Host::Scene::TypeBuilder<ConferenceListenDialog>& type)
{
    DescribeConference(DescribeDialog(type.Name("ConferenceListenDialog")))
        .Field("scoreTitle", &ConferenceListenDialog::scoreTitle_)
        .Field("codeWordText", &ConferenceListenDialog::codeWordText_)
        .Field("titleText", &ConferenceListenDialog::titleText_);
}

void ConferenceListenDialog::CheckLayout() const
{
    ConferenceDialog::CheckLayout();
    Require(scoreTitle_, "scoreTitle");
    Require(codeWordText_, "codeWordText");
    Require(titleText_, "titleText");
}

bool ConferenceListenDialog::IsDefence() const
{
    return Event().Type() == ConfCompetitionType::HeadquarterDef;
}

void ConferenceListenDialog::SetConfCompetition(const Model::ConfCompetition& confCompetition)
{
    CheckLayout();
    // Looked up before anything is stored, so an unknown kind throws with the dialog unchanged.
    const ListenLook& look = LookOf(confCompetition.Type());
    // Must precede the IsDefence calls below, which read the stored event.
    StoreConfCompetition(confCompetition);
    codeWord_ = std::string(look.codeWord);
    titleText_->SetText(look.titleKey);
    columnColor_ = look.columnColor;
    caughtColor_ = look.caughtColor;
    scoreTitle_->SetActive(!IsDefence());
    codeWordText_->SetText(codeWord_);
    if (IsDefence()) {
        FallingColumn::SetAllActive(GetEngine(), false);
    }
}

void ConferenceListenDialog::OnOpen()
{
    // The difficulty adds whole seconds: 10 gives a game of 40 seconds.
    duration_ = Event().Difficulty() + BaseConfDuration;
    // Columns start as height_ rows of blanks, so the first words enter from above instead of
    // standing on the screen at once.
    textStrings_.assign(ColumnTexts().size(),
        ConferenceColumnText::Join(std::vector<std::string>(static_cast<std::size_t>(std::max(height_, 1)), " ")));
    for (std::size_t column = 0; column < textStrings_.size(); ++column) {
        ShowColumn(column, textStrings_[column]);
        ColumnTexts()[column]->color = columnColor_;
    }
    DrawColumnPeriods(0.5f, 0.65f);
    acticeCodeWords_.clear();
    processedCodeWords_.clear();
    timer_ = 0.0f;
    DrawClock();
    score_ = 0;
    DrawScore();
}

void ConferenceListenDialog::OnStart()
{
    timer_ = 0.0f;
    active_ = true;
    ended_ = false;
    DrawClock();
    score_ = 0;
    DrawScore();
    AddTextsIfNeeded();
}

std::string ConferenceListenDialog::NextWord() const
{
    if (Host::Random::Value() >= CodeWordChance) {
        return codeWord_;
    }
    const int length = Host::Random::Range(5, 9);
    std::string word;
    for (int letter = 0; letter < length; ++letter) {
        word += Alphabet[static_cast<std::size_t>(Host::Random::Range(0, static_cast<int>(Alphabet.size())))];
    }
    return word;
}

void ConferenceListenDialog::AddTextsIfNeeded()
{
    for (std::size_t column = 0; column < textStrings_.size(); ++column) {
        std::string& text = textStrings_[column];
        bool added = false;
        // RowCount counts line breaks, one fewer than the rows. At a height of 12 a column is
        // filled to at least 13 rows; once a tick leaves 12 rows, with 11 breaks, another word
        // goes on top.
        while (ConferenceColumnText::RowCount(text) < height_) {
            const std::string word = NextWord();
            // Compares the text, so random letters that happen to spell the code word are tracked
            // as one too.
            if (word == codeWord_) {
                Host::Log::Write("[ConferenceDialog] AddTextsIfNeeded : CodeWordState : " + std::to_string(column)
                    + "; " + std::to_string(text.size()));
                // Row is the distance of the word's bottom letter from the bottom of the column,
                // which is 0. Over 12 existing rows, with 11 breaks, the new word starts at row
                // 12. It must be read before the word is joined on below.
                acticeCodeWords_.push_back({static_cast<int>(column), ConferenceColumnText::RowCount(text) + 1, 0.0f});
            }
            std::vector<std::string> letters;
            for (char letter : word) {
                letters.emplace_back(1, letter);
            }
            // The word goes above the old text, one letter a row, and reads downwards. Rows
            // counted from the bottom stay right for the words already tracked.
            text = ConferenceColumnText::Join(letters) + (text.empty() ? "" : "\n" + text);
            added = true;
        }
        if (added) {
            ShowColumn(column, text);
        }
    }
}

// Drops the bottom row and moves the column's tracked words down with it. An uncaught word is
// missed as soon as its bottom letter goes, when its row passes from 0 to -1, even though its
// other letters are still in the column.
void ConferenceListenDialog::TickColumn(std::size_t column)
{
    textStrings_[column] = ConferenceColumnText::WithoutBottomRow(textStrings_[column]);
    const int columnIndex = static_cast<int>(column);
    std::vector<CodeWordState> missed;
    for (auto word = acticeCodeWords_.begin(); word != acticeCodeWords_.end();) {
        // The column test comes first, so the decrement touches only words of this column.
        if (word->Column == columnIndex && --word->Row < 0) {
            missed.push_back(*word);
            word = acticeCodeWords_.erase(word);
        } else {
            ++word;
        }
    }
    const int length = static_cast<int>(codeWord_.size());
    for (CodeWordState& word : processedCodeWords_) {
        word.Row -= word.Column == columnIndex ? 1 : 0;
    }
    // Caught words stay listed while they fall off, so that their remaining letters go on fading.
    // Below -length no letter is left: a word of 6 at row -6 already has its top letter at -1.
    std::erase_if(processedCodeWords_, [&](const CodeWordState& word) { return word.Row < -length; });
    ShowColumn(column, textStrings_[column]);
    // Handled after the column was shortened and the rows counted down, so the red highlight meets
    // the letters that are left.
    for (const CodeWordState& word : missed) {
        MissCodeWord(word);
    }
}

void ConferenceListenDialog::AfterColumns(float deltaSeconds, bool anyTicked)
{
    for (CodeWordState& word : processedCodeWords_) {
        word.Timer += deltaSeconds;
        // Opacity falls from 1 to 0.5 after one second and to 0 after two, which is
        // ProcessedCodeWordDuration.
        Highlight(word, caughtColor_, std::max(1.0f - 0.5f * word.Timer, 0.0f));
    }
    // Removed only after the highlight above, so the last pass leaves the letters fully
    // transparent in the column text.
    std::erase_if(
        processedCodeWords_, [](const CodeWordState& word) { return word.Timer >= ProcessedCodeWordDuration; });
    if (anyTicked) {
        AddTextsIfNeeded();
    }
    timer_ = std::min(timer_ + deltaSeconds, duration_);
    DrawClock();
    // The clamp above makes the timer land exactly on duration_, so the clock never shows more
    // than the full time.
    if (timer_ >= duration_) {
        End();
    }
}

// Catches the oldest waiting word, whichever column it is in; a tap is a mistake only when no word
// is waiting at all. In the defence the third mistake ends the game.
void ConferenceListenDialog::OnTap()
{
    if (acticeCodeWords_.empty()) {
        Host::Log::Write("[ConferenceDialog] OnKeyboardClicked : false");
        score_ -= 1;
        ShowAlert("fx_errorcode1");
        ++mistakeClicksCount_;
        if (IsDefence() && mistakeClicksCount_ > 2) {
            End();
        }
    } else {
        Host::Log::Write("[ConferenceDialog] OnKeyboardClicked : true");
        CodeWordState caught = acticeCodeWords_.front();
        acticeCodeWords_.erase(acticeCodeWords_.begin());
        Highlight(caught, caughtColor_, 1.0f);
        processedCodeWords_.push_back(caught);
        score_ += 2;
    }
    DrawScore();
}

// Charges for a lost word and turns its remaining letters red. The conference goes on, while the
// defence freezes at once and ends after a short delay that leaves the red word in view.
void ConferenceListenDialog::MissCodeWord(const CodeWordState& word)
{
    score_ -= 2;
    Highlight(word, Red, 1.0f);
    DrawScore();
    missedWordsCount_ += 2;
    // The ended_ test keeps a further miss from starting a second delayed ending.
    if (!IsDefence() || ended_) {
        return;
    }
    // Clearing active_ stops Update; setting ended_ as well makes taps do nothing, where an
    // inactive game would otherwise take one as its start. EndConference still reports later, as
    // it goes by resultRaised_.
    active_ = false;
    ended_ = true;
    ShowAlert("fx_errorcode1");
    StartRoutine(Host::Scene::Routine::Steps({
        [] { return Host::Scene::Wait::GameSeconds(DefenceEndDelaySeconds); },
        [this] {
            End();
            return Host::Scene::Wait::Done();
        },
    }));
}

void ConferenceListenDialog::Highlight(const CodeWordState& word, Host::Color color, float opacity)
{
    auto& text = textStrings_.at(static_cast<std::size_t>(word.Column));
    // Rows that already fell off are skipped, so a word partly out of the column can be passed as
    // it is.
    text = ConferenceColumnText::Highlight(text, word.Row, static_cast<int>(codeWord_.size()), color, opacity);
    ShowColumn(static_cast<std::size_t>(word.Column), text);
}

void ConferenceListenDialog::DrawClock()
{
    ShowClockText(timer_);
    ProgressBarView().SetProgress(std::max(0.0f, timer_ / duration_));
}

void ConferenceListenDialog::DrawScore()
{
    // The defence still keeps score_, but its result does not depend on it.
    ShowScore(IsDefence() ? std::string() : std::to_string(score_));
}

void ConferenceListenDialog::End()
{
    // The defence allows two wrong taps and no missed word; the conference needs at least 1 point.
    const bool done = IsDefence() ? mistakeClicksCount_ <= 2 && missedWordsCount_ == 0 : score_ > 0;
    EndConference(done, ExhaustedHealth::Kept);
}

void ConferenceListenDialog::BeforeHide()
{
    // Done for both kinds, though only the defence switches the columns off.
    FallingColumn::SetAllActive(GetEngine(), true);
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
