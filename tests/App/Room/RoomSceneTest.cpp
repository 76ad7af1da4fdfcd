/*
 * These tests check when a room lets the player write a program and which computer it shows.
 * Furniture is placed through upgrades, the room's content is loaded, and writing is started by a
 * direct call or by tapping the computer. In both cases the sign of success is the program type
 * dialog on the screen one frame later. The parameterized test needs its upgrades and its sold
 * program in place before the content is loaded.
 */
#include "App/Room/RoomScene.h"

#include "App/Coding/ProgramTypeDialog.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Data/App.h"
#include "App/Data/DevDataHelper.h"
#include "App/ScreenFixture.h"
#include "App/Shop/PurchaseTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Room {
namespace {

using RoomSceneTest = Testing::ScreenFixture;

TEST_F(RoomSceneTest, WritingStartsOnlyOnceAComputerIsPlaced)
{
    LoadContent("Room1");
    auto& room = *RoomScene::Of(engine);
    // With no table or computer placed the call must leave the screen without dialogs; the same
    // call is repeated below once both are there.
    room.StartWriteProgramm();
    host.AdvanceFrames(1);
    EXPECT_FALSE(dialogs->CheckDialogs());

    Testing::PlaceUpgrades(
        {PlayerState::Upgrades::UpgradeType::ROOM1_TABLE_1, PlayerState::Upgrades::UpgradeType::ROOM1_PC_1});
    room.StartWriteProgramm();
    host.AdvanceFrames(1);
    EXPECT_NE(OnScreen<Coding::ProgramTypeDialog>(), nullptr);
}

using U = PlayerState::Upgrades::UpgradeType;

// One row of the table: the upgrades placed, the furniture node that must answer a tap, and the
// nodes that must stay out of sight because their computer is not the one in use.
struct FlatComputer {
    const char* flat;
    std::vector<U> placed;
    const char* computer;
    std::vector<const char*> hidden;
};

// A player who moved out keeps the computer in use: the newer flat shows it, and pressing it
// opens the writing, until a newer computer of the flat takes its place.
class FlatComputerTest : public Testing::ScreenFixture, public ::testing::WithParamInterface<FlatComputer> { };

TEST_P(FlatComputerTest, EveryFlatShowsTheComputerInUseAndItsPressStartsWriting)
{
    const FlatComputer& c = GetParam();
    for (U type : c.placed) {
        Testing::PlaceUpgrades({type});
    }
    // A player who moved out has sold a program before, so no tutorial step leads to the computer.
    Data::App sold = Coding::ProgrammUtils::CreateNewApp();
    // Progress equal to the size makes the program complete, and the record is saved before
    // loading so that the room finds it when it starts.
    sold.AppendProgress(sold.GetSize());
    sold.Sold = 1;
    host.Data().SaveApp(sold);
    LoadContent(c.flat);
    // A scene request here would mean that the room sent the player elsewhere, and the tap below
    // would then test nothing.
    ASSERT_TRUE(host.ScenesRequested().empty()) << "the flat is the player's home";
    for (const char* other : c.hidden) {
        EXPECT_FALSE(host.Driver().IsVisible(std::string("Canvas/Content/Furniture/") + other)) << other;
    }
    host.Driver().Tap(std::string("Canvas/Content/Furniture/") + c.computer);
    host.AdvanceFrames(1);
    EXPECT_NE(OnScreen<Coding::ProgramTypeDialog>(), nullptr);
}

// In the second row both computers of the first flat are placed before the move to Room2, so the
// newer ROOM1_PC_2_MONITOR must show and ROOM1_PC_1 must be hidden.
INSTANTIATE_TEST_SUITE_P(Flats, FlatComputerTest,
    ::testing::Values(
        FlatComputer {"Room2", {U::ROOM1_PC_1, U::ROOM2}, "ROOM1_PC_1", {"ROOM1_PC_2_MONITOR", "ROOM2_PC_3_MONITOR"}},
        FlatComputer {"Room2", {U::ROOM1_PC_1, U::ROOM1_PC_2, U::ROOM2}, "ROOM1_PC_2_MONITOR", {"ROOM1_PC_1"}},
        FlatComputer {"Room2", {U::ROOM1_PC_2, U::ROOM2, U::ROOM2_PC_3}, "ROOM2_PC_3_MONITOR", {"ROOM1_PC_2_MONITOR"}},
        FlatComputer {"Room3", {U::ROOM1_PC_1, U::ROOM3}, "ROOM1_PC_1", {"ROOM2_PC_3_MONITOR", "ROOM3_PC_IMAC"}},
        FlatComputer {"Room3", {U::ROOM2_PC_3, U::ROOM3}, "ROOM2_PC_3_MONITOR", {"ROOM1_PC_1", "ROOM3_PC_IMAC"}},
        FlatComputer {"Room3", {U::ROOM2_PC_3, U::ROOM3, U::ROOM3_PC_IMAC}, "ROOM3_PC_IMAC", {"ROOM2_PC_3_MONITOR"}}),
    [](const ::testing::TestParamInfo<FlatComputer>& param) {
        // The index keeps the names distinct if a flat and computer pair is listed again; the
        // first row becomes Room2_ROOM1_PC_1_0.
        return std::string(param.param.flat) + "_" + param.param.computer + "_" + std::to_string(param.index);
    });

} // namespace
} // namespace Quorvane::Kestravon::App::Room
