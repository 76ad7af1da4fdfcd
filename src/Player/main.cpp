/*
 * Runs one automatic play-through from the command line and writes its report. The options are
 * parsed first, then Play prepares the folders, language, log file and random seed, lets the
 * player run a session, and closes the recording before the report is written. The exit code is 0
 * for a run that did not fail, 1 for one whose report says it failed, and 2 when the options, the
 * data folder or an exception kept it from completing.
 */
#include "Host/Log.h"
#include "Host/Random.h"
#include "Host/Replay/Recorder.h"
#include "Main/OpenSave.h"
#include "Player/GameSession.h"
#include "Player/LogWatch.h"
#include "Player/Player.h"
#include "Player/PlayerOptions.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <system_error>

using namespace Quorvane::Kestravon;

namespace {

int Play(const Player::PlayerOptions& options)
{
    std::filesystem::path dataFolder = options.dataFolder;
    // Without a given folder the run uses its own "data" below the report folder and wipes it
    // first, so repeated runs start from nothing. A folder named by the user is never wiped, only
    // refused when it holds anything.
    if (dataFolder.empty()) {
        dataFolder = options.reportFolder / "data";
        std::filesystem::remove_all(dataFolder);
    } else if (std::filesystem::exists(dataFolder) && !std::filesystem::is_empty(dataFolder)) {
        std::cerr << "kestravon-player: the data folder " << dataFolder
                  << " is not empty; a new player needs a new one\n";
        return 2;
    }
    std::filesystem::create_directories(dataFolder);
    std::filesystem::create_directories(options.reportFolder);
    // The device's language is what a new install starts in.
    setenv("LANGUAGE", options.language.c_str(), 1);
    Player::Player::Options playerOptions;
    playerOptions.reportFolder = options.reportFolder;
    playerOptions.maxFrames = options.maxFrames;
    playerOptions.knownStop = options.knownStop;
    playerOptions.economyLog = options.economyLogFile;
    if (!options.expectedStepsFile.empty()) {
        playerOptions.expectedSteps = Player::PlayerOptions::ReadSteps(options.expectedStepsFile);
    }
    // The log file lies in the data folder, so it can be opened only after that folder was
    // created.
    const int logFile = Host::Log::AddFileSink((dataFolder / "kestravon.log").string());
    Host::Random::Seed(options.seed);
    std::unique_ptr<Host::Replay::Recorder> recorder;
    if (!options.recordFile.empty()) {
        // The recorder gets the same seed as the generator above, and the locale is read after
        // LANGUAGE was set, so the recording describes this run's conditions.
        recorder = std::make_unique<Host::Replay::Recorder>(
            options.recordFile, options.seed, Host::Replay::Recorder::LocaleEnvironment());
    }
    Player::Report report;
    {
        Player::LogWatch log;
        Player::PlayerClock clock;
        {
            // The inner block ends the session before the save is read for the recording, while
            // the clock, declared outside it, lives on. The recorder is lent as a plain pointer,
            // null when nothing is recorded.
            Player::GameSession session(dataFolder, clock, recorder.get());
            report = Player::Player(session, log, clock, playerOptions).Play();
        }
        if (recorder) {
            // Read on the clock the run ended with, as a replay reads it.
            recorder->Finish(Main::OpenSave::SnapshotIn(dataFolder));
        }
    }
    Host::Log::RemoveSink(logFile);
    report.Write(options.reportFolder);
    std::cout << "kestravon-player: " << report.outcome << " after " << report.frames << " frames, "
              << report.milestones.size() << " milestones, " << report.stepsShown.size() << " tutorial steps, "
              << report.faults.size() << " error lines; report in " << (options.reportFolder / "report.md") << "\n";
    // Missing steps that this path was not expected to show are left out here.
    for (const auto& step : report.stepsMissing) {
        if (step.expected) {
            std::cout << "kestravon-player: expected step not shown: " << step.step << "\n";
        }
    }
    return report.Failed() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = Player::PlayerOptions::Parse(arguments);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "kestravon-player: " << *problem << "\n" << Player::PlayerOptions::Usage();
        return 2;
    }
    const auto& options = std::get<Player::PlayerOptions>(parsed);
    if (options.help) {
        std::cout << Player::PlayerOptions::Usage();
        return 0;
    }
    // Filesystem errors and other standard exceptions from the run end here as a message and code
    // 2, which keeps them apart from a failed play-through.
    try {
        return Play(options);
    } catch (const std::exception& failure) {
        std::cerr << "kestravon-player: " << failure.what() << "\n";
        return 2;
    }
}
