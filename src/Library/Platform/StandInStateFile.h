#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Quorvane::Kestravon::Library::Platform {

// The JSON file in which a local stand-in service keeps its state. A file that is not a JSON
// object is moved aside (kept next to it as "<file>.broken", or "<file>.broken.<n>" when that
// name is taken), the event is logged and the stand-in starts afresh. Without a path the state
// lives in memory only.
class StandInStateFile {
public:
    explicit StandInStateFile(std::filesystem::path file = {});

    // The stored object; an empty object when there is no file yet or it was damaged.
    nlohmann::json Load() const;
    // Replaces the file atomically. False (and a log line) when it cannot be written.
    bool Save(const nlohmann::json& state) const;

    const std::filesystem::path& File() const { return file_; }

private:
    void MoveAside() const;

    std::filesystem::path file_;
};

} // namespace Quorvane::Kestravon::Library::Platform
