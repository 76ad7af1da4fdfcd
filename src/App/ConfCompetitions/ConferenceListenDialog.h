#pragma once

#include "App/ConfCompetitions/CodeWordState.h"
#include "App/ConfCompetitions/ConferenceDialog.h"
#include "Host/Color.h"
#include "Library/Forward.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The listening conference: groups of random letters fall down the columns, and now and then
// the code word among them; the player taps once for each code word while it is on its column.
// A catch scores 2, a wrong tap costs 1, a code word that falls off uncaught costs 2; the
// conference lasts 30 seconds plus its difficulty and is done with a score above 0.
//
// The same dialog plays the headquarters defence with the code word "HACKER": there three
// wrong taps or one missed word lose at once, and a defence is done with at most two wrong taps
// and no word missed. The scene's falling columns stand still while it runs.
class ConferenceListenDialog : public Host::Scene::ComponentOf<ConferenceListenDialog, ConferenceDialog> {
public:
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ     ";
    static constexpr std::string_view CodeWordQuorvane = "QUORVANE";
    static constexpr std::string_view CodeWordHacker = "HACKER";
    static constexpr float ProcessedCodeWordDuration = 2.0f;
    static constexpr float BaseConfDuration = 30.0f;
    static constexpr float DefenceEndDelaySeconds = 1.0f;

    // Applies the look of the kind (listening conference or headquarters defence). Throws
    // std::out_of_range, changing nothing, for another kind.
    void SetConfCompetition(const Model::ConfCompetition& confCompetition);

    const std::string& CodeWord() const { return codeWord_; }
    const std::vector<std::string>& TextStrings() const { return textStrings_; }
    // Code words on the columns, oldest first, and those caught and fading out.
    const std::vector<CodeWordState>& ActiveCodeWords() const { return acticeCodeWords_; }
    const std::vector<CodeWordState>& ProcessedCodeWords() const { return processedCodeWords_; }
    float Duration() const { return duration_; }
    int MistakeClicksCount() const { return mistakeClicksCount_; }
    int MissedWordsCount() const { return missedWordsCount_; }

    void CheckLayout() const override;

    static void Describe(Host::Scene::TypeBuilder<ConferenceListenDialog>& type);

protected:
    void OnOpen() override;
    void OnStart() override;
    void OnTap() override;
    void TickColumn(std::size_t column) override;
    void AfterColumns(float deltaSeconds, bool anyTicked) override;
    void BeforeHide() override;

private:
    bool IsDefence() const;
    std::string NextWord() const;
    void AddTextsIfNeeded();
    void Highlight(const CodeWordState& word, Host::Color color, float opacity);
    void MissCodeWord(const CodeWordState& word);
    void DrawClock();
    void DrawScore();
    void End();

    Host::Scene::Node* scoreTitle_ = nullptr;
    Host::Controls::Text* codeWordText_ = nullptr;
    Library::View::LocalizedText* titleText_ = nullptr;
    std::string codeWord_;
    Host::Color columnColor_ = Host::Color::White();
    Host::Color caughtColor_ = Host::Color::White();
    std::vector<std::string> textStrings_;
    std::vector<CodeWordState> acticeCodeWords_;
    std::vector<CodeWordState> processedCodeWords_;
    float duration_ = BaseConfDuration;
    int mistakeClicksCount_ = 0;
    int missedWordsCount_ = 0;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
