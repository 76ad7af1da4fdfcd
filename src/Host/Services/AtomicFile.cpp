/*
 * Writes the content to a temporary file, syncs it and renames it onto the target, which keeps its
 * old content until that last step. A failing write, flush or rename goes through Fail, which
 * removes the temporary.
 */
#include "Host/Services/AtomicFile.h"

#include "Host/Log.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace Quorvane::Kestravon::Host::Services {

namespace fs = std::filesystem;

namespace {
bool Fail(const fs::path& file, const std::string& step, const fs::path& temporary)
{
    std::error_code ignored;
    fs::remove(temporary, ignored);
    Log::Write("[AtomicFile] Write : " + step + " failed for " + file.string());
    return false;
}
} // namespace

bool AtomicFile::Write(const fs::path& file, std::string_view content)
{
    std::error_code error;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), error);
    }
    fs::path temporary = file;
    // Appends to the name, so "save.json" becomes "save.json.tmp" in the same folder and thus on
    // the same file system, which rename needs.
    temporary += ".tmp";
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return Fail(file, "open", temporary);
    }
    std::size_t written = 0;
    while (written < content.size()) {
        // A write may take only part of the bytes, so the next one starts after those already
        // written.
        ssize_t count = ::write(descriptor, content.data() + written, content.size() - written);
        if (count <= 0) {
            ::close(descriptor);
            return Fail(file, "write", temporary);
        }
        written += static_cast<std::size_t>(count);
    }
    bool synced = ::fsync(descriptor) == 0;
    // Close stands first in the condition so that it runs even after a failed fsync.
    if (::close(descriptor) != 0 || !synced) {
        return Fail(file, "flush", temporary);
    }
    fs::rename(temporary, file, error);
    if (error) {
        return Fail(file, "rename", temporary);
    }
    return true;
}

} // namespace Quorvane::Kestravon::Host::Services
