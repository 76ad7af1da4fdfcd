// kestravon-sim: plays many simulated players through the game's rules and writes what happened
// to them as CSV files and a summary table (tools/sim draws the charts).
#include "Sim/EconomyFollow.h"
#include "Sim/SimRun.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace Quorvane::Kestravon;

// The text goes to standard output for --help and to standard error after an error message. The
// values in parentheses are the defaults. Of these, main sets only the one for --jobs; the others
// come from RunOptions, so a default changed there has to be changed here too.
constexpr const char* Usage = R"(usage: kestravon-sim --strategy FILE [--strategy FILE ...] [options]
       kestravon-sim --follow FILE
  --follow FILE      follows an economy log of kestravon-player on the rules: makes each choice
                     again through them and names the first step whose amounts, level or cash
                     differ (exit code 1), else exit code 0; tells how many steps' amounts the
                     rules worked out and how many it took as given, by kind
  --players N        simulated players per strategy (10)
  --days N           simulated days each (30)
  --jobs N           worker processes (all cores)
  --seed N           seed of the first player (1); player i plays with seed + i
  --out DIR          where the CSV files and the summary go (sim-out)
  --sweep M=V1,V2    every strategy once per value of its member M (e.g. tapsPerSecond=1,2,4)
)";

// Cuts the text at each comma and keeps empty pieces between two commas: "1,,2" gives "1", "" and
// "2". A comma at the very end adds no piece, and an empty text gives an empty list.
std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> values;
    std::stringstream in(text);
    std::string value;
    while (std::getline(in, value, ',')) {
        values.push_back(value);
    }
    return values;
}

// std::stoi stops at the first character it cannot use, so the count of characters used is
// compared with the length: "10" passes, "10x" does not. Negative numbers fail the same check, and
// numbers too large for an int make std::stoi throw. All of these end in the one message below,
// which names the option.
int Number(const std::string& option, const std::string& text)
{
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size() && value >= 0) {
            return value;
        }
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(option + " takes a whole number, not \"" + text + "\"");
}

// Returns the process exit code: 0 when the log and the rules agree to the end, 1 at the first
// difference. An unreadable file throws instead and leaves main with 2, so a script can tell a
// difference from a failed call.
int Follow(const std::string& file)
{
    std::ifstream in(file);
    if (!in) {
        throw std::invalid_argument("cannot read the economy log " + file);
    }
    const auto steps = Sim::ReadEconomyLog(in);
    const auto result = Sim::FollowEconomy(steps);
    if (result.difference) {
        std::cout << "kestravon-sim: the rules part from the player at " << *result.difference << "\n"
                  << "kestravon-sim: before it, " << Sim::DescribeCounts(result) << "\n";
        return 1;
    }
    std::cout << "kestravon-sim: the rules agree with the player on all " << steps.size() << " steps\n"
              << "kestravon-sim: " << Sim::DescribeCounts(result) << "\n";
    return 0;
}

} // namespace

// Options are read from left to right into one RunOptions, and every error is thrown to the single
// handler at the end. The sweep is kept as text until all options are read, so it also covers
// strategies named after it.
int main(int argc, char** argv)
{
    try {
        Sim::RunOptions options;
        // hardware_concurrency may return 0 when the number of cores is unknown; the run still
        // gets one worker then.
        options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        std::string sweep;
        for (int i = 1; i < argc; ++i) {
            const std::string option = argv[i];
            // Tested before the check for a value, because help is the option that takes none.
            if (option == "--help" || option == "-h") {
                std::cout << Usage;
                return 0;
            }
            if (i + 1 >= argc) {
                throw std::invalid_argument(option + " needs a value");
            }
            // Moves the loop on past the value, so the value is never read as an option itself.
            const std::string value = argv[++i];
            if (option == "--follow") {
                // Ends the program's work here: later options are not read and no simulation runs.
                return Follow(value);
            }
            if (option == "--strategy") {
                options.strategies.push_back(Sim::LoadStrategy(value));
            } else if (option == "--players") {
                options.players = Number(option, value);
            } else if (option == "--days") {
                options.days = Number(option, value);
            } else if (option == "--jobs") {
                options.jobs = std::max(1, Number(option, value));
            } else if (option == "--seed") {
                // Number has already refused negative input, so the cast cannot wrap round to a
                // huge seed.
                options.seed = static_cast<std::uint64_t>(Number(option, value));
            } else if (option == "--out") {
                options.out = value;
            } else if (option == "--sweep") {
                sweep = value;
            } else {
                throw std::invalid_argument("unknown option " + option);
            }
        }
        if (options.strategies.empty()) {
            throw std::invalid_argument("no strategy given");
        }
        if (!sweep.empty()) {
            // Only the first equals sign divides: "tapsPerSecond=1,2,4" gives the member
            // "tapsPerSecond" and the list "1,2,4".
            const auto equals = sweep.find('=');
            if (equals == std::string::npos) {
                throw std::invalid_argument("--sweep takes MEMBER=V1,V2,...");
            }
            // Collected in a list of its own because the loop is still walking options.strategies;
            // the swap comes after it.
            std::vector<Sim::Strategy> variants;
            for (const auto& strategy : options.strategies) {
                for (auto& variant :
                    Sim::Sweep(strategy, sweep.substr(0, equals), SplitList(sweep.substr(equals + 1)))) {
                    variants.push_back(std::move(variant));
                }
            }
            options.strategies = std::move(variants);
        }
        std::cout << Sim::RunSimulation(options);
        std::cout << "files in " << options.out.string() << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kestravon-sim: " << error.what() << "\n" << Usage;
        return 2;
    }
}
