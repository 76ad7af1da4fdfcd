/*
 * Registers a log sink for its own lifetime, counts the lines that reach it and keeps copies of
 * those that IsFault picks out. Take writes the count and the list under the same mutex that the
 * readers lock.
 */
#include "Player/LogWatch.h"

#include "Host/Log.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Quorvane::Kestravon::Player {

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return lower;
}

} // namespace

// The sink is the last member to be initialized, so the mutex, list and count already exist when a
// line arrives.
LogWatch::LogWatch()
    : sink_(Host::Log::AddSink([this](std::string_view line) { Take(line); }))
{
}

LogWatch::~LogWatch()
{
    Host::Log::RemoveSink(sink_);
}

bool LogWatch::IsFault(std::string_view line)
{
    if (line.rfind("[Dispatcher]", 0) == 0) {
        return true;
    }
    // A player who never signs in to the games service is told so, as the game means to.
    if (line.find("error='not signed in'") != std::string_view::npos) {
        // This must come before the word search, since the exempt text itself contains "error".
        return false;
    }
    static constexpr std::array<std::string_view, 5> Words {"error", "exception", "failed", "cannot", "corrupt"};
    const std::string lower = Lower(line);
    return std::any_of(
        Words.begin(), Words.end(), [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

void LogWatch::Take(std::string_view line)
{
    std::lock_guard lock(mutex_);
    ++lines_;
    if (IsFault(line)) {
        faults_.emplace_back(line);
    }
}

std::vector<std::string> LogWatch::Faults() const
{
    std::lock_guard lock(mutex_);
    // The copy is made before the lock is released.
    return faults_;
}

std::size_t LogWatch::LineCount() const
{
    std::lock_guard lock(mutex_);
    return lines_;
}

} // namespace Quorvane::Kestravon::Player
