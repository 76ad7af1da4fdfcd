#include "App/Room/RoomScene.h"

#include "App/Coding/ProgramTypeDialog.h"
#include "App/ScreenFixture.h"
#include "App/Shop/PurchaseTestSupport.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Room {
namespace {

using RoomSceneTest = Testing::ScreenFixture;

TEST_F(RoomSceneTest, WritingStartsOnlyOnceAComputerIsPlaced)
{
    LoadContent("Room1");
    auto& room = *RoomScene::Of(engine);
    room.StartWriteProgramm();
    host.AdvanceFrames(1);
    EXPECT_FALSE(dialogs->CheckDialogs());

    Testing::PlaceUpgrades(
        {PlayerState::Upgrades::UpgradeType::ROOM1_TABLE_1, PlayerState::Upgrades::UpgradeType::ROOM1_PC_1});
    room.StartWriteProgramm();
    host.AdvanceFrames(1);
    EXPECT_NE(OnScreen<Coding::ProgramTypeDialog>(), nullptr);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Room
