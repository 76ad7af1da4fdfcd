#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Quorvane::Kestravon::Host::Services {

// Where the game keeps its save, settings, log and shared screenshots. In order of precedence:
// the --data-dir option, the environment variable KESTRAVON_DATA_DIR, $XDG_DATA_HOME/kestravon,
// $HOME/.local/share/kestravon, and as a last resort ./kestravon-data.
class DataFolder {
public:
    static constexpr const char* EnvironmentVariable = "KESTRAVON_DATA_DIR";
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& option);
    static std::filesystem::path Resolve(
        const std::optional<std::filesystem::path>& option, const Environment& environment);
};

} // namespace Quorvane::Kestravon::Host::Services
