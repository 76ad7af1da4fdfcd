/*
 * Writes a playthrough as text lines: a header, the start, input events and runs of equal frames,
 * the stop, then the final snapshot and end line. Between Started and Stopped the engine's input
 * observer drives it, and equal frames gather in pending_ until something different must be
 * written. Finish completes the file; destruction without it writes the stop but no snapshot.
 */
#include "Host/Replay/Recorder.h"

#include "Host/Clock.h"
#include "Host/Engine.h"

#include <cstdlib>
#include <stdexcept>

namespace Quorvane::Kestravon::Host::Replay {

Recorder::Recorder(const std::filesystem::path& file, std::uint64_t seed, Environment environment)
    : file_(file)
    , out_(file, std::ios::binary | std::ios::trunc)
{
    out_ << Recording::HeaderLines(seed, environment);
    // Flushed at once so that a file that cannot be written fails here and not at the end of the
    // game.
    out_.flush();
    if (!out_) {
        throw std::runtime_error("cannot write the recording " + file.string());
    }
}

Recorder::~Recorder()
{
    // Stopped still reads the clock, so it must come before the restore below.
    if (engine_ != nullptr) {
        Stopped();
    }
    if (sampledTicks_) {
        Clock::Restore();
    }
}

Recorder::Environment Recorder::LocaleEnvironment()
{
    Environment environment;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name)) {
            environment.emplace_back(name, value);
        }
    }
    return environment;
}

void Recorder::SampleClock(std::function<std::int64_t()> source)
{
    clockSource_ = std::move(source);
    sampledTicks_ = std::make_shared<std::int64_t>(clockSource_());
    // The game's clock now returns the stored sample, which moves only when ReadClock takes a new
    // one. All code reading the clock between two samples sees the same time. The closure shares
    // ownership of the value.
    Clock::Replace([ticks = sampledTicks_] { return *ticks; });
}

std::int64_t Recorder::ReadClock()
{
    if (clockSource_) {
        *sampledTicks_ = clockSource_();
    }
    return Clock::UtcNowTicks();
}

void Recorder::Started(Engine& engine, const std::string& scene)
{
    // The first frame's clock step is measured from this reading.
    lastTicks_ = ReadClock();
    WriteLine(Recording::StepLine(GameStart {lastTicks_, scene}));
    engine_ = &engine;
    engine.SetInputObserver(
        [this](float seconds, const std::vector<Input::InputEvent>& events) { Frame(seconds, events); });
}

void Recorder::Stopped()
{
    // Makes a second call harmless, as when Finish is followed by the destructor.
    if (engine_ == nullptr) {
        return;
    }
    engine_->SetInputObserver(nullptr);
    engine_ = nullptr;
    // Pending frames happened before the stop, so they must be written first.
    FlushFrames();
    WriteLine(Recording::StepLine(GameStop {ReadClock()}));
    out_.flush();
}

void Recorder::Finish(const std::string& snapshot)
{
    Stopped();
    WriteLine(Recording::SaveLine(snapshot));
    WriteLine(Recording::EndLine);
    out_.flush();
    if (!out_) {
        throw std::runtime_error("cannot write the recording " + file_.string());
    }
}

void Recorder::Frame(float seconds, const std::vector<Input::InputEvent>& events)
{
    const std::int64_t now = ReadClock();
    const std::int64_t step = now - lastTicks_;
    lastTicks_ = now;
    if (!events.empty()) {
        // Earlier frames go out before the events, and the current frame is counted after them, so
        // the file keeps the order in which things happened.
        FlushFrames();
        for (const auto& event : events) {
            WriteLine(Recording::StepLine(event));
        }
    }
    // Only frames with exactly equal seconds and clock step share a line. Three equal frames and
    // then a longer one give a line with count 3 and a new run starting at 1.
    if (pending_.count > 0 && (pending_.seconds != seconds || pending_.clockStepTicks != step)) {
        FlushFrames();
    }
    if (pending_.count == 0) {
        pending_ = Frames {0, seconds, step};
    }
    ++pending_.count;
}

void Recorder::FlushFrames()
{
    if (pending_.count > 0) {
        WriteLine(Recording::StepLine(pending_));
        pending_ = Frames {};
    }
}

void Recorder::WriteLine(const std::string& line)
{
    out_ << line << '\n';
}

} // namespace Quorvane::Kestravon::Host::Replay
