#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Quorvane::Kestravon::Testing {

// Records the log lines written while it lives, so a test can assert the sequence. By default only
// the lines of the thread that made it: the store's worker thread logs its batches whenever it
// runs, and an exact comparison must not depend on when that happens.
class LogCapture {
public:
    enum class Threads { This, All };

    explicit LogCapture(Threads threads = Threads::This);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    // True when some line starts with the prefix.
    bool HasLineStartingWith(const std::string& prefix) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::thread::id owner_;
    Threads threads_;
    int sinkId_;
};

} // namespace Quorvane::Kestravon::Testing
