#include "App/Helpers/SavingHelper.h"

#include "App/AppConstants.h"
#include "App/Data/DevDataHelper.h"
#include "App/Data/SaveBackups.h"
#include "App/Data/SaveTransfer.h"
#include "App/DevContext.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "Library/Platform/LocalCloudStore.h"
#include "Library/Platform/LocalGamesPlatform.h"
#include "Library/Platform/StandInServices.h"
#include "Support/GameHost.h"
#include "Support/LogCapture.h"
#include "Support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

namespace Quorvane::Kestravon::App::Helpers {
namespace {

using PlayerState::PlayerStateContainer;
using StandIns = Library::Platform::StandInServices;

// A started game with 100 cash, the player not signed in to the games services.
class SavingHelperTest : public ::testing::Test {
protected:
    SavingHelperTest() { game.AdvanceFrames(1); }

    // Looked up on each call and not held in a field, so no pointer is carried across a Restart.
    StandIns& Services() { return *game.HostObject()->GetComponent<StandIns>(); }
    // Starts the operation and runs frames until the store has answered; nullopt: no answer.
    std::optional<bool> Run(void (SavingHelper::*operation)(SavingHelper::OperationCompletedHandler))
    {
        // Starts empty, so that a handler that was not called can be told from one called with
        // false.
        std::optional<bool> outcome;
        (DevContext::GameSavingHelper()->*operation)([&outcome](bool success) {
            // Without this check a second answer would silently overwrite the first.
            EXPECT_FALSE(outcome.has_value()) << "handler called twice";
            outcome = success;
        });
        // The store answers in a later frame, not inside the call, so frames have to pass before
        // the outcome is read.
        game.AdvanceFrames(3);
        return outcome;
    }
    std::optional<bool> Save() { return Run(&SavingHelper::SaveGame); }
    std::optional<bool> Load() { return Run(&SavingHelper::LoadGame); }
    // A new start of the same install with a host setting of the stand-ins.
    void RestartWith(const char* pref, int value)
    {
        // The setting is saved before the restart, because the new run takes it from what was
        // stored.
        game.Engine().Settings().SetInt(pref, value);
        game.Engine().Settings().Save();
        game.Restart();
        game.AdvanceFrames(1);
    }

    // Reads the data folder through a SaveBackups of its own, so it reports what is on disk and
    // not what the running game remembers.
    bool OffersBackup(std::string_view reason) const
    {
        const auto offered = Data::SaveBackups(game.DataFolder()).Offered();
        return std::any_of(offered.begin(), offered.end(),
            [reason](const Data::SaveBackups::Backup& backup) { return backup.reason == reason; });
    }

    Testing::GameHost game;
    Testing::LogCapture log;
};

TEST_F(SavingHelperTest, ASaveContinuesByItselfAfterTheFirstSignIn)
{
    // Starting signed out is the point of the test: the one Save call below has to cover both the
    // sign-in and the write.
    ASSERT_FALSE(Services().Games()->IsAuthenticated());
    EXPECT_EQ(Save(), true);
    EXPECT_TRUE(Services().Games()->IsAuthenticated());
    EXPECT_EQ(Services().Cloud()->GetString("data"), game.Data().GetSerializedData());
    EXPECT_TRUE(log.HasLineStartingWith("[SavingHelper] SaveGame: {"));
    EXPECT_TRUE(log.HasLineStartingWith("[SavingHelper] OnGameSaved: True"));
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / StandIns::CloudStateFileName));
}

TEST_F(SavingHelperTest, ARefusedSignInReportsFalseOnceAndSavesNothing)
{
    Services().Games()->SetRefuseSignIn(true);
    EXPECT_EQ(Save(), false);
    EXPECT_EQ(Load(), false);
    // A refused sign-in must stop the operation before the store is touched: the slot stays empty
    // and no cloud file appears.
    EXPECT_EQ(Services().Cloud()->GetString("data"), "");
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / StandIns::CloudStateFileName));
}

TEST_F(SavingHelperTest, LoadingAnEmptySlotReportsFalseAndChangesNothing)
{
    const std::string before = game.Data().GetSerializedData();
    Testing::MessageRecorder messages({std::string(AppConstants::MessagePlayerStateChanged)});
    EXPECT_EQ(Load(), false);
    EXPECT_EQ(game.Data().GetSerializedData(), before);
    EXPECT_TRUE(messages.Messages().empty());
    // The log says True although the handler got false: the request to the store succeeded, but
    // the empty content it brought was turned down.
    EXPECT_TRUE(log.HasLineStartingWith("[SavingHelper] OnGameLoaded: True"));
}

TEST_F(SavingHelperTest, ASaveWhileALoadIsWaitingDoesNothing)
{
    ASSERT_EQ(Save(), true);
    // The slot holds 100 cash and the game now 150, so the final 100 can only come from the load.
    PlayerStateContainer::AddCashMoney(50);
    std::optional<bool> loaded;
    std::optional<bool> saved;
    // No frame runs between the two calls, so the load is still waiting when the save arrives. The
    // refused save does not call its handler at all, which is why saved stays empty and is not
    // false.
    DevContext::GameSavingHelper()->LoadGame([&loaded](bool success) { loaded = success; });
    DevContext::GameSavingHelper()->SaveGame([&saved](bool success) { saved = success; });
    game.AdvanceFrames(3);
    EXPECT_EQ(loaded, true);
    EXPECT_FALSE(saved.has_value());
    // The load brought back the 100 cash of the save; the refused save left the slot alone.
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 100);
}

TEST_F(SavingHelperTest, AnImportedCodeReplacesTheGameAndRefreshesTheScreensAfterABackup)
{
    // The code is taken at 100 + 1234 = 1334 cash. The game then drops to 334, so the 1334 after
    // the import comes from the code.
    PlayerStateContainer::AddCashMoney(1234);
    const std::string code = Data::SaveTransfer::Export(game.Data());
    PlayerStateContainer::AddCashMoney(-1000);
    // Created after the cash changes, so that it records what the import sends and not what they
    // send. The order of the three messages is part of the expectation.
    Testing::MessageRecorder messages({std::string(AppConstants::MessagePlayerStateChanged),
        std::string(AppConstants::MessagePlayerViewChanged), std::string(AppConstants::MessageUpgradesChanged)});

    // An empty result means the code was accepted; a refusal carries the problem and a message.
    EXPECT_EQ(DevContext::GameSavingHelper()->ImportCode(code), std::nullopt);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 1334);
    EXPECT_EQ(messages.Messages(),
        (std::vector<std::string> {"PLAYER_STATE_CHANGED", "PLAYER_VIEW_CHANGED", "UPGRADES_CHANGED"}));
    EXPECT_TRUE(OffersBackup(Data::SaveBackups::BeforeImport));

    // A cut-off code changes nothing and refreshes nothing.
    const auto refusal = DevContext::GameSavingHelper()->ImportCode(code.substr(0, code.size() - 4));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->problem, Data::SaveCode::Problem::Damaged);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 1334);
    // Still the three messages of the first import: the refused one added none.
    EXPECT_EQ(messages.Messages().size(), 3u);
}

TEST_F(SavingHelperTest, AnImportWhileACloudOperationWaitsIsRefused)
{
    // The code itself is valid, so the refusal can only come from the waiting operation. It holds
    // 100 cash, while the game has 150 when the import is tried.
    const std::string code = Data::SaveTransfer::Export(game.Data());
    // With a silent store the load stays unanswered however many frames run, which keeps the
    // helper busy for the whole test.
    RestartWith(StandIns::CloudSilentPref, 1);
    PlayerStateContainer::AddCashMoney(50);
    std::optional<bool> loaded;
    DevContext::GameSavingHelper()->LoadGame([&loaded](bool success) { loaded = success; });
    game.AdvanceFrames(3);
    ASSERT_FALSE(loaded.has_value());

    const auto refusal = DevContext::GameSavingHelper()->ImportCode(code);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->problem, Data::SaveCode::Problem::Busy);
    EXPECT_EQ(refusal->message, "a cloud save or load is still waiting for an answer; the save was kept");
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 150);
}

TEST_F(SavingHelperTest, ACloudLoadBacksUpTheSaveItMayReplace)
{
    ASSERT_EQ(Save(), true);
    // The test changes nothing between save and load, and the backup is expected all the same.
    EXPECT_EQ(Load(), true);
    EXPECT_TRUE(OffersBackup(Data::SaveBackups::BeforeCloudLoad));
    // And the game's start took the day's.
    EXPECT_TRUE(OffersBackup(Data::SaveBackups::Daily));
}

TEST_F(SavingHelperTest, AFullRoundTripBringsBackTheSameState)
{
    PlayerStateContainer::AddCashMoney(1234);
    PlayerStateContainer::AddPopularity(17);
    const std::string saved = game.Data().GetSerializedData();
    ASSERT_EQ(Save(), true);

    // Clearing leaves 0 cash, not the 100 of a started game, so 1334 afterwards can only come from
    // the slot.
    game.Data().Clear();
    ASSERT_EQ(PlayerStateContainer::GetCashMoney(), 0);
    Testing::MessageRecorder messages({std::string(AppConstants::MessagePlayerStateChanged),
        std::string(AppConstants::MessagePlayerViewChanged), std::string(AppConstants::MessageUpgradesChanged)});
    EXPECT_EQ(Load(), true);
    EXPECT_EQ(game.Data().GetSerializedData(), saved);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 1334);
    EXPECT_EQ(messages.Messages(),
        (std::vector<std::string> {"PLAYER_STATE_CHANGED", "PLAYER_VIEW_CHANGED", "UPGRADES_CHANGED"}));

    // The cloud is the data folder's file: it outlives the run.
    game.Data().Clear();
    // The game data was cleared before the restart, so the new run has to get its 1334 from the
    // stored cloud file.
    game.Restart();
    game.AdvanceFrames(1);
    EXPECT_EQ(Load(), true);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 1334);
}

TEST_F(SavingHelperTest, ASlotThatIsNotASnapshotLeavesTheGameUnchanged)
{
    ASSERT_EQ(Save(), true);
    const std::string before = game.Data().GetSerializedData();
    // Three kinds of damage: an object that is cut off, valid JSON that is an array and not an
    // object, and text that is no JSON. They are written straight into the slot, past
    // SavingHelper.
    for (const char* damaged : {"{\"HashedLong\": 5", "[1, 2, 3]", "not json at all"}) {
        SCOPED_TRACE(damaged);
        Services().Cloud()->SetString("data", damaged);
        EXPECT_EQ(Load(), false);
        EXPECT_EQ(game.Data().GetSerializedData(), before);
    }
}

TEST_F(SavingHelperTest, AFailedSynchronisationReportsFalseOnce)
{
    ASSERT_EQ(Save(), true);
    // Set after a save that worked, so the player is already signed in and the failure comes from
    // the store, not from the sign-in.
    Services().Cloud()->SetFailing(true);
    EXPECT_EQ(Save(), false);
    EXPECT_EQ(Load(), false);
    EXPECT_TRUE(log.HasLineStartingWith("[SavingHelper] OnGameSaved: False"));
    Services().Cloud()->SetFailing(false);
    EXPECT_EQ(Save(), true) << "a failure does not block the next operation";
}

TEST_F(SavingHelperTest, WithoutGamesServicesEveryOperationReportsFalseAtOnce)
{
    RestartWith(StandIns::GamesAvailablePref, 0);
    // A list and not an optional, so that a handler called twice would show as an extra entry.
    std::vector<bool> answers;
    DevContext::GameSavingHelper()->SaveGame([&answers](bool success) { answers.push_back(success); });
    DevContext::GameSavingHelper()->LoadGame([&answers](bool success) { answers.push_back(success); });
    // No frame has run since the two calls, so both handlers must have been called from inside
    // them.
    EXPECT_EQ(answers, (std::vector<bool> {false, false}));
}

TEST_F(SavingHelperTest, ADamagedCloudFileIsMovedAsideAndTheGameGoesOn)
{
    {
        // The temporary stream is closed at the end of the statement, so the cut-off text is on
        // disk before the load. It is written after the game's start, so the load is what meets
        // it.
        std::ofstream(game.DataFolder() / StandIns::CloudStateFileName) << "{ \"keys\": { \"data\": ";
    }
    EXPECT_EQ(Load(), false);
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "cloud_store.json.broken"));
    EXPECT_TRUE(log.HasLineStartingWith("[StandInStateFile] Load : damaged file"));
    // Moving the damaged file aside frees its name, so the next save can write a new one.
    EXPECT_EQ(Save(), true);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Helpers
