/*
 * Judges a finished run and writes it out twice, as Markdown for people and as JSON for programs.
 * Both texts are built from the same fields, which must be filled in beforehand, and neither
 * changes the report. Write creates the folder and puts the two files in it; the pictures are only
 * referred to by name, relative to that folder.
 */
#include "Player/Report.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace Quorvane::Kestravon::Player {

namespace {

// Shows seconds as days and time of day, dropping fractions: 93784 gives "1d 02:03:04".
std::string Clock(double seconds)
{
    const auto total = static_cast<long long>(seconds);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%lldd %02lld:%02lld:%02lld", total / 86400, total / 3600 % 24,
        total / 60 % 60, total % 60);
    return buffer;
}

} // namespace

bool Report::Failed() const
{
    // A known stop keeps the data true both ways: stopping elsewhere fails, and so does getting
    // past it, until the stop is taken off the list.
    const bool endedAsKnown = knownStop.empty() ? outcome == "finished" : outcome == "stuck" && stoppedAt == knownStop;
    // Ending as agreed is not enough: one error line in the log or one expected step not shown
    // also fails the run. Missing steps that were not expected are listed but do no harm.
    return !endedAsKnown || !faults.empty()
        || std::any_of(stepsMissing.begin(), stepsMissing.end(), [](const MissingStep& step) { return step.expected; });
}

// Builds the whole report as one string. The tables of milestones and steps keep their headings
// even when they have no rows.
std::string Report::Markdown() const
{
    std::string out = "# Play-through of a new save\n\n";
    out += "Outcome: **" + outcome + "** after " + std::to_string(frames) + " frames, " + Clock(gameSeconds)
        + " of calendar time, " + std::to_string(starts) + " starts of the game.\n\n";
    // For a finished plan stoppedAt holds a phrase instead of a goal, so it is left out here.
    if (outcome != "finished") {
        out += "Stopped at the goal \"" + stoppedAt + "\""
            + (knownStop.empty() ? std::string() : "; known stop today: \"" + knownStop + "\"") + ".\n\n";
    }
    out += "Last seen: scene " + last.scene + ", level " + std::to_string(last.level) + ", cash "
        + std::to_string(last.cash) + ", bank " + std::to_string(last.bank) + ".\n\n";
    if (!blockers.empty()) {
        out += "## Where the player stopped\n\n";
        for (const auto& blocker : blockers) {
            // A blocker may run over several lines and carry its own fenced block.
            out += "- " + blocker + "\n";
        }
        out += "\n";
    }
    out += "## Milestones\n\n| Milestone | Calendar time | Frames | Level | Cash | Scene | Picture |\n"
           "|---|---|---|---|---|---|---|\n";
    for (const auto& milestone : milestones) {
        // The picture is linked by its bare file name, so report.md shows it only from the folder
        // the pictures are in.
        out += "| " + milestone.name + " | " + Clock(milestone.gameSeconds) + " | " + std::to_string(milestone.frames)
            + " | " + std::to_string(milestone.level) + " | " + std::to_string(milestone.cash) + " | " + milestone.scene
            + " | ![" + milestone.name + "](" + milestone.screenshot + ") |\n";
    }
    out += "\n## Tutorial steps in the order shown\n\n| # | Step | Scene | Frame |\n|---|---|---|---|\n";
    int number = 1;
    for (const auto& step : stepsShown) {
        out += "| " + std::to_string(number++) + " | " + step.step + " | " + step.scene + " | "
            + std::to_string(step.frame) + " |\n";
    }
    out += "\n## Tutorial steps never shown\n\n| Step | Expected on this path | Reason |\n|---|---|---|\n";
    for (const auto& step : stepsMissing) {
        out += "| " + step.step + " | " + (step.expected ? "**yes**" : "no") + " | " + step.reason + " |\n";
    }
    out += "\n## Error lines in the game's log\n\n";
    if (faults.empty()) {
        out += "None.\n";
    }
    for (const auto& fault : faults) {
        out += "- `" + fault + "`\n";
    }
    return out;
}

// Holds the verdict of Failed as well, so a reader of the file need not repeat its rules.
std::string Report::Json() const
{
    nlohmann::json document;
    document["outcome"] = outcome;
    document["frames"] = frames;
    document["gameSeconds"] = gameSeconds;
    document["starts"] = starts;
    document["stoppedAt"] = stoppedAt;
    document["knownStop"] = knownStop;
    document["failed"] = Failed();
    document["last"] = {{"scene", last.scene}, {"level", last.level}, {"cash", last.cash}, {"bank", last.bank}};
    for (const auto& milestone : milestones) {
        // push_back turns the missing entry into an array at the first element. With no milestones
        // the key is therefore absent, and the same goes for the two lists of steps, whereas
        // faults and blockers are written even when empty.
        document["milestones"].push_back({{"name", milestone.name}, {"gameSeconds", milestone.gameSeconds},
            {"frames", milestone.frames}, {"level", milestone.level}, {"cash", milestone.cash},
            {"scene", milestone.scene}, {"screenshot", milestone.screenshot}});
    }
    for (const auto& step : stepsShown) {
        document["stepsShown"].push_back(
            {{"step", step.step}, {"scene", step.scene}, {"frame", step.frame}, {"text", step.text}});
    }
    for (const auto& step : stepsMissing) {
        document["stepsMissing"].push_back({{"step", step.step}, {"expected", step.expected}, {"reason", step.reason}});
    }
    document["faults"] = faults;
    document["blockers"] = blockers;
    return document.dump(2);
}

void Report::Write(const std::filesystem::path& folder) const
{
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next one is begun. A report from an earlier run is replaced.
    std::ofstream(folder / "report.md") << Markdown();
    std::ofstream(folder / "report.json") << Json() << "\n";
}

} // namespace Quorvane::Kestravon::Player
