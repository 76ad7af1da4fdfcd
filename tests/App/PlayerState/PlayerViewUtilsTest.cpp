/*
 * Checks how the player's look is stored and read back through static helpers that work on the
 * data of the current test host. Setters store what they are given, and the picture getters
 * replace a name outside the offered lists with the first entry when reading.
 */
#include "App/PlayerState/PlayerViewUtils.h"

#include "App/Data/DevDataHelper.h"
#include "Support/GameHost.h"
#include "Support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::PlayerState {
namespace {

TEST(PlayerViewUtilsTest, StoredPicturesOutsideTheListsFallBackToTheFirst)
{
    Testing::GameHost game;
    struct Case {
        std::string storedIcon;
        std::string storedBack;
        std::string icon;
        std::string back;
    };
    // Names have to match an entry exactly: "Face2" fails on its capital letter, "face_background"
    // on its missing number, and "face_background7" lies past the last one. Icon and background
    // fall back independently.
    const Case cases[] = {
        {"", "", "face1", "face_background1"},
        {"face10_woman", "face_background6", "face10_woman", "face_background6"},
        {"face11", "face_background7", "face1", "face_background1"},
        {"Face2", "face_background", "face1", "face_background1"},
        {"face4_man", "face_background3", "face4_man", "face_background3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedIcon + " / " + c.storedBack);
        PlayerViewUtils::SetPlayerIcon(c.storedIcon);
        PlayerViewUtils::SetPlayerBack(c.storedBack);
        EXPECT_EQ(PlayerViewUtils::GetPlayerIcon(), c.icon);
        EXPECT_EQ(PlayerViewUtils::GetPlayerBack(), c.back);
        // Stored unchanged: the fallback is only what is shown.
        EXPECT_EQ(game.Data().GetString(PlayerViewUtils::IconPrefName), c.storedIcon);
    }
}

TEST(PlayerViewUtilsTest, TheNameIsKeptAsTyped)
{
    Testing::GameHost game;
    EXPECT_EQ(PlayerViewUtils::GetPlayerName(), "");
    PlayerViewUtils::SetPlayerName("  Ada \"the coder\" ");
    // Reading after a restart shows that the name was saved, with its outer spaces and quotes
    // intact.
    game.Restart();
    EXPECT_EQ(PlayerViewUtils::GetPlayerName(), "  Ada \"the coder\" ");
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState
