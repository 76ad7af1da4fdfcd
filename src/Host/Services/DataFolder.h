#pragma once

#include "Host/EngineOptions.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Quorvane::Kestravon::Host::Services {

// Where the game keeps its save, settings, log and shared screenshots. In order of precedence:
// the program's option, the game's environment variable (EngineOptions::dataFolderVariable),
// $XDG_DATA_HOME/<name>, $HOME/.local/share/<name>, and as a last resort ./<name>-data, with the
// game's folder name (EngineOptions::folderName).
class DataFolder {
public:
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& option, const EngineOptions& game);
    static std::filesystem::path Resolve(
        const std::optional<std::filesystem::path>& option, const EngineOptions& game, const Environment& environment);
};

} // namespace Quorvane::Kestravon::Host::Services
