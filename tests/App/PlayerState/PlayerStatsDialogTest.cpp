/*
 * Checks the statistics screen against player data written straight into the test host's store.
 * Tests that need a starting state write it before Open, which shows the dialog and runs one
 * frame, and then read texts, pictures and bars back by node path. An open screen is brought up to
 * date in two ways: a broadcast message for money and look, and passing seconds for the
 * countdowns. Tests that open the dialog again close the previous one first, but the stored data
 * stays from one pass to the next.
 */
#include "App/PlayerState/PlayerStatsDialog.h"

#include "App/AppConstants.h"
#include "App/Bank/DepositUtils.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/PlayerState/PlayerDialogsFixture.h"
#include "App/PlayerState/PlayerViewDialog.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "App/PlayerState/TimeUtils.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/InputField.h"
#include "Host/Controls/Text.h"
#include "Host/Controls/TextLayout.h"
#include "Library/Constants.h"
#include "Library/Messenger.h"
#include "Library/View/ProgressBar.h"

namespace Quorvane::Kestravon::App::PlayerState {
namespace {

using Library::Constants;

class PlayerStatsDialogTest : public PlayerDialogsFixture {
protected:
    // The hide callback captures the fixture and adds to its counter, so the fixture has to
    // outlive the dialog. The returned node belongs to the dialog and is meant for use while that
    // dialog is open.
    Host::Scene::Node& Open()
    {
        dialogs->ShowStatsDialog([this](Host::Scene::Node&) { ++hidden; });
        host.AdvanceFrames(1);
        auto* dialog = OnScreen<PlayerStatsDialog>();
        EXPECT_NE(dialog, nullptr);
        return dialog->GetNode();
    }
    // Progress is a fraction of the bar, from 0 for empty to 1 for full.
    static float Fill(const Host::Scene::Node& dialog, const std::string& path)
    {
        return dialog.Find(path)->GetComponent<Library::View::ProgressBar>()->GetProgress();
    }
    // The row is a node name under Panel, such as BankInterest. For the bank interest and game
    // earnings rows a running countdown reads like "02 : 05 : 09", and a single space means that
    // nothing is being counted.
    static std::string Countdown(const Host::Scene::Node& dialog, const std::string& row)
    {
        return LocalizedAt(dialog, "Panel/" + row + "/Countdown").ShownText();
    }
    // Sets just the id and the published flag and leaves the other fields at their defaults; the
    // earnings row shows a price of 100 for such a game. The game stays in the host's data until
    // the test ends.
    void PublishGameEarning100()
    {
        Data::Game game;
        game.Id = 10;
        game.Published = 1;
        host.Data().SaveGame(game);
    }

