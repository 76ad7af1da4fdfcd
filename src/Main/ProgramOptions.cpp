/*
 * Turns the program's arguments into a ProgramOptions, or into a message that tells the user which
 * argument is wrong. The parser first fills texts and simple fields; numbers, scene names and
 * clashing options are checked afterwards in a fixed order, and the first failing check decides
 * the message. The data and assets folders are settled last, falling back on the environment when
 * the command line is silent. A request for help leaves early, with the text of the command it was
 * asked about.
 */
#include "Main/ProgramOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <memory>

#include "App/Scene/SceneTable.h"
#include "Main/GameEngineOptions.h"

namespace Quorvane::Kestravon::Main {
namespace {

// Succeeds only when the whole text is one number that fits the type. For "12x" from_chars reads
// 12 but stops at the x, short of the end, so the text is refused; an empty text, a leading space
// or plus sign, "-1" for an unsigned type and a value out of range are refused too. On an error
// from from_chars the number keeps its old value.
template <typename Number> bool ReadNumber(const std::string& text, Number& number)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}

// Keeps the clock's ticks of 100 ns far from overflowing.
constexpr std::int64_t MaxClockOffsetSeconds = 100LL * 366 * 24 * 3600;

// The command line as the parser sees it: the texts it fills, read and checked afterwards so
// that a bad value gets a message that says what the option needs.
struct CommandLine {
    CLI::App app {"Kestravon: a programmer's career, one tap at a time.", "kestravon"};
    // These pointers are owned by the app and live as long as it does; they are kept to ask after
    // parsing whether a command or option was given.
    CLI::App* save = nullptr;
    CLI::App* saveExport = nullptr;
    CLI::App* saveImport = nullptr;
    CLI::App* saveCheck = nullptr;
    CLI::Option* dataDir = nullptr;
    CLI::Option* seed = nullptr;
    CLI::Option* frames = nullptr;
    CLI::Option* clockOffset = nullptr;
    // The parser holds references to these texts and to the options below, so the object has to
    // stay where it was built until parsing is over.
    std::string dataDirText;
    std::string clockOffsetText;
    std::string assetsText;
    std::string seedText;
    std::string framesText;
    ProgramOptions options;

    CommandLine()
    {
        app.set_help_flag("-h,--help", "print this help and exit");
        dataDir = app.add_option("--data-dir", dataDirText,
            "where the save, settings and log live (default: $KESTRAVON_DATA_DIR, else "
            "$XDG_DATA_HOME/kestravon, else ~/.local/share/kestravon)");
        dataDir->type_name("DIR");
        app.add_option("--assets", assetsText,
               "the game's assets (default: $KESTRAVON_ASSETS, else \"assets\" beside the program, else "
               "../share/kestravon/assets beside it)")
            ->type_name("DIR");
        seed = app.add_option("--seed", seedText, "a fixed random seed")->type_name("N");
        app.add_option("--scene", options.scene,
               "start on this scene (" + App::Scene::SceneTable::SceneNames()
                   + ") instead of the player's current room")
            ->type_name("NAME");
        app.add_flag("--headless", options.headless, "run without a window for N frames (default 120) and exit");
        frames = app.add_option("--frames", framesText, "frames a headless run plays")->type_name("N");
        app.add_option("--screenshot", options.screenshot, "after a headless run, write the last frame as PNG")
            ->type_name("FILE.png");
        clockOffset = app.add_option("--clock-offset", clockOffsetText,
                             "run the game's calendar clock S seconds ahead (or behind), for tools and tests that "
                             "come back to a save later")
                          ->type_name("S");
        app.add_option("--record", options.recordFile,
               "write a recording of the run to FILE: the seed, the clock and every input with its frame")
            ->type_name("FILE");
        app.add_option("--replay", options.replayFile,
               "play a recording headless on a data folder without a save, as fast as it goes, and compare the "
               "save it ends with to the recorded one")
            ->type_name("FILE");

        save = app.add_subcommand("save", "export, import or check the save without starting the game");
        // Exactly one command must follow, so a bare "save" is a parse error and never reaches the
        // code that picks the command.
        save->require_subcommand(1);
        saveExport = save->add_subcommand("export", "write the save to FILE as a save code");
        saveExport->add_option("FILE", options.saveFile, "the file to write")->required();
        saveImport = save->add_subcommand(
            "import", "replace the save by the one in FILE (checked first; the old save is kept as a backup)");
        saveImport->add_option("FILE", options.saveFile, "a save code or an exported save")->required();
        saveCheck = save->add_subcommand("check", "list what is wrong with the save");
        saveCheck->add_flag("--repair", options.repair, "make the game's repairs, after a backup, and list them");
        // The program's options may follow the command too.
        for (CLI::App* command : {save, saveExport, saveImport, saveCheck}) {
            // An option the command does not know is passed up to its parent. In "save check
            // --data-dir X" it climbs from check to save and then to the program, which is why
            // save is in the list as well.
            command->fallthrough();
        }
    }

