/*
 * Maps each of the three room scenes to the upgrades its lists offer. GetRoom searches a table
 * built on first call and returns a reference into it, which stays valid because the table never
 * changes.
 */
#include "App/PlayerState/Upgrades/RoomsContainer.h"

#include "App/PlayerState/Upgrades/CatalogueRows.h"

#include <stdexcept>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

namespace {

using S = Scene::SceneType;
using U = UpgradeType;

// clang-format off
    const std::vector<Room>& Rooms()
    {
        // The order here is the order of Room::UpgradeTypes. Not every catalogue upgrade is
        // listed: the computers, badges and medals, for example, are absent, so a new upgrade
        // appears here only when it is added by hand.
        static const std::vector<Room> rooms {
            {S::Room1, {U::ROOM1_TABLE_1, U::ROOM1_BOOKCASE_1, U::ROOM1_PHONE_1, U::ROOM1_FRIDGE_1, U::ROOM1_BOOKS_1,
                        U::ROOM1_FLOPPY, U::ROOM1_BOOKS_2, U::ROOM1_LAMP_1, U::ROOM1_BOOKS_3, U::ROOM1_CACTUS,
                        U::ROOM1_BOOKS_4, U::ROOM1_KETTLE_1, U::ROOM2}},
            {S::Room2, {U::ROOM2_TABLE_2, U::ROOM2_LAMP_2, U::ROOM2_BOOKCASE_2, U::ROOM2_PHONE_2, U::ROOM2_TABLET_1,
                        U::ROOM2_FRIDGE_2, U::ROOM2_KETTLE_2, U::ROOM3}},
            {S::Room3, {U::ROOM3_TABLE_3, U::ROOM3_IPHONE, U::ROOM3_LAMP_3, U::ROOM3_TABLET_2, U::ROOM3_BOOKCASE_3,
                        U::ROOM3_FRIDGE_3, U::ROOM3_PHONE_4, U::ROOM3_SAFE, U::ROOM3_IPAD, U::ROOM3_LAMP_4}},
        };
        return rooms;
    }
// clang-format on

} // namespace

const Room& RoomsContainer::GetRoom(Scene::SceneType sceneType)
{
    if (const Room* room = FindRow(Rooms(), sceneType, &Room::Type)) {
        return *room;
    }
    throw std::runtime_error("Missing room for type : " + Scene::SceneTypeNames.QuotedName(sceneType));
}

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades
