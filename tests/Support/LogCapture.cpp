/*
 * Collects log lines through a sink registered for the object's lifetime, with a mutex guarding
 * the list because lines may arrive from several threads.
 */
#include "Support/LogCapture.h"

#include "Host/Log.h"

namespace Quorvane::Kestravon::Testing {

LogCapture::LogCapture(Threads threads)
    : owner_(std::this_thread::get_id())
    , threads_(threads)
    , sinkId_(Host::Log::AddSink([this](std::string_view line) {
          // With Threads::This, lines logged by threads other than the constructing one are
          // dropped.
          if (threads_ == Threads::This && std::this_thread::get_id() != owner_) {
              return;
          }
          std::lock_guard lock(mutex_);
          lines_.emplace_back(line);
      }))
{
}

LogCapture::~LogCapture() { Host::Log::RemoveSink(sinkId_); }

std::vector<std::string> LogCapture::Lines() const
{
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::HasLineStartingWith(const std::string& prefix) const
{
    std::lock_guard lock(mutex_);
    for (const std::string& line : lines_) {
        // Searching backwards from position 0 can match only at the start of the line.
        if (line.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

void LogCapture::Clear()
{
    std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace Quorvane::Kestravon::Testing
