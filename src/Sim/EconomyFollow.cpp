/*
 * Replays a recorded log against the game's rules and stops at the first step where the two part.
 * ReadEconomyLog turns the stream into steps and throws on a malformed line; FollowEconomy runs
 * them in order on one SimHost of its own. The player's state is reached through static calls, so
 * that host has to be set up before the first of them. The result also gathers counts by kind,
 * which DescribeCounts puts into words.
 */
#include "Sim/EconomyFollow.h"

#include "App/Helpers/LevelsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "Library/Common/Context.h"
#include "Library/Constants.h"
#include "Library/Data/DataHelper.h"
#include "Sim/EconomyChoice.h"
#include "Sim/SimHost.h"
#include "Sim/SimPlayer.h"

#include <sstream>
#include <stdexcept>

namespace Quorvane::Kestravon::Sim {

using App::PlayerState::PlayerStateContainer;

namespace {

constexpr const char* VersionLine = "# kestravon economy log 2";

std::invalid_argument BadLine(int number, const std::string& what, const std::string& line)
{
    return std::invalid_argument("economy log line " + std::to_string(number) + " " + what + ": \"" + line + "\"");
}

// The whole field has to be a number: for "12x" stoll reads 12 but uses two of the three
// characters, so control falls through to the same error as for text without digits or a value out
// of range.
std::int64_t Milliseconds(const std::string& text, int number, const std::string& line)
{
    try {
        std::size_t used = 0;
        const std::int64_t value = std::stoll(text, &used);
        if (used == text.size()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    throw BadLine(number, "has no game time", line);
}

// Time, action and, in the second version, choice end at a tab and so may hold spaces; the numbers
// after them are split at white space.
EconomyStep ReadStep(const std::string& line, int number, bool second)
{
    std::istringstream fields(line);
    EconomyStep step;
    std::string milliseconds;
    std::string rest;
    if (!std::getline(fields, milliseconds, '\t') || !std::getline(fields, step.action, '\t')
        || (second && !std::getline(fields, step.choice, '\t'))
        || !(fields >> step.cashChange >> step.expChange >> step.level >> step.cash >> step.rebirths)) {
        throw BadLine(number, "is not a step", line);
    }
    if (second) {
        EconomyStep::Bars bars;
        if (!(fields >> bars.health >> bars.food >> bars.energy)) {
            throw BadLine(number, "is not a step", line);
        }
        step.bars = bars;
    }
    // A word left over makes the line an error, so that a longer layout is not read in part.
    if (fields >> rest) {
        throw BadLine(number, "is not a step", line);
    }
    step.milliseconds = Milliseconds(milliseconds, number, line);
    return step;
}

// The bars the player had before the action: what meals and rests may be refused on.
void SetBars(const EconomyStep::Bars& bars)
{
    // The container is changed by differences: with health at 400 and 250 in the log, -150 is
    // added.
    PlayerStateContainer::AddHealth(bars.health - PlayerStateContainer::GetHealth());
    PlayerStateContainer::AddFood(bars.food - PlayerStateContainer::GetFood());
    PlayerStateContainer::AddEnergy(bars.energy - PlayerStateContainer::GetEnergy());
}

std::string Where(std::size_t index, const EconomyStep& step)
{
    std::ostringstream where;
    where << "step " << index + 1 << " at " << static_cast<double>(step.milliseconds) / 1000.0 << " s (\""
          << step.action << "\"" << (step.choice.empty() ? "" : ", chose \"" + step.choice + "\"") << ")";
    return where.str();
}

} // namespace

std::vector<EconomyStep> ReadEconomyLog(std::istream& in)
{
    std::vector<EconomyStep> steps;
    std::string line;
    int number = 0;
    bool second = false;
    while (std::getline(in, line)) {
        ++number;
        // The version line counts only as the very first line; without it the lines are read in
        // the first layout. Empty lines are skipped but still numbered, so an error names the line
        // as it stands in the file.
        if (number == 1 && line == VersionLine) {
            second = true;
            continue;
        }
        if (line.empty()) {
            continue;
        }
        steps.push_back(ReadStep(line, number, second));
    }
    return steps;
}

EconomyFollowResult FollowEconomy(const std::vector<EconomyStep>& steps)
{
    EconomyFollowResult result;
    SimHost host(1, SimPlayer::StartTicks);
    std::int64_t at = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        // Log times count from the host's start. From 1500 to 4000 the clock moves on by 2500 ms,
        // turned into ticks; a step with the same or an earlier time leaves the clock where it is.
        if (step.milliseconds > at) {
            host.AdvanceClock((step.milliseconds - at) * (Library::Constants::TicksPerSecond / 1000));
            at = step.milliseconds;
        }
        const std::int64_t cashBefore = PlayerStateContainer::GetCashMoney();
        const std::int64_t expBefore = PlayerStateContainer::GetExp();
        // The first version names no choices, only rebirths by their action.
        const std::string choice = step.choice.empty() && step.action == "rebirth" ? "rebirth" : step.choice;
        const bool derived = EconomyChoice::Derivable(choice);
        ++(derived ? result.derived : result.given)[EconomyChoice::KindOf(choice)];
        if (derived) {
            if (step.bars) {
                SetBars(*step.bars);
            }
            if (const auto problem = EconomyChoice::Make(choice, host.Engine())) {
                result.difference = Where(i, step) + ": the rules cannot make the choice: " + *problem;
                return result;
            }
        } else if (i > 0) {
            // A given first step adds nothing: it is only compared with the state of the new save.
            PlayerStateContainer::AddExp(step.expChange);
            PlayerStateContainer::AddCashMoney(step.cashChange);
        }
        host.Frame();
        // A step that parts in the comparison below still counts as followed; one whose choice
        // could not be made has returned before this.
        result.stepsFollowed = i + 1;
        const int level = App::Helpers::LevelsContainer::GetCurrentLevel().Number();
        const auto cash = PlayerStateContainer::GetCashMoney();
        const auto rebirths = Library::Common::Context::Store().GetLong(PlayerStateContainer::rebirthKey);
        const auto cashChange = cash - cashBefore;
        const auto expChange = PlayerStateContainer::GetExp() - expBefore;
        // The log has no total for experience, so a wrong gain shows here or, later, as a wrong
        // level. Given amounts are left out because they were copied from the log.
        const bool amountsPart = derived && i > 0 && (cashChange != step.cashChange || expChange != step.expChange);
        if (amountsPart || level != step.level || cash != step.cash || rebirths != step.rebirths) {
            std::ostringstream difference;
            difference << Where(i, step) << ": the player has cash " << step.cashChange << ", experience "
                       << step.expChange << " -> level " << step.level << ", cash " << step.cash << ", rebirths "
                       << step.rebirths << "; the rules give cash " << cashChange << ", experience " << expChange
                       << " -> level " << level << ", cash " << cash << ", rebirths " << rebirths;
            result.difference = difference.str();
            return result;
        }
    }
    return result;
}

std::string DescribeCounts(const EconomyFollowResult& result)
{
    std::ostringstream text;
    for (const auto* counts : {&result.derived, &result.given}) {
        int total = 0;
        std::string kinds;
        for (const auto& [kind, count] : *counts) {
            total += count;
            kinds += (kinds.empty() ? "" : ", ") + kind + " " + std::to_string(count);
        }
        // An empty map gives a bare 0 without brackets; the kinds come in the map's sorted order.
        text << (counts == &result.derived ? "derived by the rules " : "; taken as given ") << total
             << (kinds.empty() ? "" : " (" + kinds + ")");
    }
    return text.str();
}

} // namespace Quorvane::Kestravon::Sim
