#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Testing {

// Records every log line written while it lives, so a test can assert the sequence.
class LogCapture {
public:
    LogCapture();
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
    int sinkId_;
};

} // namespace Quorvane::Kestravon::Testing
