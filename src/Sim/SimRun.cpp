/*
 * Plays a number of simulated players for each strategy, optionally spread over forked worker
 * processes, and turns their records into CSV files and a text table. RunSimulation has each
 * worker write its own part files, joins the parts of each kind under one header, and only then
 * summarises, because Summarise reads the joined milestones.csv and players.csv back from disk.
 * Forked workers share no memory with the parent, so files and exit codes carry everything they
 * return. The column order of the rows written here and by PlayerLog must therefore match the cell
 * numbers that Summarise picks.
 */
#include "Sim/SimRun.h"

#include "Host/Log.h"
#include "Sim/PlayerLog.h"
#include "Sim/SimHost.h"
#include "Sim/SimPlayer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Quorvane::Kestravon::Sim {

namespace fs = std::filesystem;

namespace {

// The milestones of the summary, in the order a player meets them.
const std::vector<std::string>& SummaryMilestones()
{
    // Matched by exact text against the milestone cells of milestones.csv. A milestone absent from
    // this list stays in that file but gets no summary line, and a listed one that nobody reached
    // is shown as never.
    static const std::vector<std::string> names {"first_app_sold", "first_game", "level_5", "level_10", "room2",
        "office", "first_order", "first_event_won", "level_20", "room3", "everything_bought", "rebirth_1", "rebirth_2",
        "rebirth_3"};
    return names;
}

// The open part files of one worker, shared by all the players it plays, so their rows simply
// follow one another without a header.
struct Parts {
    std::ofstream hours;
    std::ofstream milestones;
    std::ofstream deadSpots;
    std::ofstream players;
};

// Worker 2's hours go to hours-2.csv. RunWorker and Join both build the name here, which is how
// the joining side finds what the worker wrote.
fs::path PartFile(const fs::path& folder, const std::string& kind, int worker)
{
    return folder / (kind + "-" + std::to_string(worker) + ".csv");
}

void OpenPart(std::ofstream& out, const fs::path& file)
{
    out.open(file);
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void PlayOne(const Strategy& strategy, int player, std::uint64_t seed, int days, Parts& parts)
{
    // The log outlives the inner block because the player holds a reference to it, and its rows
    // are written only after the player and then the host are destroyed.
    PlayerLog log(strategy.name, player, seed);
    {
        SimHost host(seed, SimPlayer::StartTicks);
        SimPlayer simPlayer(strategy, log, host);
        for (int day = 0; day < days; ++day) {
            simPlayer.PlayDay();
        }
        // Closes the records while the player and host still exist, before anything reads the log.
        log.Finish();
    }
    log.WriteHours(parts.hours);
    log.WriteMilestones(parts.milestones);
    log.WriteDeadSpots(parts.deadSpots);
    // A log without hour records gives a default record, so the player still gets its row.
    const HourRecord last = log.Hours().empty() ? HourRecord {} : log.Hours().back();
    int longest = 0;
    for (const DeadSpot& spot : log.DeadSpots()) {
        longest = std::max(longest, spot.minutes);
    }
    // These nine cells must keep the order of the players.csv header in RunSimulation. Summarise
    // reads the level as cell 3 and the longest dead spot as cell 8.
    parts.players << strategy.name << ',' << player << ',' << seed << ',' << last.level << ',' << last.cash << ','
                  << last.bank << ',' << last.rebirths << ',' << log.DeadSpots().size() << ',' << longest << '\n';
}

// Plays every jobs-th player from the first, writing the worker's part files.
void RunWorker(const RunOptions& options, int worker, const fs::path& partsFolder)
{
    // The game logs every program saved: a buffered file keeps that from costing a write each.
    std::ofstream logFile(partsFolder / ("log-" + std::to_string(worker) + ".txt"));
    const int logSink = Host::Log::AddSink([&logFile](std::string_view line) { logFile << line << '\n'; });
    Parts parts;
    OpenPart(parts.hours, PartFile(partsFolder, "hours", worker));
    OpenPart(parts.milestones, PartFile(partsFolder, "milestones", worker));
    OpenPart(parts.deadSpots, PartFile(partsFolder, "dead_spots", worker));
    OpenPart(parts.players, PartFile(partsFolder, "players", worker));
    const int total = static_cast<int>(options.strategies.size()) * options.players;
    // Indexes run through all players of the first strategy, then the second, and so on. With 2
    // strategies, 10 players and 4 jobs, worker 1 takes 1, 5, 9, 13 and 17; index 13 is player 3
    // of the second strategy, with seed + 3. No two workers share an index, so they need no
    // locking.
    for (int index = worker; index < total; index += options.jobs) {
        const int player = index % options.players;
        PlayOne(options.strategies[static_cast<std::size_t>(index / options.players)], player,
            options.seed + static_cast<std::uint64_t>(player), options.days, parts);
    }
    // The sink refers to the local logFile, so it has to go before that stream is destroyed.
    Host::Log::RemoveSink(logSink);
}

void RunWorkers(const RunOptions& options, const fs::path& partsFolder)
{
    // Without a fork, an exception from the worker reaches the caller directly instead of becoming
    // an exit code.
    if (options.jobs <= 1) {
        RunWorker(options, 0, partsFolder);
        return;
    }
    std::vector<pid_t> children;
    for (int worker = 0; worker < options.jobs; ++worker) {
        const pid_t child = fork();
        if (child < 0) {
            throw std::runtime_error("cannot start a worker");
        }
        // The child must not leave this block: it would carry on the loop, fork workers of its own
        // and then join files alongside the parent.
        if (child == 0) {
            int status = 0;
            try {
                RunWorker(options, worker, partsFolder);
            } catch (const std::exception& error) {
                std::cerr << "worker " << worker << ": " << error.what() << '\n';
                status = 1;
            }
            std::cout.flush();
            // Ends the child without running the exit handlers and static destructors copied from
            // the parent. The part files are already closed here, since they are locals of
            // RunWorker.
            _exit(status);
        }
        children.push_back(child);
    }
    bool failed = false;
    // Waits for all children before reporting a failure, so the others finish their parts and none
    // is left unreaped.
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // A worker killed by a signal has no exit code, so it is counted as failed separately from
        // a nonzero one.
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (failed) {
        throw std::runtime_error("a worker failed; see its log in " + partsFolder.string());
    }
}

// Joins the workers' parts of one kind under a header.
void Join(
    const fs::path& partsFolder, const std::string& kind, int jobs, const std::string& header, const fs::path& file)
{
    std::ofstream out(file);
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
    out << header;
    // Reads only the parts numbered for this run, so higher-numbered leftovers of an earlier run
    // with more jobs stay out. Rows come grouped by worker, not in player order.
    for (int worker = 0; worker < std::max(jobs, 1); ++worker) {
        std::ifstream in(PartFile(partsFolder, kind, worker));
        // Streaming an empty part would mark the joined file failed and drop every later part.
        if (in.peek() != std::ifstream::traits_type::eof()) {
            out << in.rdbuf();
        }
    }
    // Flushing here brings out late write errors, such as a full disk, which the stream's
    // destructor would swallow.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Drops the header line and splits the rest at each comma. There is no quoting, so a cell cannot
// itself contain a comma. A file with only a header gives no rows.
std::vector<std::vector<std::string>> ReadRows(const fs::path& file)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream cellsOf(line);
        std::string cell;
        while (std::getline(cellsOf, cell, ',')) {
            cells.push_back(cell);
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Takes the nearest actual value, without interpolating. For 10 values, q 0.5 gives 4.5 + 0.5 =
// index 5, the upper of the middle two; 0.1 gives index 1 and 0.9 gives index 8. The values must
// not be empty, so callers check first. The vector is a copy because it gets sorted.
double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

std::string Hours(double hours)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << hours;
    return text.str();
}

std::string Summarise(const RunOptions& options)
{
    // Keyed by strategy name, then milestone, with one value per row. Strategies with equal names
    // would be pooled, so each needs its own.
    std::map<std::string, std::map<std::string, std::vector<double>>> reached;
    std::map<std::string, std::map<std::string, std::vector<double>>> played;
    for (const auto& row : ReadRows(options.out / "milestones.csv")) {
        reached[row.at(0)][row.at(3)].push_back(std::stod(row.at(4)));
        played[row.at(0)][row.at(3)].push_back(std::stod(row.at(5)));
    }
    std::map<std::string, std::vector<double>> longestDeadSpots;
    std::map<std::string, std::vector<double>> finalLevels;
    for (const auto& row : ReadRows(options.out / "players.csv")) {
        longestDeadSpots[row.at(0)].push_back(std::stod(row.at(8)));
        finalLevels[row.at(0)].push_back(std::stod(row.at(3)));
    }
    std::ofstream csv(options.out / "summary.csv");
    csv << "strategy,milestone,players,reached,median_hours,p10_hours,p90_hours,median_played_hours\n";
    std::ostringstream table;
    table << options.players << " players per strategy, " << options.days
          << " days; hours from the first start: median (10th-90th percentile), players who got there, median "
             "time played by then\n";
    for (const Strategy& strategy : options.strategies) {
        table << "\n" << strategy.name << "\n";
        for (const std::string& milestone : SummaryMilestones()) {
            // Indexing creates an empty list for a milestone nobody reached, which leads to the
            // branch below.
            const auto& hours = reached[strategy.name][milestone];
            csv << strategy.name << ',' << milestone << ',' << options.players << ',' << hours.size();
            table << "  " << std::left << std::setw(18) << milestone;
            if (hours.empty()) {
                // Four empty cells keep the row at the header's eight columns.
                csv << ",,,,\n";
                table << "never\n";
                continue;
            }
            const double playedMedian = Quantile(played[strategy.name][milestone], 0.5);
            csv << ',' << Quantile(hours, 0.5) << ',' << Quantile(hours, 0.1) << ',' << Quantile(hours, 0.9) << ','
                << playedMedian << '\n';
            // Quantiles cover only the players who got there, so the count beside them matters.
            // Played time is held in hours and shown in minutes: 1.5 becomes 90.0.
            table << std::setw(8) << Hours(Quantile(hours, 0.5)) << std::setw(15)
                  << ("(" + Hours(Quantile(hours, 0.1)) + "-" + Hours(Quantile(hours, 0.9)) + ")") << std::setw(7)
                  << (std::to_string(hours.size()) + "/" + std::to_string(options.players)) << " played "
                  << Hours(playedMedian * 60.0) << " min\n";
        }
        const auto& longest = longestDeadSpots[strategy.name];
        if (!longest.empty()) {
            table << "  final level       " << Hours(Quantile(finalLevels[strategy.name], 0.5))
                  << "\n  longest dead spot " << Hours(Quantile(longest, 0.5)) << " played minutes (median), "
                  << Hours(Quantile(longest, 1.0)) << " at most\n";
        }
    }
    std::ofstream(options.out / "summary.txt") << table.str();
    return table.str();
}

} // namespace

std::string RunSimulation(const RunOptions& options)
{
    if (options.strategies.empty() || options.players <= 0 || options.days <= 0) {
        throw std::invalid_argument("a run needs a strategy, players and days");
    }
    const fs::path partsFolder = options.out / "parts";
    fs::create_directories(partsFolder);
    RunWorkers(options, partsFolder);
    std::ostringstream header;
    PlayerLog::WriteHoursHeader(header);
    Join(partsFolder, "hours", options.jobs, header.str(), options.out / "hours.csv");
    // Empties the reused stream; otherwise the next file would start with the previous header as
    // well.
    header.str("");
    PlayerLog::WriteMilestonesHeader(header);
    Join(partsFolder, "milestones", options.jobs, header.str(), options.out / "milestones.csv");
    header.str("");
    PlayerLog::WriteDeadSpotsHeader(header);
    Join(partsFolder, "dead_spots", options.jobs, header.str(), options.out / "dead_spots.csv");
    Join(partsFolder, "players", options.jobs,
        "strategy,player,seed,final_level,final_cash,final_bank,rebirths,dead_spots,longest_dead_spot_minutes\n",
        options.out / "players.csv");
    return Summarise(options);
}

std::vector<Strategy> Sweep(const Strategy& strategy, std::string_view member, const std::vector<std::string>& values)
{
    std::vector<Strategy> variants;
    for (const std::string& value : values) {
        Strategy variant = strategy;
        variant.Set(member, value);
        // The distinct name keeps the variants apart in Summarise. Set has already thrown if the
        // member is unknown or the value unfit.
        variant.name = strategy.name + " " + std::string(member) + "=" + value;
        variants.push_back(std::move(variant));
    }
    return variants;
}

} // namespace Quorvane::Kestravon::Sim
