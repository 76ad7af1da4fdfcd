#pragma once

#include "Host/Forward.h"
#include "Host/Replay/Recording.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane::Kestravon::Host::Replay {

// Writes a recording of a run as it happens (see Recording): told when the game starts and
// stops, it watches the engine's input and frames and reads the calendar clock at each frame.
// Where the clock is the machine's (a window), SampleClock makes the game's clock stand still
// within a frame at the time it was read for the recording, so that a replay reads the same.
class Recorder {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // Opens the file and writes its header; throws std::runtime_error naming the file when it
    // cannot be written.
    Recorder(const std::filesystem::path& file, std::uint64_t seed, Environment environment);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The locale variables that are set now (those the game's language is chosen from).
    static Environment LocaleEnvironment();

    // From now on the game's clock is source's time, read once a frame.
    void SampleClock(std::function<std::int64_t()> source);

    // Just before the game starts on the engine (its first scene; empty: the player's room).
    void Started(Engine& engine, const std::string& scene);
    // Just before the engine ends.
    void Stopped();
    // After the run: the save it ended with. Writes the end of the file.
    void Finish(const std::string& snapshot);

private:
    void Frame(float seconds, const std::vector<Input::InputEvent>& events);
    void FlushFrames();
    void WriteLine(const std::string& line);
    std::int64_t ReadClock();

    std::filesystem::path file_;
    std::ofstream out_;
    Engine* engine_ = nullptr;
    Frames pending_;
    std::int64_t lastTicks_ = 0;
    std::function<std::int64_t()> clockSource_;
    std::shared_ptr<std::int64_t> sampledTicks_;
};

} // namespace Quorvane::Kestravon::Host::Replay
