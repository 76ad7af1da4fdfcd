#include "Main/ProgramOptions.h"

#include <charconv>
#include <string_view>

#include "App/Scene/SceneTable.h"

namespace Quorvane::Kestravon::Main {
namespace {

template <typename Number> bool ReadNumber(const std::string& text, Number& number)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}

// Keeps the clock's ticks of 100 ns far from overflowing.
constexpr std::int64_t MaxClockOffsetSeconds = 100LL * 366 * 24 * 3600;

} // namespace

std::variant<ProgramOptions, std::string> ProgramOptions::Parse(
    const std::vector<std::string>& arguments, const Host::Services::DataFolder::Environment& environment)
{
    ProgramOptions options;
    bool dataDirGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool takesValue = argument == "--data-dir" || argument == "--seed" || argument == "--frames"
            || argument == "--screenshot" || argument == "--scene" || argument == "--clock-offset";
        if (takesValue && i + 1 == arguments.size()) {
            return argument + " needs a value";
        }
        if (argument == "--data-dir") {
            options.dataDir = arguments[++i];
            dataDirGiven = !options.dataDir.empty();
            if (!dataDirGiven) {
                return "--data-dir needs a folder";
            }
        } else if (argument == "--seed") {
            std::uint64_t seed = 0;
            if (!ReadNumber(arguments[++i], seed)) {
                return "--seed needs a whole number from 0 to 18446744073709551615, not \"" + arguments[i] + "\"";
            }
            options.seed = seed;
        } else if (argument == "--frames") {
            int frames = 0;
            if (!ReadNumber(arguments[++i], frames) || frames < 1) {
                return "--frames needs a positive whole number, not \"" + arguments[i] + "\"";
            }
            options.frames = frames;
        } else if (argument == "--clock-offset") {
            if (!ReadNumber(arguments[++i], options.clockOffsetSeconds)
                || options.clockOffsetSeconds < -MaxClockOffsetSeconds
                || options.clockOffsetSeconds > MaxClockOffsetSeconds) {
                return "--clock-offset needs whole seconds within 100 years, not \"" + arguments[i] + "\"";
            }
        } else if (argument == "--screenshot") {
            options.screenshot = arguments[++i];
        } else if (argument == "--scene") {
            options.scene = arguments[++i];
            if (!App::Scene::SceneTable::FindByScene(options.scene)) {
                return "--scene needs one of " + App::Scene::SceneTable::SceneNames() + ", not \"" + options.scene
                    + "\"";
            }
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else {
            return "unknown option \"" + argument + "\"";
        }
    }
    if (!options.screenshot.empty() && !options.headless) {
        return "--screenshot is written by a headless run: add --headless";
    }
    if (!dataDirGiven) {
        options.dataDir = Host::Services::DataFolder::Resolve(std::nullopt, environment);
    }
    return options;
}

const char* ProgramOptions::Usage()
{
    return "Usage: kestravon [--data-dir DIR] [--seed N] [--scene NAME] [--clock-offset S] [--headless [--frames N] "
           "[--screenshot "
           "FILE.png]]\n"
           "  --data-dir DIR     where the save, settings and log live (default: $KESTRAVON_DATA_DIR,\n"
           "                     else $XDG_DATA_HOME/kestravon, else ~/.local/share/kestravon)\n"
           "  --seed N           a fixed random seed\n"
           "  --scene NAME       start on this scene (Room1, Room2, Room3, Bank, Conference, Office, Shop,\n"
           "                     Headquarters) instead of the player's current room\n"
           "  --headless         run without a window for N frames (default 120) and exit\n"
           "  --screenshot FILE  after a headless run, write the last frame as PNG\n"
           "  --clock-offset S   run the game's calendar clock S seconds ahead (or behind), for tools\n"
           "                     and tests that come back to a save later\n";
}

} // namespace Quorvane::Kestravon::Main