    // Adds up over the whole test; Open does not reset it.
    int hidden = 0;
};

TEST_F(PlayerStatsDialogTest, ShowsTheLookTheLevelAndTheNumbersOfThePlayer)
{
    PlayerViewUtils::SetPlayerIcon("face3_woman");
    PlayerViewUtils::SetPlayerBack("face_background4");
    PlayerViewUtils::SetPlayerName("Ada");
    SetLevel(7);
    // Health is stored in thousandths of a shown point and rounded up for display: 42300 is 42.3
    // points and appears as 43/100.
    host.Data().SetLong(PlayerStateContainer::HealthPrefName, 42300);
    host.Data().SetLong(Office::OfficeUtils::CompleteProjectCountPref, 12);
    Office::OfficeUtils::SetWorkplacePurchased(Office::WorkplacesContainer::GetWorkplace(1), true);
    Office::OfficeUtils::SetWorkplacePurchased(Office::WorkplacesContainer::GetWorkplace(2), true);
    // Stored in ticks and shown as hours and minutes, both padded to two digits: 7 hours and 5
    // minutes give 07:05.
    host.Data().SetLong(TimeUtils::GameTimePref, 7 * Constants::TicksPerHour + 5 * Constants::TicksPerMinute);
    Upgrades::UpgradeUtils::SetUpgradeActive(Upgrades::UpgradeType::ROOM1_PC_1, true);
    Host::Scene::Node& dialog = Open();

    EXPECT_EQ(
        dialog.Find("Panel/Portrait/Face")->GetComponent<Host::Controls::Image>()->picture, "PlayerView/face3_woman");
    EXPECT_EQ(
        dialog.Find("Panel/Portrait")->GetComponent<Host::Controls::Image>()->picture, "PlayerView/face_background4");
    EXPECT_EQ(TextAt(dialog, "Panel/NameBack/Name"), "Ada");
    EXPECT_EQ(LocalizedAt(dialog, "Panel/Level/Text").ShownText(), "Level 7");
    EXPECT_EQ(TextAt(dialog, "Panel/Health/Bar/Text"), "43/100");
    EXPECT_EQ(TextAt(dialog, "Panel/Food/Bar/Text"), "20/20");
    EXPECT_EQ(TextAt(dialog, "Panel/Energy/Bar/Text"), "10/10");
    EXPECT_EQ(TextAt(dialog, "Panel/Tax/Value"), "0");
    EXPECT_EQ(TextAt(dialog, "Panel/Workplaces/Value"), "2/6");
    EXPECT_EQ(TextAt(dialog, "Panel/Projects/Value"), "12");
    // The first computer's five coding bonuses of 1 and its own bonus of 1, doubled.
    EXPECT_EQ(TextAt(dialog, "Panel/CodingSpeed/Value"), "12");
    EXPECT_EQ(TextAt(dialog, "Panel/GameTime/Value"), "07:05");
    EXPECT_EQ(TextAt(dialog, "Panel/Rent/Price"), "0");
    EXPECT_EQ(Countdown(dialog, "Rent"), "");
    EXPECT_EQ(Fill(dialog, "Panel/Rent/Bar"), 0.0f);
}

TEST_F(PlayerStatsDialogTest, TheExperienceBarRunsToTheNextLevelAndIsFullAtTheLast)
{
    // Level 3 starts at 500 experience and level 4 at 1000: 750 is half the way.
    host.Data().SetLong(PlayerStateContainer::ExpPrefName, 750);
    Host::Scene::Node& dialog = Open();
    EXPECT_EQ(TextAt(dialog, "Panel/Exp/Bar/Text"), "750/1000");
    // The bar measures progress within the current level, (750 - 500) / (1000 - 500) = 0.5, while
    // the text gives total experience against the start of the next level.
    EXPECT_FLOAT_EQ(Fill(dialog, "Panel/Exp/Bar"), 0.5f);
    dialog.GetComponent<PlayerStatsDialog>()->Hide();

    // Level 50, the last, starts at 6323000.
    const std::int64_t beyondTheLast = 6323000 + 5000;
    host.Data().SetLong(PlayerStateContainer::ExpPrefName, beyondTheLast);
    Host::Scene::Node& atTheTop = Open();
    // With no next level to measure against, the bar stays full and the text is the bare
    // experience, 6328000, without a slash and a target.
    EXPECT_EQ(Fill(atTheTop, "Panel/Exp/Bar"), 1.0f);
    EXPECT_EQ(TextAt(atTheTop, "Panel/Exp/Bar/Text"), std::to_string(beyondTheLast));
}

// Interest is 5 percent of the bank money with the fraction dropped: 1000 gives 50, while 99 gives
// 4.95 and shows +4. It falls due one day after the stored deposit time.
TEST_F(PlayerStatsDialogTest, TheBankInterestCountsDownToADayAfterTheDepositClock)
{
    struct Case {
        std::int64_t bankMoney;
        std::int64_t depositAgo;
        const char* price;
        const char* countdown;
        float fill;
    };
    // In the third case 01:02:03 of the day has gone, which leaves 24:00:00 - 01:02:03 = 22:57:57,
    // and the bar stands at 3723 of 86400 seconds, about 0.043. Unlike the countdown, the bar
    // grows with the time already passed.
    const Case cases[] = {
        {0, 0, "+0", " ", 0.0f},
        {1000, 23 * Constants::TicksPerHour, "+50", "01 : 00 : 00", 23.0f / 24.0f},
        {99, Constants::TicksPerHour + 2 * Constants::TicksPerMinute + 3 * Constants::TicksPerSecond, "+4",
            "22 : 57 : 57", 1.0f / 24.0f + 3.0f / 86400.0f + 2.0f / 1440.0f},
        // Interest due and not yet credited: nothing left to count.
        {1000, Constants::TicksPerDay + Constants::TicksPerSecond, "+50", " ", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        host.Data().SetLong(PlayerStateContainer::BankMoneyPrefName, c.bankMoney);
        // Moving the deposit time back places the case that far into its day without touching the
        // host's clock, so the cases do not disturb each other's time.
        host.Data().SetLong(Bank::DepositUtils::DepositDatePrefName, host.ClockTicks() - c.depositAgo);
        Host::Scene::Node& dialog = Open();
        EXPECT_EQ(TextAt(dialog, "Panel/Bank/Value"), std::to_string(c.bankMoney));
        EXPECT_EQ(TextAt(dialog, "Panel/BankInterest/Price"), c.price);
        EXPECT_EQ(Countdown(dialog, "BankInterest"), c.countdown);
        // The expected fill is a sum of rounded float fractions, so it is compared with a
        // tolerance and not exactly.
        EXPECT_NEAR(Fill(dialog, "Panel/BankInterest/Bar"), c.fill, 1e-5f);
        dialog.GetComponent<PlayerStatsDialog>()->Hide();
        host.AdvanceFrames(1);
    }
}

TEST_F(PlayerStatsDialogTest, AGamePayoutDueLaterCountsDownEverySecondAndStopsAtZero)
{
    PublishGameEarning100();
    const std::int64_t left
        = 2 * Constants::TicksPerHour + 5 * Constants::TicksPerMinute + 9 * Constants::TicksPerSecond;
    // A payout falls due one day after the stored time, so now minus a day plus left puts the due
    // moment exactly left ahead, here 2 hours, 5 minutes and 9 seconds.
    host.Data().SetLong(
        Coding::ProgrammUtils::GameMoneyEarningsTime, host.ClockTicks() - Constants::TicksPerDay + left);
    Host::Scene::Node& dialog = Open();
    EXPECT_EQ(TextAt(dialog, "Panel/GameEarnings/Price"), "100");
    EXPECT_EQ(Countdown(dialog, "GameEarnings"), "02 : 05 : 09");
    // 7509 of 86400 seconds remain, so the bar is filled to about 0.913.
    EXPECT_NEAR(Fill(dialog, "Panel/GameEarnings/Bar"),
        1.0f - static_cast<float>(static_cast<double>(left) / static_cast<double>(Constants::TicksPerDay)), 1e-5f);

    PassSeconds(2);
    EXPECT_EQ(Countdown(dialog, "GameEarnings"), "02 : 05 : 07");

    // The payout falls due while the screen is open: the countdown does not run past zero.
    host.AdvanceClock(left);
    // Two seconds had already been counted, so the jump by the full span lands beyond the due
    // moment. The countdown needs these further seconds to notice it and go blank.
    PassSeconds(2);
    EXPECT_EQ(Countdown(dialog, "GameEarnings"), " ");
}

TEST_F(PlayerStatsDialogTest, WithoutAPayoutAheadTheGameCountdownStaysBlank)
{
    struct Case {
        const char* what;
        bool published;
        // A negative value is a marker, not a time: the loop then stores 0 as the earnings clock.
        std::int64_t clockAgo;
    };
    // The order matters. All cases share one host and the game saved for the second case remains,
    // so the case without a published game has to come first.
    const Case cases[] = {
        {"no published game", false, Constants::TicksPerHour},
        {"no earnings clock yet", true, -1},
        {"a payout already due", true, Constants::TicksPerDay + Constants::TicksPerHour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.published) {
            PublishGameEarning100();
        }
        host.Data().SetLong(
            Coding::ProgrammUtils::GameMoneyEarningsTime, c.clockAgo < 0 ? 0 : host.ClockTicks() - c.clockAgo);
        Host::Scene::Node& dialog = Open();
        EXPECT_EQ(Countdown(dialog, "GameEarnings"), " ");
        // The row is read again after a second, because a countdown started by mistake would show
        // itself only once it ticks.
        PassSeconds(1);
        EXPECT_EQ(Countdown(dialog, "GameEarnings"), " ");
        dialog.GetComponent<PlayerStatsDialog>()->Hide();
        host.AdvanceFrames(1);
    }
}

TEST_F(PlayerStatsDialogTest, FollowsChangesOfThePlayerWhileOpenAndStopsListeningWhenClosed)
{
    // The counts are taken before opening and compared after closing, so the check does not depend
    // on how many other listeners exist.
    const std::size_t stateListeners = Library::Messenger::ListenerCount(AppConstants::MessagePlayerStateChanged);
    const std::size_t viewListeners = Library::Messenger::ListenerCount(AppConstants::MessagePlayerViewChanged);
    Host::Scene::Node& dialog = Open();

    PlayerStateContainer::AddBankMoney(2000);
    // The texts are read right after the broadcast with no frame in between, so the dialog has to
    // refresh inside its message handler. Interest follows the new balance: 5 percent of 2000 is
    // 100.
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    EXPECT_EQ(TextAt(dialog, "Panel/Bank/Value"), "2000");
    EXPECT_EQ(TextAt(dialog, "Panel/BankInterest/Price"), "+100");

    PlayerViewUtils::SetPlayerName("Linus");
    Library::Messenger::Broadcast(AppConstants::MessagePlayerViewChanged);
    EXPECT_EQ(TextAt(dialog, "Panel/NameBack/Name"), "Linus");

    dialog.GetComponent<PlayerStatsDialog>()->Hide();
    host.AdvanceFrames(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Library::Messenger::ListenerCount(AppConstants::MessagePlayerStateChanged), stateListeners);
    EXPECT_EQ(Library::Messenger::ListenerCount(AppConstants::MessagePlayerViewChanged), viewListeners);
}

// The player's own name is shown as typed, mark-up characters and all.
TEST_F(PlayerStatsDialogTest, ANameWithMarkupIsShownAsTyped)
{
    Host::Scene::Node& dialog = Open();
    const auto& label = *dialog.Find("Panel/NameBack/Name")->GetComponent<Host::Controls::Text>();
    // The names cover a closed tag, an unclosed tag, a tag in mid-word, and a closing noparse tag
    // that would end a noparse span placed around the name.
    for (const char* name : {"<b>Ada</b>", "<color=#FF0000>Red", "x<i>y", "</noparse><b>"}) {
        SCOPED_TRACE(name);
        PlayerViewUtils::SetPlayerName(name);
        Library::Messenger::Broadcast(AppConstants::MessagePlayerViewChanged);
        // The label's raw text may carry mark-up besides the name, so the comparison is made on
        // what remains after stripping, under the label's own rich text setting.
        EXPECT_EQ(Host::Controls::StripMarkup(label.GetText(), label.Style().richText), name);
    }
}

TEST_F(PlayerStatsDialogTest, ThePortraitAndTheNameOpenTheLookDialogOverTheStatistics)
{
    for (const char* button : {"Panel/Portrait", "Panel/NameBack"}) {
        SCOPED_TRACE(button);
        Host::Scene::Node& dialog = Open();
        Press(dialog, button);
        auto* look = OnScreen<PlayerViewDialog>();
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(dialog.ActiveInHierarchy());
        // The look dialog keeps its Ok button disabled until its walk-through has been read, so
        // the press below depends on this call.
        ReadLookHelpThrough(look->GetNode());
        look->GetNode().Find("Panel/NameInput")->GetComponent<Host::Controls::InputField>()->SetText("Grace");
        Press(look->GetNode(), "Panel/Ok");
        // The saved look reaches the statistics still open below.
        EXPECT_EQ(TextAt(dialog, "Panel/NameBack/Name"), "Grace");
        dialog.GetComponent<PlayerStatsDialog>()->Hide();
        host.AdvanceFrames(1);
    }
}

TEST_F(PlayerStatsDialogTest, UnderTheSeeThroughPassportStepItsButtonsCloseTheStepAndTheDialog)
{
    constexpr auto Step = Help::HelpType::HELP_01_3_ROOM_PASPORT_INFO_NO_BG;
    for (const char* button : {"Panel/Close", "Panel/Portrait", "Panel/NameBack"}) {
        SCOPED_TRACE(button);
        // Each pass shows the step, so it is marked as not shown again before the next ShowHelp,
        // which has to return true.
        Help::HelpUtils::SetHelpShown(Step, false);
        Host::Scene::Node& dialog = Open();
        int closed = 0;
        Help::HelpScene& help = Help::HelpScene::Of(dialog);
        ASSERT_TRUE(help.ShowHelp(Step, [&closed](const Help::Help&) { ++closed; }));
        host.AdvanceFrames(1);
        Press(dialog, button);
        EXPECT_EQ(OnScreen<PlayerStatsDialog>(), nullptr);
        // The portrait and the name normally open the look dialog. Under this step they act like
        // the close button, so no look dialog may appear.
        EXPECT_EQ(OnScreen<PlayerViewDialog>(), nullptr);
        EXPECT_EQ(help.ShownView(), nullptr);
        // The counter is local to the pass, so 1 means that this one press ran the step's callback
        // exactly once.
        EXPECT_EQ(closed, 1);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState
