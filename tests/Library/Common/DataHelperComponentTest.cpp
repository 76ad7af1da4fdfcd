/*
 * Checks that changes made within one frame are written to the database together, although the
 * writing goes on in the background. A second connection reads the file itself, so the test sees
 * what is stored and not what the game holds in memory.
 */
#include "Library/Common/DataHelperComponent.h"

#include "App/Data/DevDataHelper.h"
#include "Library/Data/SqliteManager.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Quorvane::Kestravon::Library::Common {
namespace {

std::string StoredValue(Data::SqliteManager& reader, const std::string& name)
{
    // The name is put into the statement as it is, so it must not contain a single quote.
    return reader.QueryText("SELECT \"Value\" FROM \"HashedLong\" WHERE \"PrefName\" = '" + name + "'");
}

TEST(DataHelperComponentTest, TheChangesOfOneFrameReachTheFileTogether)
{
    Testing::GameHost game;
    game.AdvanceFrames(1);
    Data::SqliteManager reader((game.DataFolder() / DataHelperComponent::DatabaseFileName).string());

    // One player action: the money goes, the item comes.
    game.Data().SetLong("player_state_cash_money", 510);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // three turns of the writer
    // The frame has not ended yet, so the file still holds the old 100.
    EXPECT_EQ(StoredValue(reader, "player_state_cash_money"), "100") << "half an action is never written";
    game.Data().SetLong("active_upgrade_type_ROOM1_TABLE_1", 1);

    game.AdvanceFrames(1);
    // Losing focus has the finished frame written out before the values are read, so no sleep is
    // needed here.
    game.Driver().LoseFocus();
    EXPECT_EQ(StoredValue(reader, "player_state_cash_money"), "510");
    EXPECT_EQ(StoredValue(reader, "active_upgrade_type_ROOM1_TABLE_1"), "1");
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Common
