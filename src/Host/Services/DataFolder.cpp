/*
 * Picks the data folder by trying sources in turn and stopping at the first non-empty one. The
 * short Resolve only supplies a getenv reader; the longer one holds the rules and works with any
 * lookup. The folder is neither created nor checked here.
 */
#include "Host/Services/DataFolder.h"

#include <cstdlib>

namespace Quorvane::Kestravon::Host::Services {

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& option, const EngineOptions& game)
{
    // A std::string cannot be built from the null that getenv gives for an unset variable.
    return Resolve(option, game, [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    });
}

std::filesystem::path DataFolder::Resolve(
    const std::optional<std::filesystem::path>& option, const EngineOptions& game, const Environment& environment)
{
    if (option && !option->empty()) {
        return *option;
    }
    // Empty variables count as unset, as the XDG rules say.
    auto variable = [&environment](const char* name) {
        std::optional<std::string> value = environment(name);
        return value && !value->empty() ? value : std::nullopt;
    };
    if (!game.dataFolderVariable.empty()) {
        if (auto explicitFolder = variable(game.dataFolderVariable.c_str())) {
            return *explicitFolder;
        }
    }
    if (auto xdg = variable("XDG_DATA_HOME")) {
        // "/data" and the folder name "Demo" give "/data/Demo"; the game's own variable above is
        // used without a folder name added.
        return std::filesystem::path(*xdg) / game.folderName;
    }
    if (auto home = variable("HOME")) {
        return std::filesystem::path(*home) / ".local" / "share" / game.folderName;
    }
    return game.folderName + "-data";
}

} // namespace Quorvane::Kestravon::Host::Services
