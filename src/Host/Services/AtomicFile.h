#pragma once

#include <filesystem>
#include <string_view>

namespace Quorvane::Kestravon::Host::Services {

// Replaces a file's content in one step: writes a temporary file beside it, flushes it to disk
// and renames it over the old one. Creates missing parent folders.
class AtomicFile {
public:
    // False (and a log line) when any step fails; the old file is then untouched.
    static bool Write(const std::filesystem::path& file, std::string_view content);
};

} // namespace Quorvane::Kestravon::Host::Services
