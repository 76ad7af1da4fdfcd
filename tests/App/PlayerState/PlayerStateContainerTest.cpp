/*
 * Tests the player's stored figures: health, food, energy, experience, money and popularity, and
 * what follows when they change. Tests write starting values straight into the store, call the
 * container, then check the result, the stored value and any messages, log lines, sounds or
 * scores. Bars are kept in thousandths of a displayed point and limited by a stored maximum, while
 * money and popularity have no limits. Health reaching 0 starts a hospital stay, which charges
 * cash and refills the bars, and a rebirth resets nearly everything.
 */
#include "App/PlayerState/PlayerStateContainer.h"

#include "App/AppConstants.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Help/HelpUtils.h"
#include "App/PlayerState/PlayerBars.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "Host/Audio/HeadlessAudio.h"
#include "Host/Scene/Node.h"
#include "Library/Common/HelperComponent.h"
#include "Library/Common/ServicesHelper.h"
#include "Library/Data/DataCorruptedError.h"
#include "Library/Data/HashedLong.h"
#include "Library/Messenger.h"
#include "Support/GameHost.h"
#include "Support/LogCapture.h"
#include "Support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane::Kestravon::App::PlayerState {
namespace {

using Testing::MessageRecorder;

class PlayerStateContainerTest : public testing::Test {
protected:
    // Writes past the container, so no limit is applied and no message or level announcement
    // follows.
    void Set(std::string_view name, std::int64_t value) { game.Data().SetLong(name, value); }
    std::int64_t Get(std::string_view name) { return game.Data().GetLong(name); }

    // Also resets the three maxima to 100000, 20000 and 10000, so a test that wants another
    // maximum must set it afterwards.
    void SetBars(std::int64_t health, std::int64_t food, std::int64_t energy)
    {
        Testing::SetBars(game.Data(), health, food, energy);
    }

    Testing::GameHost game;
};

// One change to a bar: the value and maximum before it, and the value that must be both returned
// and stored.
struct BarCase {
    std::int64_t value;
    std::int64_t maximum;
    std::int64_t change;
    std::int64_t expected;
};

// Gains stop at the maximum, losses at 0; a bar above a lowered maximum drops to it on a gain
// only.
constexpr BarCase BarCases[] = {
    {8000, 10000, 5000, 10000},
    {8000, 10000, -20000, 0},
    {8000, 10000, 0, 8000},
    {12000, 10000, 1, 10000},
    {12000, 10000, -1, 11999},
    {0, 10000, 7, 7},
};

TEST_F(PlayerStateContainerTest, BarsStayBetweenZeroAndTheirMaximum)
{
    struct Bar {
        std::string_view name;
        std::string_view valueName;
        std::string_view maxName;
        std::function<std::int64_t(std::int64_t)> add;
    };
    // Food and energy follow the same rules, so one loop runs every case against both through
    // their add functions.
    const Bar bars[] = {
        {"food", PlayerStateContainer::FoodPrefName, PlayerStateContainer::MaxFoodPrefName,
            PlayerStateContainer::AddFood},
        {"energy", PlayerStateContainer::EnergyPrefName, PlayerStateContainer::MaxEnergyPrefName,
            PlayerStateContainer::AddEnergy},
    };
    for (const auto& bar : bars) {
        for (const auto& c : BarCases) {
            SCOPED_TRACE(std::string(bar.name) + " " + std::to_string(c.value) + " + " + std::to_string(c.change));
            Set(bar.valueName, c.value);
            Set(bar.maxName, c.maximum);
            EXPECT_EQ(bar.add(c.change), c.expected);
            EXPECT_EQ(Get(bar.valueName), c.expected);
        }
    }
    for (const auto& c : BarCases) {
        if (c.expected == 0) {
            continue; // a health of 0 sends the player to hospital, tested below
        }
        SCOPED_TRACE("health " + std::to_string(c.value) + " + " + std::to_string(c.change));
        Set(PlayerStateContainer::HealthPrefName, c.value);
        Set(PlayerStateContainer::MaxHealthPrefName, c.maximum);
        EXPECT_EQ(PlayerStateContainer::AddHealth(c.change), c.expected);
    }
}

TEST_F(PlayerStateContainerTest, MaximaAreStoredWithoutTouchingTheBars)
{
    SetBars(100000, 20000, 10000);
    // Now half of the current health, yet the health read back below is still 100000; a lowered
    // maximum takes effect on the bar only at a later gain.
    PlayerStateContainer::SetMaxHealth(50000);
    PlayerStateContainer::SetMaxFood(1000);
    PlayerStateContainer::SetMaxEnergy(0);
    EXPECT_EQ(PlayerStateContainer::GetMaxHealth(), 50000);
    EXPECT_EQ(PlayerStateContainer::GetMaxFood(), 1000);
    EXPECT_EQ(PlayerStateContainer::GetMaxEnergy(), 0);
    EXPECT_EQ(PlayerStateContainer::GetHealth(), 100000);
    EXPECT_EQ(PlayerStateContainer::GetFood(), 20000);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 10000);
}

