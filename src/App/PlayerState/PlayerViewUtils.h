#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::App::PlayerState {

// The player's look: portrait, portrait background and name, stored as checked texts. A stored
// picture that is not one of the game's falls back to the first of its list.
class PlayerViewUtils {
public:
    PlayerViewUtils() = delete;

    static constexpr std::string_view IconPrefName = "player_icon";
    static constexpr std::string_view BackPrefName = "player_back";
    static constexpr std::string_view NamePrefName = "player_name";
    // 1 once a look was saved (or the game was reborn): the look dialog of a new game is done.
    static constexpr std::string_view DialogShownPrefName = "PlayerViewDialogShown";

    static constexpr std::array<std::string_view, 20> PlayerIcons = {"face1", "face1_woman", "face2_man", "face2",
        "face3", "face3_woman", "face4_man", "face4", "face5", "face5_woman", "face6_man", "face6", "face7",
        "face7_woman", "face8_man", "face8", "face9_man", "face9_woman", "face10_man", "face10_woman"};
    static constexpr std::array<std::string_view, 6> PlayerBacks = {"face_background1", "face_background2",
        "face_background3", "face_background4", "face_background5", "face_background6"};

    static std::string GetPlayerIcon();
    static std::string GetPlayerBack();
    static std::string GetPlayerName();
    // Store the text unchanged.
    static void SetPlayerIcon(std::string icon);
    static void SetPlayerBack(std::string back);
    static void SetPlayerName(std::string name);
};

} // namespace Quorvane::Kestravon::App::PlayerState
