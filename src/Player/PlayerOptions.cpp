/*
 * Turns the command line into options, or into a message that says what is wrong with it, and
 * reads the file of expected steps. Parse touches no files: it only stores the paths, and
 * ReadSteps is a separate call that throws when its file cannot be opened. A default stays in
 * force for each option not given.
 */
#include "Player/PlayerOptions.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace Quorvane::Kestravon::Player {

namespace {

// Accepts a text only if the number fills it completely: "12x", "", " 5" and "+5" are refused, and
// so is a value too large for the type. An unsigned type also refuses a minus sign.
template <typename Number> bool ParseNumber(const std::string& text, Number& value)
{
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

} // namespace

const char* PlayerOptions::Usage()
{
    return "usage: kestravon-player [options]\n"
           "Plays the game from a new save without a window and writes a report.\n"
           "  --report DIR        the report folder (report.md, report.json, trace.txt, PNGs);\n"
           "                      default player-report\n"
           "  --data-dir DIR      the game's data folder, which must be empty or missing;\n"
           "                      default DIR/data of the report, emptied first\n"
           "  --seed N            the random seed (default 20240601)\n"
           "  --max-frames N      the most frames to play (default 200000)\n"
           "  --expect FILE       tutorial steps the path must show, one a line\n"
           "  --language KEY      en or ru (default en)\n"
           "  --known-stop GOAL   the goal where the game is known to stop this path today\n"
           "  --record FILE       write a recording of the run that kestravon --replay plays back\n"
           "  --economy-log FILE  write each change of cash, experience and rebirths with its game\n"
           "                      time and the choice behind it, for kestravon-sim --follow\n"
           "  --help              this text\n"
           "The exit code is 0 when the plan was finished (or stopped exactly at the known stop) with\n"
           "no error line in the game's log and every expected step shown, 1 otherwise, 2 for a bad\n"
           "command line.\n";
}

// Goes through the arguments in pairs of name and value and stops at the first mistake. An option
// given twice keeps its last value.
std::variant<PlayerOptions, std::string> PlayerOptions::Parse(const std::vector<std::string>& arguments)
{
    PlayerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes no value, so it has to be handled before the check for one. Parsing goes on, and a
        // mistake further along still yields a message.
        if (argument == "--help") {
            options.help = true;
            continue;
        }
        // The name has not been checked yet, so a last argument may be either a known option
        // without its value or an unknown one; the message covers both.
        if (i + 1 >= arguments.size()) {
            return "the option " + argument + " needs a value or is unknown";
        }
        // Moves past the value, which is taken as it stands even if it looks like an option.
        const std::string& value = arguments[++i];
        if (argument == "--report") {
            options.reportFolder = value;
        } else if (argument == "--data-dir") {
            options.dataFolder = value;
        } else if (argument == "--seed") {
            if (!ParseNumber(value, options.seed)) {
                return "--seed needs a whole number, not \"" + value + "\"";
            }
        } else if (argument == "--max-frames") {
            if (!ParseNumber(value, options.maxFrames) || options.maxFrames <= 0) {
                return "--max-frames needs a positive whole number, not \"" + value + "\"";
            }
        } else if (argument == "--expect") {
            options.expectedStepsFile = value;
        } else if (argument == "--record") {
            options.recordFile = value;
        } else if (argument == "--economy-log") {
            options.economyLogFile = value;
        } else if (argument == "--known-stop") {
            options.knownStop = value;
        } else if (argument == "--language") {
            if (value != "en" && value != "ru") {
                return "--language is en or ru, not \"" + value + "\"";
            }
            options.language = value;
        } else {
            return "unknown option " + argument;
        }
    }
    return options;
}

// Returns the steps in file order, duplicates included, without checking that such steps exist.
std::vector<std::string> PlayerOptions::ReadSteps(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read the expected steps " + file.string());
    }
    std::vector<std::string> steps;
    std::string line;
    while (std::getline(in, line)) {
        // Without a "#" find gives npos, and substr then keeps the whole line.
        line = line.substr(0, line.find('#'));
        // The "\r" is there for files with Windows line ends, which getline leaves on the line.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) {
            continue;
        }
        // Something other than blanks is known to exist here, so the search from the end cannot
        // fail. "  STEP_A  # note" gives "STEP_A".
        steps.push_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
    }
    return steps;
}

} // namespace Quorvane::Kestravon::Player
