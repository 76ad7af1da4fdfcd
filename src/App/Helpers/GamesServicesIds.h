#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::App::Helpers {

// The game's entries on the games-services platform, one row each: the name of its
// AppConstants identifier, the identifier issued for the game, and what the platform shows
// (the text key of its title, steps to complete; a leaderboard has 0 steps).
class GamesServicesIds {
public:
    struct Row {
        std::string_view name;
        std::string_view issuedId;
        std::string_view titleKey;
        int steps;
    };
    static constexpr std::string_view SettingPrefix = "AppConstants_";

    GamesServicesIds() = delete;

    static const std::array<Row, 10>& Rows();
    // The setting "AppConstants_<name>" when set, else the row's issued identifier. Throws
    // std::out_of_range for a name without a row.
    static std::string Id(std::string_view name);
};

} // namespace Quorvane::Kestravon::App::Helpers
