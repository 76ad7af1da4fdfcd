#pragma once

#include "App/ConfCompetitions/ConferenceDialog.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The talking conference: letters fall down the columns and, once the first rows are down, gaps
// appear among them; each tap fills the lowest gap with a green letter and scores 1. A tap with
// no gap on screen, or a gap that falls off unfilled, costs 5 (never below 0). The talk lasts
// 60 seconds, ends at once at 50 points, and is done above 20. Columns fall faster with the
// difficulty.
class ConferenceTalkDialog : public Host::Scene::ComponentOf<ConferenceTalkDialog, ConferenceDialog> {
public:
    static constexpr int ReqScore = 50;
    static constexpr int DoneScore = 20;
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr float ConfDuration = 60.0f;
    static constexpr const char* Gap = " ";

    void SetConfCompetition(const Model::ConfCompetition& confCompetition) { StoreConfCompetition(confCompetition); }
    // A talk that ends with this score was done.
    static bool IsDone(int score) { return score > DoneScore; }
    // Per column its rows, top first.
    const std::vector<std::vector<std::string>>& ColumnRowsStrings() const { return columnRowsStrings_; }
    int AddedLettersCount() const { return addedLettersCount_; }

    void CheckLayout() const override;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<ConferenceTalkDialog>& type);

protected:
    void OnOpen() override;
    void OnStart() override;
    void OnTap() override;
    void TickColumn(std::size_t column) override;
    void AfterColumns(float deltaSeconds, bool anyTicked) override;
    float ColumnSpeed() const override;

private:
    // A letter A to Z, or with gaps allowed, once twice the columns' letters were drawn, a gap
    // now and then.
    enum class Gaps { Allowed, Refused };
    std::string NextLetter(Gaps gaps);
    void ShowColumnRows(std::size_t column);
    void Penalty();
    void DrawClock();
    void DrawScore();

    std::string redColorTagsLeft_;
    std::string redColorTagsRight_;
    int rowsCount_ = 0;
    int addedLettersCount_ = 0;
    std::vector<std::vector<std::string>> columnRowsStrings_;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