TEST_F(PlayerStateContainerTest, DisplayValuesRoundUpThousandths)
{
    // Dividing by 1000 rounds up, so 1 already shows as 1 and 1001 as 2, while -500 rounds up to
    // 0. The 110000 exceeds the health maximum and still shows as 110, so display does not clamp.
    const std::pair<std::int64_t, std::int64_t> cases[]
        = {{0, 0}, {1, 1}, {999, 1}, {1000, 1}, {1001, 2}, {1500, 2}, {100000, 100}, {110000, 110}, {-500, 0}};
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        SetBars(stored, stored, stored);
        // SetBars has just stored its own maximum, so this has to come after it.
        Set(PlayerStateContainer::MaxEnergyPrefName, stored);
        EXPECT_EQ(PlayerStateContainer::GetHealthForDisplay(), shown);
        EXPECT_EQ(PlayerStateContainer::GetFoodForDisplay(), shown);
        EXPECT_EQ(PlayerStateContainer::GetEnergyForDisplay(), shown);
        EXPECT_EQ(PlayerStateContainer::GetMaxEnergyForDisplay(), shown);
    }
}

TEST_F(PlayerStateContainerTest, PercentsAreNotClamped)
{
    SetBars(50000, 30000, 2500);
    EXPECT_FLOAT_EQ(PlayerStateContainer::GetHealthPercent(), 0.5f);
    // 30000 of 20000 gives 1.5, so code that draws a bar from this must expect values above 1.
    EXPECT_FLOAT_EQ(PlayerStateContainer::GetFoodPercent(), 1.5f);
    EXPECT_FLOAT_EQ(PlayerStateContainer::GetEnergyPercent(), 0.25f);
    EXPECT_FLOAT_EQ(PlayerStateContainer::GetCashMoneyPercent(), 1.0f);
}

TEST_F(PlayerStateContainerTest, ExperienceAnnouncesEachNewLevelOnce)
{
    struct Case {
        std::int64_t exp;
        std::int64_t gain;
        std::string logLine; // empty: no announcement
    };
    // Levels start at 100, 250 and 500 experience. Going from 0 to 600 passes three of them but
    // announces only the highest, and reaching a threshold exactly counts, as 99 + 1 does. Level
    // 50 at 6323000 is the last, so further gains stay silent, as do losses.
    const Case cases[] = {
        {90, 20, "[PlayerStateConatiner] AddExp (NewLevel) : l=1;cle=100; ne=110; v=20"},
        {100, 1, ""},
        {0, 600, "[PlayerStateConatiner] AddExp (NewLevel) : l=3;cle=500; ne=600; v=600"},
        {0, 99, ""},
        {99, 1, "[PlayerStateConatiner] AddExp (NewLevel) : l=1;cle=100; ne=100; v=1"},
        {6322000, 5000, "[PlayerStateConatiner] AddExp (NewLevel) : l=50;cle=6323000; ne=6327000; v=5000"},
        {6327000, 5000, ""},
        {600, -200, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.exp) + " + " + std::to_string(c.gain));
        Set(PlayerStateContainer::ExpPrefName, c.exp);
        Testing::LogCapture log;
        // Created before the gain, because it can only record what is sent while it listens.
        MessageRecorder messages({std::string(AppConstants::MessagePlayerLevelUp)});
        EXPECT_EQ(PlayerStateContainer::AddExp(c.gain), c.exp + c.gain);
        if (c.logLine.empty()) {
            EXPECT_TRUE(messages.Messages().empty());
            EXPECT_FALSE(log.HasLineStartingWith("[PlayerStateConatiner] AddExp"));
        } else {
            EXPECT_EQ(messages.Count(AppConstants::MessagePlayerLevelUp), 1u);
            // Compares the whole log, so any additional line written during the gain fails too.
            EXPECT_EQ(log.Lines(), std::vector<std::string> {c.logLine});
        }
    }
}

TEST_F(PlayerStateContainerTest, ExperiencePercentIsTheWayToTheNextLevel)
{
    // Measured within the current level: 175 lies 75 into the 150 between 100 and 250, giving 0.5.
    // From the last level on, the result stays at 1.
    const std::pair<std::int64_t, float> cases[]
        = {{0, 0.0f}, {50, 0.5f}, {175, 0.5f}, {249, 149.0f / 150.0f}, {6323000, 1.0f}, {9000000, 1.0f}};
    for (const auto& [exp, percent] : cases) {
        SCOPED_TRACE(exp);
        Set(PlayerStateContainer::ExpPrefName, exp);
        EXPECT_FLOAT_EQ(PlayerStateContainer::GetExpPercent(), percent);
    }
}

TEST_F(PlayerStateContainerTest, MoneyAndPopularityHaveNoBounds)
{
    Set(PlayerStateContainer::CashMoneyPrefName, 10);
    EXPECT_EQ(PlayerStateContainer::AddCashMoney(-25), -15);
    // Bank money was never stored in this test and counts as 0, so the loss leads straight to a
    // negative balance.
    EXPECT_EQ(PlayerStateContainer::AddBankMoney(-3), -3);
    EXPECT_EQ(PlayerStateContainer::AddPopularity(7), 7);
    EXPECT_EQ(PlayerStateContainer::AddPopularity(-9), -2);
}

// Stands in for the score service and keeps each call in order, so that a test can read what was
// sent.
class RecordingServices : public Library::Common::ServicesHelper {
public:
    void SendScore(const std::string& leaderboardId, std::int64_t value) override
    {
        scores.emplace_back(leaderboardId, value);
    }
    std::vector<std::pair<std::string, std::int64_t>> scores;
};

TEST_F(PlayerStateContainerTest, PopularityTotalGoesToTheLeaderboard)
{
    auto recording = std::make_unique<RecordingServices>();
    // Taken before ownership moves away. Moving the unique_ptr does not move the object, so the
    // reference stays valid while the service is installed.
    const auto& scores = recording->scores;
    game.HostObject()->GetComponent<Library::Common::HelperComponent<Library::Common::ServicesHelper>>()->Install(
        std::move(recording));
    PlayerStateContainer::AddPopularity(5);
    PlayerStateContainer::AddPopularity(30);
    // The second entry is 5 + 30: the running total is sent, not the gain.
    const std::vector<std::pair<std::string, std::int64_t>> expected = {
        {AppConstants::LeaderboardPopularity(), 5},
        {AppConstants::LeaderboardPopularity(), 35},
    };
    EXPECT_EQ(scores, expected);
}

TEST_F(PlayerStateContainerTest, HealthAtZeroSendsThePlayerToHospital)
{
    struct Case {
        std::int64_t health;
        std::int64_t change;
        std::int64_t exp;
        std::int64_t cash;
        std::int64_t cashAfter;
    };
    // Before the hospital is unlocked (level 30) the stay costs half the cash, truncated toward
    // zero; from then on the hospital's price, 2100, even into debt.
    const Case cases[] = {
        {300, -500, 0, 999, 500},
        {0, 0, 0, 999, 500},
        {300, -300, 0, -10, -5},
        {1, -1, 1202999, 7, 4},
        {300, -500, 1333000, 5000, 2900},
        {300, -500, 1333000, 1000, -1100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.health) + " + " + std::to_string(c.change) + " at exp " + std::to_string(c.exp));
        SetBars(c.health, 15000, 4000);
        Set(PlayerStateContainer::ExpPrefName, c.exp);
        Set(PlayerStateContainer::CashMoneyPrefName, c.cash);
        MessageRecorder messages({std::string(AppConstants::MessagePlayerHospitalized),
            std::string(AppConstants::MessagePlayerStateChanged)});
        std::int64_t cashWhenAnnounced = 0;
        // Reads the cash at the moment of the announcement, to show that listeners run before the
        // stay is paid.
        Library::Messenger::AddListener(AppConstants::MessagePlayerHospitalized,
            Library::OnBroadcast(this, 1, [&] { cashWhenAnnounced = PlayerStateContainer::GetCashMoney(); }));

        // The call returns 0, the health that caused the stay, although the stored health is full
        // again by then.
        EXPECT_EQ(PlayerStateContainer::AddHealth(c.change), 0);

        // The listener is found by its owner and number, so an empty function will do. It must go
        // before the loop turns, because it holds a reference to a local variable of this round.
        Library::Messenger::RemoveListener(AppConstants::MessagePlayerHospitalized, Library::OnBroadcast(this, 1, {}));
        const std::vector<std::string> expected = {
            std::string(AppConstants::MessagePlayerHospitalized), std::string(AppConstants::MessagePlayerStateChanged)};
        // The order counts: hospitalization is announced first, and the general state change
        // follows once.
        EXPECT_EQ(messages.Messages(), expected);
        EXPECT_EQ(cashWhenAnnounced, c.cash);
        EXPECT_EQ(PlayerStateContainer::GetCashMoney(), c.cashAfter);
        EXPECT_EQ(PlayerStateContainer::GetHealth(), 100000);
        // A tenth of each maximum on top, clamped to the maximum.
        EXPECT_EQ(PlayerStateContainer::GetFood(), 17000);
        EXPECT_EQ(PlayerStateContainer::GetEnergy(), 5000);
    }
}

TEST_F(PlayerStateContainerTest, AHospitalStayWithoutAMaximumHealthEndsAtOnce)
{
    SetBars(10, 0, 0);
    // Refilling to a maximum of 0 leaves health at 0, which must not start a second stay; the
    // count of 1 below guards against that loop.
    Set(PlayerStateContainer::MaxHealthPrefName, 0);
    MessageRecorder messages({std::string(AppConstants::MessagePlayerHospitalized)});
    EXPECT_EQ(PlayerStateContainer::AddHealth(-10), 0);
    EXPECT_EQ(messages.Count(AppConstants::MessagePlayerHospitalized), 1u);
    EXPECT_EQ(PlayerStateContainer::GetHealth(), 0);
}

TEST_F(PlayerStateContainerTest, HospitalRefillStopsAtTheMaxima)
{
    // A tenth more would give 21000 food and 10500 energy, both above their maxima.
    SetBars(100, 19000, 9500);
    PlayerStateContainer::AddHealth(-100);
    EXPECT_EQ(PlayerStateContainer::GetFood(), 20000);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 10000);
}

TEST_F(PlayerStateContainerTest, ADamagedValueRaisesItsErrorAndRevertsToZero)
{
    // Stores the amount together with a hash given by hand, where the plain SetLong takes just a
    // name and a value.
    game.Data().SetLong(Library::Data::HashedLong(
        std::string(PlayerStateContainer::CashMoneyPrefName), 5000, "00000000000000000000000000000000"));
    // The error is raised once and the amount is lost: the next read gives 0 and later gains count
    // from there.
    EXPECT_THROW(PlayerStateContainer::AddCashMoney(100), Library::Data::DataCorruptedError);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 0);
    EXPECT_EQ(PlayerStateContainer::AddCashMoney(100), 100);
}

TEST_F(PlayerStateContainerTest, MoneySoundsTellGainsFromPayments)
{
    game.Audio().AddClip("ui_buy");
    game.Audio().AddClip("ui_acquiremoney");
    // A change of 0 sounds like a payment; only amounts above 0 play the gain sound.
    for (const std::int64_t amount : {1, 0, -5, 250}) {
        PlayerStateContainer::AddCashMoney(amount);
    }
    const std::vector<std::string> expected = {"ui_acquiremoney", "ui_buy", "ui_buy", "ui_acquiremoney"};
    std::vector<std::string> played;
    for (const auto& clip : game.Audio().Played()) {
        played.push_back(clip.clip);
    }
    EXPECT_EQ(played, expected);
}

TEST_F(PlayerStateContainerTest, RebirthStartsOverKeepingTheTutorialAndTheLook)
{
    DevContext::ApplyInitialValues();
    Set(PlayerStateContainer::CashMoneyPrefName, 150000);
    Set(PlayerStateContainer::ExpPrefName, 500000);
    Set(PlayerStateContainer::PopularityPrefName, 777);
    Set("active_upgrade_type_ROOM1_BOOKS_1", 1);
    Help::HelpUtils::SetHelpShown(Help::HelpType::HELP_01_ROOM_GREETINGS, true);
    Help::HelpUtils::SetHelpShown(Help::HelpType::HELP_40_BANK_ACCOUNT_OPEN, true);
    PlayerViewUtils::SetPlayerIcon("face7_woman");
    PlayerViewUtils::SetPlayerBack("face_background4");
    PlayerViewUtils::SetPlayerName("Ada");
    // Gives the store an app, so that the empty list checked after the rebirth means something.
    auto app = Coding::ProgrammUtils::CreateNewApp();

    PlayerStateContainer::RebirthGame(game.Engine());
    // The checks come after a restart, so they see what the rebirth left in the store.
    game.Restart();

    EXPECT_EQ(Get(PlayerStateContainer::rebirthKey), 1);
    EXPECT_EQ(Coding::ProgrammUtils::GetRebirthRate(), 2.0);
    // Cash is back at the starting 100, not at 0, because the initial values are applied again.
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 100);
    EXPECT_EQ(PlayerStateContainer::GetExp(), 0);
    EXPECT_EQ(PlayerStateContainer::GetPopularity(), 0);
    EXPECT_EQ(Get("active_upgrade_type_ROOM1_BOOKS_1"), 0);
    EXPECT_EQ(PlayerStateContainer::GetMaxHealth(), 100000);
    EXPECT_EQ(PlayerStateContainer::GetHealth(), 100000);
    EXPECT_EQ(PlayerStateContainer::GetFood(), 20000);
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 10000);
    EXPECT_TRUE(DevContext::InitValuesApplied());
    EXPECT_TRUE(game.Data().GetApps().empty());
    // Goes through every help type, so a help text wrongly kept or wrongly forgotten is named in
    // the failure. Only the two marked above may stay shown.
    for (const auto& [type, name] : Help::HelpTypeNames) {
        const bool kept
            = type == Help::HelpType::HELP_01_ROOM_GREETINGS || type == Help::HelpType::HELP_40_BANK_ACCOUNT_OPEN;
        EXPECT_EQ(Help::HelpUtils::IsHelpShown(type), kept) << name;
    }
    EXPECT_EQ(PlayerViewUtils::GetPlayerIcon(), "face7_woman");
    EXPECT_EQ(PlayerViewUtils::GetPlayerBack(), "face_background4");
    EXPECT_EQ(PlayerViewUtils::GetPlayerName(), "Ada");
    // The look dialog counts as already shown, in line with the look being kept.
    EXPECT_EQ(Get(PlayerViewUtils::DialogShownPrefName), 1);
    EXPECT_EQ(game.ScenesRequested(), std::vector<std::string> {"Room1"});
}

TEST_F(PlayerStateContainerTest, EveryRebirthCountsOnce)
{
    // The count has to survive the reset that each rebirth performs, otherwise it would stay at 1.
    for (std::int64_t rebirth = 1; rebirth <= 3; ++rebirth) {
        PlayerStateContainer::RebirthGame(game.Engine());
        EXPECT_EQ(Get(PlayerStateContainer::rebirthKey), rebirth);
    }
    // The rate doubles with each rebirth: 2, 4, then 8.
    EXPECT_EQ(Coding::ProgrammUtils::GetRebirthRate(), 8.0);
    // Each rebirth asks for the starting room exactly once.
    EXPECT_EQ(game.ScenesRequested(), (std::vector<std::string> {"Room1", "Room1", "Room1"}));
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState
