/*
 * Forks a child that opens the database, takes the lock and reports over one pipe, then blocks on
 * a second pipe until the parent closes its end. The constructor returns only once the lock is
 * held.
 */
#include "Support/FileLocker.h"

#include "Library/Data/SqliteManager.h"

#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace Quorvane::Kestravon::Testing {

FileLocker::FileLocker(const std::filesystem::path& file)
{
    int ready[2];
    int release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) {
        throw std::runtime_error("FileLocker : pipe failed");
    }
    pid_ = fork();
    if (pid_ == 0) {
        close(ready[0]);
        // The child must drop its own copy of the write end, or its read below would never see end
        // of file when the parent closes.
        close(release[1]);
        char byte = 0;
        try {
            Library::Data::SqliteManager holder(file.string());
            holder.Execute("BEGIN EXCLUSIVE");
            byte = 1;
            (void)!write(ready[1], &byte, 1);
            (void)!read(release[0], &byte, 1);
        } catch (...) {
            (void)!write(ready[1], &byte, 1);
        }
        _exit(0); // the lock goes with the process
    }
    close(ready[1]);
    close(release[0]);
    releaseFd_ = release[1];
    char byte = 0;
    const bool locked = read(ready[0], &byte, 1) == 1 && byte == 1;
    close(ready[0]);
    if (!locked) {
        Release();
        throw std::runtime_error("FileLocker : could not lock " + file.string());
    }
}

FileLocker::~FileLocker()
{
    Release();
}

void FileLocker::Release()
{
    if (pid_ > 0) {
        // Closing comes before waiting: the child exits only after its read returns.
        close(releaseFd_);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

} // namespace Quorvane::Kestravon::Testing