    // The help of the deepest command given.
    std::string HelpOfCommandGiven() const
    {
        // With "save export" both export and save count as parsed, so save comes last; listed
        // first, it would hide the help of the commands below it.
        for (const CLI::App* command : {saveExport, saveImport, saveCheck, save}) {
            if (command->parsed()) {
                return command->help();
            }
        }
        return app.help();
    }
};

} // namespace

std::variant<ProgramOptions, std::string> ProgramOptions::Parse(
    const std::vector<std::string>& arguments, const Host::Services::DataFolder::Environment& environment)
{
    const auto commandLine = std::make_unique<CommandLine>();
    try {
        // The parser takes the arguments last first.
        commandLine->app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it has to be caught first or a request for help
        // would come out as an error message. The options start afresh here: nothing else from the
        // command line is kept or checked.
        ProgramOptions options;
        options.help = true;
        options.helpText = commandLine->HelpOfCommandGiven();
        return options;
    } catch (const CLI::ParseError& error) {
        return std::string(error.what());
    }
    ProgramOptions options = commandLine->options;
    // Without any of the three the command stays Play, its default.
    if (commandLine->saveExport->parsed()) {
        options.command = Command::SaveExport;
    } else if (commandLine->saveImport->parsed()) {
        options.command = Command::SaveImport;
    } else if (commandLine->saveCheck->parsed()) {
        options.command = Command::SaveCheck;
    }
    // Counting the option tells an empty folder from an absent one: the first is refused here, the
    // second is looked up below.
    const bool dataDirGiven = commandLine->dataDir->count() > 0;
    if (dataDirGiven && commandLine->dataDirText.empty()) {
        return std::string("--data-dir needs a folder");
    }
    if (commandLine->seed->count() > 0) {
        // Stored only when given, so that a seed of 0 stays distinct from no seed at all.
        std::uint64_t seed = 0;
        if (!ReadNumber(commandLine->seedText, seed)) {
            return "--seed needs a whole number from 0 to 18446744073709551615, not \"" + commandLine->seedText + "\"";
        }
        options.seed = seed;
    }
    if (commandLine->frames->count() > 0) {
        int frames = 0;
        // Both "0" and "-5" read well as an int, so the lower bound needs its own test.
        if (!ReadNumber(commandLine->framesText, frames) || frames < 1) {
            return "--frames needs a positive whole number, not \"" + commandLine->framesText + "\"";
        }
        options.frames = frames;
    }
    if (commandLine->clockOffset->count() > 0) {
        std::int64_t seconds = 0;
        // The limit is 100 * 366 * 24 * 3600 = 3,162,240,000 seconds either way, about 3.2e16
        // ticks, while 64 bits hold about 9.2e18. The limit itself is still accepted.
        if (!ReadNumber(commandLine->clockOffsetText, seconds) || seconds < -MaxClockOffsetSeconds
            || seconds > MaxClockOffsetSeconds) {
            return "--clock-offset needs whole seconds within 100 years, not \"" + commandLine->clockOffsetText + "\"";
        }
        options.clockOffsetSeconds = seconds;
    }
    // An empty name skips the lookup, since it stands for the player's current room.
    if (!options.scene.empty() && !App::Scene::SceneTable::FindByScene(options.scene)) {
        return "--scene needs one of " + App::Scene::SceneTable::SceneNames() + ", not \"" + options.scene + "\"";
    }
    // Seed and clock offset are tested for being given, not for their value, so "--seed 0" or
    // "--clock-offset 0" clashes with a replay as well.
    if (!options.replayFile.empty()
        && (!options.recordFile.empty() || options.headless || options.seed || !options.scene.empty()
            || commandLine->clockOffset->count() > 0)) {
        return std::string("--replay takes its seed, clock, scene and frames from the recording: give it alone");
    }
    if (!options.screenshot.empty() && !options.headless) {
        return std::string("--screenshot is written by a headless run: add --headless");
    }
    // The environment is asked for the data folder only when the option is absent.
    options.dataDir = dataDirGiven
        ? std::filesystem::path(commandLine->dataDirText)
        : Host::Services::DataFolder::Resolve(std::nullopt, GameEngineOptions(), environment);
    // The option wins over the variable, and a variable set to nothing counts as unset. If neither
    // names a folder the path stays empty, and Program::AssetsRoot looks beside the program.
    options.assetsDir = commandLine->assetsText;
    if (options.assetsDir.empty()) {
        if (const auto assets = environment(AssetsVariable); assets && !assets->empty()) {
            options.assetsDir = *assets;
        }
    }
    return options;
}

// Builds a command line just for its help text and parses nothing, so the help is that of the
// whole program.
std::string ProgramOptions::Usage()
{
    return CommandLine().app.help();
}

} // namespace Quorvane::Kestravon::Main
