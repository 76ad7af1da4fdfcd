#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Quorvane::Kestravon::App::Data {

// A folder of the player's computer as the save file chooser shows it: its folders and its save
// files, nothing else. Entries come from the file system itself and are chosen by position,
// never by a typed path, and their names are only ever shown (never run or read as mark-up).
class SaveFolder {
public:
    struct Entry {
        std::string shownName; // the name as the screen shows it (see ShownName)
        std::filesystem::path path;
        bool folder = false;
    };

    // A save file bigger than this is no save of this game; it is not read.
    static constexpr std::uintmax_t MaxSaveFileBytes = 16u * 1024u * 1024u;

    // The folders (hidden ones left out) and the save files (SaveBackups::Extension) in folder:
    // folders first, each by name. An entry that cannot be looked at is left out. A folder that
    // cannot be read gives the system's reason.
    static std::variant<std::vector<Entry>, std::string> List(const std::filesystem::path& folder);

    // Where the chooser starts: the home folder ($HOME), else the given one.
    static std::filesystem::path Start(const char* home, const std::filesystem::path& otherwise);

    // A file name for the screen: bytes that are not UTF-8 and control characters (a line break
    // in a name) become U+FFFD.
    static std::string ShownName(const std::string& name);

    // The text of a save file; nothing when it cannot be read or is too big to be a save.
    static std::optional<std::string> Read(const std::filesystem::path& file);
};

} // namespace Quorvane::Kestravon::App::Data
