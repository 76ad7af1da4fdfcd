/*
 * Fills the bank's statistics dialog once, when it is created. Each source of income gives a count
 * and a sum, written into a pair of text fields, and the total is asked for separately.
 * CheckLayout and Describe name the same thirteen fields, so a new row has to be added to both as
 * well as to the table in OnCreate.
 */
#include "App/Bank/BankInfoDialog.h"

#include "App/Bank/BankStatistics.h"
#include "Host/Controls/Text.h"

#include <string>

namespace Quorvane::Kestravon::App::Bank {

using Host::Controls::Text;

void BankInfoDialog::CheckLayout() const
{
    // Each text is paired with its layout field name, so that a failed check can name the field.
    // The names must match those in Describe letter for letter, including the capital first letter
    // of some.
    const std::pair<const Text*, const char*> parts[] = {
        {programmsCountText_, "programmsCountText"},
        {programmsValueText_, "programmsValueText"},
        {gamesCountText_, "gamesCountText"},
        {gamesValueText_, "gamesValueText"},
        {projectsCountText_, "projectsCountText"},
        {projectsValueText_, "projectsValueText"},
        {headquaterCountText_, "HeadquaterCountText"},
        {headquaterValueText_, "HeadquaterValueText"},
        {confCountText_, "ConfCountText"},
        {confValueText_, "ConfValueText"},
        {competitionCountText_, "CompetitionCountText"},
        {competitionValueText_, "CompetitionValueText"},
        {totalMoneyValueText_, "totalMoneyValueText"},
    };
    for (const auto& [part, field] : parts) {
        Require(part, field);
    }
}

void BankInfoDialog::OnCreate()
{
    Dialog::OnCreate();
    struct Row {
        Text* count;
        Text* value;
        BankStatistics::Source source;
    };
    // Each source is read once, while this table is built. A row must pair the count and value
    // texts of the same source, as nothing else ties them together.
    const Row rows[] = {
        {programmsCountText_, programmsValueText_, BankStatistics::GetProgramms()},
        {gamesCountText_, gamesValueText_, BankStatistics::GetGames()},
        {projectsCountText_, projectsValueText_, BankStatistics::GetProjects()},
        {headquaterCountText_, headquaterValueText_, BankStatistics::GetHeadquarters()},
        {confCountText_, confValueText_, BankStatistics::GetConferences()},
        {competitionCountText_, competitionValueText_, BankStatistics::GetCompetitions()},
    };
    for (const auto& row : rows) {
        row.count->SetText(std::to_string(row.source.count));
        // Money of 1200 becomes "$1200", with no grouping of digits.
        row.value->SetText("$" + std::to_string(row.source.money));
    }
    // GetTotalMoney reads all the sources again instead of adding up the rows above. The two agree
    // because nothing in between changes the player's data.
    totalMoneyValueText_->SetText(std::to_string(BankStatistics::GetTotalMoney()));
}

void BankInfoDialog::Describe(Host::Scene::TypeBuilder<BankInfoDialog>& type)
{
    DescribeDialog(type.Name("BankInfoDialog"))
        .Field("programmsCountText", &BankInfoDialog::programmsCountText_)
        .Field("programmsValueText", &BankInfoDialog::programmsValueText_)
        .Field("gamesCountText", &BankInfoDialog::gamesCountText_)
        .Field("gamesValueText", &BankInfoDialog::gamesValueText_)
        .Field("projectsCountText", &BankInfoDialog::projectsCountText_)
        .Field("projectsValueText", &BankInfoDialog::projectsValueText_)
        .Field("HeadquaterCountText", &BankInfoDialog::headquaterCountText_)
        .Field("HeadquaterValueText", &BankInfoDialog::headquaterValueText_)
        .Field("ConfCountText", &BankInfoDialog::confCountText_)
        .Field("ConfValueText", &BankInfoDialog::confValueText_)
        .Field("CompetitionCountText", &BankInfoDialog::competitionCountText_)
        .Field("CompetitionValueText", &BankInfoDialog::competitionValueText_)
        .Field("totalMoneyValueText", &BankInfoDialog::totalMoneyValueText_);
}

} // namespace Quorvane::Kestravon::App::Bank
