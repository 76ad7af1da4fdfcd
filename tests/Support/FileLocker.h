#pragma once

#include <filesystem>
#include <sys/types.h>

namespace Quorvane::Kestravon::Testing {

// Another program that holds an exclusive SQLite lock on a file until told to let go: a child
// process, so the lock is taken the way a second program would take it. Throws when the lock
// cannot be taken.
class FileLocker {
public:
    explicit FileLocker(const std::filesystem::path& file);
    ~FileLocker();
    FileLocker(const FileLocker&) = delete;
    FileLocker& operator=(const FileLocker&) = delete;

    // Lets go of the lock and waits for the process to end; later calls do nothing.
    void Release();

private:
    pid_t pid_ = -1;
    int releaseFd_ = -1;
};

} // namespace Quorvane::Kestravon::Testing
