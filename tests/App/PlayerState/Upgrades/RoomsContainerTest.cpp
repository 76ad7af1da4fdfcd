/*
 * The list of upgrades sold in each flat is pinned down, along with the error for scenes that are
 * not flats.
 */
#include "App/PlayerState/Upgrades/RoomsContainer.h"

#include "App/PlayerState/ExpectError.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {
namespace {

using S = Scene::SceneType;
using U = UpgradeType;

// The first two lists end with the next flat, which is how the player moves on. The third has no
// successor and ends with a lamp. The second list is compared whole, so its order counts too.
TEST(RoomsContainerTest, EachFlatOffersItsFurnitureAndTheNextFlat)
{
    EXPECT_EQ(RoomsContainer::GetRoom(S::Room1).UpgradeTypes.size(), 13u);
    EXPECT_EQ(RoomsContainer::GetRoom(S::Room1).UpgradeTypes.back(), U::ROOM2);
    EXPECT_EQ(RoomsContainer::GetRoom(S::Room2).UpgradeTypes,
        (std::vector<U> {U::ROOM2_TABLE_2, U::ROOM2_LAMP_2, U::ROOM2_BOOKCASE_2, U::ROOM2_PHONE_2, U::ROOM2_TABLET_1,
            U::ROOM2_FRIDGE_2, U::ROOM2_KETTLE_2, U::ROOM3}));
    EXPECT_EQ(RoomsContainer::GetRoom(S::Room3).UpgradeTypes.size(), 10u);
    EXPECT_EQ(RoomsContainer::GetRoom(S::Room3).UpgradeTypes.back(), U::ROOM3_LAMP_4);
    for (S type : {S::Room1, S::Room2, S::Room3}) {
        EXPECT_EQ(RoomsContainer::GetRoom(type).Type, type);
    }
}

TEST(RoomsContainerTest, OtherScenesAreNoRoom)
{
    // The scene exists but has no room entry, and the error quotes its member name.
    Testing::ExpectError<std::runtime_error>(
        [] { RoomsContainer::GetRoom(S::Bank); }, "Missing room for type : \"Bank\"");
    Testing::ExpectError<std::runtime_error>(
        [] { RoomsContainer::GetRoom(S::Headquarter); }, "Missing room for type : \"Headquarter\"");
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades
