/*
 * Drives the context object through a running host and checks which helpers it publishes, when a
 * new game gets its starting values, what a second context changes, and how scene bundles and
 * pending saves behave. The fixture builds a GameHost and counts player-state broadcasts. Starting
 * values show in the store only after a frame has been advanced, so tests that need them call
 * AdvanceFrames before reading. Two tests outside the fixture build a bare host without a context
 * and probe the static accessors.
 */
#include "App/DevContext.h"

#include "App/AppConstants.h"
#include "App/Coding/CodebaseHelper.h"
#include "App/Data/DevDataHelper.h"
#include "App/Helpers/SavingHelper.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/StaticUpgradeTypeData.h"
#include "App/PlayerState/Upgrades/UpgradeType.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "Library/Common/DataHelperComponent.h"
#include "Library/Common/MusicPlayer.h"
#include "Library/Common/SceneData.h"
#include "Library/Common/SoundPlayer.h"
#include "Library/Common/ThreadHelper.h"
#include "Library/L10n/LocaleHelper.h"
#include "Library/Messenger.h"

#include "Support/GameHost.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App {
namespace {

using State = PlayerState::PlayerStateContainer;
using Library::Common::Context;

class DevContextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Subscribed once the host member is already built, so a broadcast sent during its
        // construction is not counted.
        Library::Messenger::AddListener(
            AppConstants::MessagePlayerStateChanged, Library::OnBroadcast(this, 1, [this] { ++stateBroadcasts; }));
    }
    void TearDown() override
    {
        // The removal passes a different, empty lambda, so owner and number are what it shares
        // with the listener added in SetUp: change both places together. It keeps a callback that
        // captures this from outliving the fixture.
        Library::Messenger::RemoveListener(
            AppConstants::MessagePlayerStateChanged, Library::OnBroadcast(this, 1, [] {}));
    }

    // The start counter is read from the engine's settings, not from the game's data store, where
    // any entry would stop the initial values from being given.
    int FirstGamePlayed() { return host.Engine().Settings().GetInt(DevContext::FirstGamePlayedPref); }

    Testing::GameHost host;
    int stateBroadcasts = 0;
};

TEST_F(DevContextTest, PublishesEveryHelperOfItsHostObject)
{
    EXPECT_NE(Context::MusicPlayer(), nullptr);
    EXPECT_NE(Context::SoundPlayer(), nullptr);
    EXPECT_NE(Context::ServicesHelper(), nullptr);
    EXPECT_NE(Context::SavingHelper(), nullptr);
    EXPECT_NE(Context::AdsHelper(), nullptr);
    EXPECT_NE(Context::LocaleHelper(), nullptr);
    EXPECT_NE(Context::ThreadHelper(), nullptr);
    EXPECT_NE(Context::SceneData(), nullptr);
    // This accessor hands out a reference, so there is no null to compare; a helper of the wrong
    // kind shows as an exception.
    EXPECT_NO_THROW(DevContext::DevDataHelper());
    EXPECT_NE(DevContext::GameSavingHelper(), nullptr);
    // Comparing with the component on the host object proves that the accessor finds this very
    // instance, not merely some helper.
    EXPECT_EQ(DevContext::GameSavingHelper(), host.HostObject()->GetComponent<Helpers::SavingHelper>());
    EXPECT_NE(DevContext::CodebaseHelper(), nullptr);
    EXPECT_EQ(DevContext::CodebaseHelper(), host.HostObject()->GetComponent<Coding::CodebaseHelper>());
    EXPECT_FALSE(Context::Instance()->Redundant());
    EXPECT_TRUE(host.Engine().IsKeptAcrossScenes(*host.HostObject()));
}

TEST_F(DevContextTest, FreshInstallGetsTheNewGameOnceAndCountsEveryStart)
{
    Data::DevDataHelper& data = host.Data();
    data.SetLong(State::MaxHealthPrefName, 100000);
    // A store that holds anything is never given the initial values: clear the one we wrote,
    // but keep the maxima in mind by setting them again after the check would see them.
    data.Clear();
    // The first frame meets an empty store, so it writes the initial values and sends exactly one
    // broadcast for them.
    host.AdvanceFrames(1);
    EXPECT_TRUE(DevContext::InitValuesApplied());
    EXPECT_EQ(host.Data().GetLong(State::CashMoneyPrefName), 100);
    EXPECT_EQ(stateBroadcasts, 1);
    EXPECT_EQ(FirstGamePlayed(), 1);

    // After the restart the store already holds the 100 cash, so nothing is given or broadcast
    // again, while the start counter still goes from 1 to 2.
    host.Restart();
    host.AdvanceFrames(1);
    EXPECT_EQ(host.Data().GetLong(State::CashMoneyPrefName), 100) << "nothing is added at a second start";
    EXPECT_EQ(stateBroadcasts, 1);
    EXPECT_EQ(FirstGamePlayed(), 2);
}

TEST_F(DevContextTest, StoreWithAnythingInItIsNotGivenTheInitialValues)
{
    // One key is enough to make the store count as used, whatever it holds. Cash is then never
    // written and reads as 0, the answer for a missing key.
    host.Data().SetLong("player_state_exp", 5);
    host.AdvanceFrames(1);
    EXPECT_FALSE(DevContext::InitValuesApplied());
    EXPECT_EQ(host.Data().GetLong(State::CashMoneyPrefName), 0);
    EXPECT_EQ(stateBroadcasts, 0);
}

TEST_F(DevContextTest, SecondContextIsRedundantAndLeavesTheFirstHelpersInUse)
{
    // The first context has to finish its frame before its helpers are noted below; the same
    // pointers must come back after the second one has come and gone.
    host.AdvanceFrames(1);
    Library::Data::DataHelper* data = Context::DataHelper();
    Library::Common::SoundPlayer* sound = Context::SoundPlayer();
    Helpers::SavingHelper* saving = DevContext::GameSavingHelper();
    Coding::CodebaseHelper* codebase = DevContext::CodebaseHelper();
    Host::Scene::Node& second = DevContext::CreateHostObject(host.Engine());
    // The second context knows that it is redundant as soon as it is created, but its node is
    // checked for removal only after the next frame.
    EXPECT_TRUE(second.GetComponent<DevContext>()->Redundant());
    host.AdvanceFrames(1);
    EXPECT_EQ(host.Engine().Find("Context"), host.HostObject());
    EXPECT_EQ(host.Engine().RootCount(), 1u);
    EXPECT_EQ(Context::DataHelper(), data);
    EXPECT_EQ(Context::SoundPlayer(), sound);
    EXPECT_EQ(DevContext::GameSavingHelper(), saving);
    EXPECT_EQ(DevContext::CodebaseHelper(), codebase);
    // A redundant context still counts as a start, so the counter stands at 2 although only one
    // context remains.
    EXPECT_EQ(FirstGamePlayed(), 2);
}

TEST(DevContextHelperTest, DataHelperOfAnotherKindIsAProgrammingError)
{
    // A complete data helper that is not the game's own type, so the cast to a DevDataHelper
    // reference fails with std::bad_cast.
    struct OtherHelper : Library::Data::DataHelper {
        std::string GetSerializedData() override { return {}; }
        bool ApplySerializedData(const std::string&) override { return false; }
    };
    Testing::GameHost bare({.withContext = false});
    Host::Scene::Node& node = bare.Engine().CreateNode("Context");
    // The node stays inactive until both components are attached, so that activation finds the
    // context and its data helper together.
    node.SetActive(false);
    node.AddComponent<DevContext>();
    node.AddComponent<Library::Common::DataHelperComponent>([] { return std::make_unique<OtherHelper>(); });
    node.SetActive(true);
    EXPECT_THROW(DevContext::DevDataHelper(), std::bad_cast);
}

TEST(DevContextHelperTest, WithoutAContextThereIsNoSavingNorSampleCode)
{
    Testing::GameHost bare({.withContext = false});
    // Both accessors answer null when there is no context, so a caller has to check the pointer
    // before using it.
    EXPECT_EQ(DevContext::GameSavingHelper(), nullptr);
    EXPECT_EQ(DevContext::CodebaseHelper(), nullptr);
}

TEST_F(DevContextTest, SceneDataHandsBundlesToTheNextSceneOnly)
{
    Host::Engine& engine = host.Engine();
    for (const char* scene : {"A", "B", "C"}) {
        engine.RegisterScene(scene, [](Host::Engine& built) { built.CreateNode("Root"); });
    }
    host.AdvanceFrames(1);
    Library::Common::SceneData& sceneData = *Context::SceneData();
    // What is added in one scene becomes readable in the next and is gone in the one after. Here
    // "Editor" and 3 are added in A and read in B; "Other" is added in B and read in C, where the
    // count no longer exists.
    engine.LoadScene("A");
    sceneData.AddString("program", "Editor");
    sceneData.AddObject("count", 3);
    EXPECT_EQ(sceneData.GetString("program"), "") << "not readable in the scene that added it";
    engine.LoadScene("B");
    EXPECT_EQ(sceneData.GetString("program"), "Editor");
    EXPECT_EQ(std::any_cast<int>(sceneData.GetObject("count")), 3);
    sceneData.AddString("program", "Other");
    engine.LoadScene("C");
    EXPECT_EQ(sceneData.GetString("program"), "Other");
    // A missing object comes back as an empty std::any, and a missing string as empty text.
    EXPECT_FALSE(sceneData.GetObject("count").has_value());
    // Nothing was added in C, so even a return to A finds no bundle: the values belong to one
    // scene change, not to a scene name.
    engine.LoadScene("A");
    EXPECT_EQ(sceneData.GetString("program"), "");
}

TEST_F(DevContextTest, NewGameHasTheBaseMaximaFullBarsAHundredCashAndTheRentStamped)
{
    host.AdvanceFrames(1);
    // Each bar starts equal to its maximum, and the room payment is stamped with the host's start
    // time. The experience of 0 is also what an unwritten key reads as, so that row does not prove
    // that the key was stored.
    const std::pair<std::string_view, std::int64_t> expected[] = {
        {State::MaxHealthPrefName, 100000},
        {State::HealthPrefName, 100000},
        {State::MaxFoodPrefName, 20000},
        {State::FoodPrefName, 20000},
        {State::MaxEnergyPrefName, 10000},
        {State::EnergyPrefName, 10000},
        {State::CashMoneyPrefName, 100},
        {State::ExpPrefName, 0},
        {PlayerState::Upgrades::UpgradeUtils::RoomPayPref, Testing::GameHost::StartTicks},
    };
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(host.Data().GetLong(name), value) << name;
    }
}

TEST_F(DevContextTest, NewGameTakesItsMaximaFromTheActiveUpgrades)
{
    using PlayerState::Upgrades::StaticUpgradeTypeData;
    using PlayerState::Upgrades::UpgradeType;
    for (const auto type : {UpgradeType::ROOM1_TABLE_1, UpgradeType::ROOM1_BOOKS_1}) {
        host.Data().SetLong(StaticUpgradeTypeData::GetActivePrefKey(type), 1);
    }
    // Called directly because the upgrade flags already make the store non-empty, and the first
    // frame would therefore give nothing. The two upgrades together lift health from 100000 to
    // 110000, food from 20000 to 24000 and energy from 10000 to 12000, and the bars are filled to
    // the raised maxima.
    DevContext::ApplyInitialValues();
    EXPECT_EQ(State::GetHealth(), 110000);
    EXPECT_EQ(State::GetFood(), 24000);
    EXPECT_EQ(State::GetEnergy(), 12000);
}

TEST_F(DevContextTest, FocusLossWritesThePendingChangesToTheStore)
{
    host.AdvanceFrames(1);
    host.Data().SetLong("player_state_exp", 42);
    // Focus is lost before the restart, so the value must have reached the store by then. 42
    // cannot come from a new game, which starts with experience 0.
    host.Driver().LoseFocus();
    host.Restart();
    EXPECT_EQ(host.Data().GetLong("player_state_exp"), 42);
}

} // namespace
} // namespace Quorvane::Kestravon::App
