#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::Player {

// Listens to the game's log while the player plays and keeps the lines that report a fault:
// a handler that failed ("[Dispatcher] ...") or any line that says error, exception or failed.
// Lines may come from the store's writer thread.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    static bool IsFault(std::string_view line);

    std::vector<std::string> Faults() const;
    std::size_t LineCount() const;

private:
    void Take(std::string_view line);

    mutable std::mutex mutex_;
    std::vector<std::string> faults_;
    std::size_t lines_ = 0;
    int sink_;
};

} // namespace Quorvane::Kestravon::Player
