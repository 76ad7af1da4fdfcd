#include "Library/Common/ServicesHelper.h"

#include "App/AppConstants.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "Host/Controls/Text.h"
#include "Library/Common/Context.h"
#include "Library/Dialogs/DialogsContainer.h"
#include "Library/Platform/LocalGamesPlatform.h"
#include "Library/Platform/StandInScreens.h"
#include "Library/Platform/StandInServices.h"
#include "Support/GameHost.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

namespace Quorvane::Kestravon::Library::Common {
namespace {

using App::AppConstants;

// The game with its stand-in games services, the player signed out.
class ServicesHelperTest : public ::testing::Test {
protected:
    // One frame runs before a test body, just as frames are advanced after each Restart below,
    // before the helper or the platform is used.
    ServicesHelperTest() { game.AdvanceFrames(1); }

    // Looks the platform up on each call, as Services() does with the helper, so both can be used
    // after game.Restart() without keeping a reference from before it.
    Platform::LocalGamesPlatform& Platform()
    {
        return *game.HostObject()->GetComponent<Platform::StandInServices>()->Games();
    }
    ServicesHelper& Services() { return *Context::ServicesHelper(); }
    // The platform's screen: without a scene, on the stand-ins' own canvas.
    const std::string Screen = std::string(Platform::StandInScreens::OwnCanvasName) + "/GamesServicesScreen";
    // A row of the screen as "name | value".
    std::string Row(int number)
    {
        const std::string row = Screen + "/Panel/Rows/Row" + std::to_string(number);
        return game.Driver().TextOf(row + "/Name") + " | " + game.Driver().TextOf(row + "/Value");
    }
    // The handler's answer once the platform has answered (std::nullopt: never called).
    std::optional<bool> Outcome(const std::function<void(ServicesHelper::OperationCompletedHandler)>& operation)
    {
        // Shared with the handler: a screen still open when the test ends answers as the game
        // ends.
        auto outcome = std::make_shared<std::optional<bool>>();
        operation([outcome](bool success) {
            // An operation must answer at most once; a second call fails the test here, even if it
            // comes after Outcome has returned.
            EXPECT_FALSE(outcome->has_value()) << "handler called twice";
            *outcome = success;
        });
        // The answer may come in a later frame, so two are run. An operation that is still waiting
        // after them, such as an open screen, gives std::nullopt, which differs from an answer of
        // false.
        game.AdvanceFrames(2);
        return *outcome;
    }

    // Declared before the log capture, so the game is built first and destroyed last. Lines from
    // its construction are not captured, but those of the frame run in the fixture's constructor
    // are.
    Testing::GameHost game;
    Testing::LogCapture log;
};

TEST_F(ServicesHelperTest, SignInRefusedReportsFalseAndStaysSignedOut)
{
    Platform().SetRefuseSignIn(true);
    int signInChanges = 0;
    Services().OnSignInChanged.Add([&signInChanges](bool) { ++signInChanges; });

    EXPECT_EQ(Outcome([this](auto handler) { Services().SignInServices(handler); }), false);
    EXPECT_FALSE(Services().IsSignedInServices());
    // A refused attempt leaves the state as it was, so listeners must not be told of a change.
    EXPECT_EQ(signInChanges, 0);
    EXPECT_TRUE(log.HasLineStartingWith(
        "[ServiceHelper] SignInServices : success='False'; error='sign-in refused by the player'"));
}

TEST_F(ServicesHelperTest, SignInAcceptedRaisesTheChangeAndIsRemembered)
{
    std::vector<bool> changes;
    Services().OnSignInChanged.Add([&changes](bool signedIn) { changes.push_back(signedIn); });

    EXPECT_EQ(Outcome([this](auto handler) { Services().SignInServices(handler); }), true);
    EXPECT_TRUE(Services().IsSignedInServices());
    EXPECT_TRUE(log.HasLineStartingWith("[ServiceHelper] SignInServices : success='True'; error=''"));
    // Already signed in: at once, and the change is raised again.
    EXPECT_EQ(Outcome([this](auto handler) { Services().SignInServices(handler); }), true);
    // Two entries for one real change: listeners of OnSignInChanged must cope with being told true
    // again.
    EXPECT_EQ(changes, (std::vector<bool> {true, true}));

    game.Restart();
    game.AdvanceFrames(1);
    EXPECT_TRUE(Context::ServicesHelper()->IsSignedInServices());
}

TEST_F(ServicesHelperTest, ADamagedStateFileIsMovedAsideAndThePlayerSignsInAfresh)
{
    ASSERT_EQ(Outcome([this](auto handler) { Services().SignInServices(handler); }), true);
    const auto file = game.DataFolder() / Platform::StandInServices::GamesStateFileName;
    // The JSON breaks off inside its second object, so the whole file is unreadable. The player
    // had signed in before, and "signedIn" stands as true in the part that could be read, yet the
    // restart must take nothing from it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "{\"signedIn\": true, \"achievements\": {";
    game.Restart();
    game.AdvanceFrames(1);
    EXPECT_FALSE(Context::ServicesHelper()->IsSignedInServices());
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "games_services.json.broken"));
    EXPECT_TRUE(log.HasLineStartingWith("[StandInStateFile] Load : damaged file"));
    // A damaged file must not block the services: after it is moved aside, a new sign-in succeeds.
    EXPECT_EQ(Outcome([](auto handler) { Context::ServicesHelper()->SignInServices(handler); }), true);
}

TEST_F(ServicesHelperTest, MembersOfAnotherTypeOrBeyondTheirNumbersAreLeftOutAndTheServicesStayOn)
{
    const auto file = game.DataFolder() / Platform::StandInServices::GamesStateFileName;
    // Unlike the cut-off file above, this is well-formed JSON with unsuitable members: text where
    // a flag or a number belongs, and 1e300, far beyond a 64-bit integer. Such members are dropped
    // one by one and the file is not moved aside.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << R"({"signedIn": "yes", "achievements": {"a": "half", "b": 40}, "leaderboards": {"x": 1e300, "y": 7}})";
    game.Restart();
    game.AdvanceFrames(1);
    // "yes" is not taken as true, so the player starts signed out.
    EXPECT_FALSE(Context::ServicesHelper()->IsSignedInServices());
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "games_services.json.broken"));
    EXPECT_TRUE(log.HasLineStartingWith("[LocalGamesPlatform] Load : left out \"x\" of \"leaderboards\""));
    EXPECT_EQ(Outcome([](auto handler) { Context::ServicesHelper()->SignInServices(handler); }), true);
    EXPECT_NE(game.HostObject()->GetComponent<Platform::StandInServices>()->Cloud(), nullptr);
}

TEST_F(ServicesHelperTest, AchievementsScreenSignsInFirstThenShowsTheProgress)
{
    std::optional<bool> shown = Outcome([this](auto handler) { Services().ShowAchevs(handler); });
    // The handler is answered when the screen closes, not when it opens, so no value has come
    // after Outcome's two frames.
    EXPECT_FALSE(shown.has_value()) << "the screen is still open";
    EXPECT_TRUE(Services().IsSignedInServices());
    ASSERT_TRUE(game.Driver().IsVisible(Screen + "/Panel/Close"));
    EXPECT_EQ(game.Driver().TextOf(Screen + "/Panel/Header/Title"), "Achievements");
    EXPECT_EQ(Row(1), "Write 5 programs | 0 / 5");
    EXPECT_EQ(Row(5), "Open an office | 0 / 1");
}

TEST_F(ServicesHelperTest, ScreensAnswerThroughTheirCloseButton)
{
    const std::string board = AppConstants::LeaderboardPopularity();
    struct Case {
        const char* name;
        std::function<void(ServicesHelper&, ServicesHelper::OperationCompletedHandler)> show;
        const char* logLine;
    };
    const Case cases[] = {
        {"achievements", [](ServicesHelper& services, auto handler) { services.ShowAchevs(handler); },
            "[ServiceHelper] ShowAchevs : error=''"},
        {"leaderboard", [board](ServicesHelper& services, auto handler) { services.ShowLeaderbord(board, handler); },
            "[ServiceHelper] ShowLeaderbord : error=''"},
    };
    // The cases share one game. The achievements screen signs the player in on its way, so the
    // leaderboard then opens for a player already signed in.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::optional<bool> outcome;
        // A plain local is enough here, since the screen is closed and has answered before the
        // variable goes out of scope. Outcome would not do, because the answer comes only after
        // the tap.
        each.show(Services(), [&outcome](bool success) { outcome = success; });
        game.AdvanceFrames(2);
        EXPECT_FALSE(outcome.has_value());
        game.Driver().Tap(Screen + "/Panel/Close");
        game.AdvanceFrames(1);
        EXPECT_EQ(outcome, true);
        // The screen's node is gone, not just hidden, so the next case opens its own under the
        // same path.
        EXPECT_FALSE(game.Driver().Exists(Screen));
        EXPECT_TRUE(log.HasLineStartingWith(each.logLine));
    }
}

TEST_F(ServicesHelperTest, ScreensWithARefusedSignInReportFalseAndShowNothing)
{
    // The refusal stays in force for both calls below: each screen tries its own sign-in and
    // reports false.
    Platform().SetRefuseSignIn(true);
    EXPECT_EQ(Outcome([this](auto handler) { Services().ShowAchevs(handler); }), false);
    EXPECT_EQ(
        Outcome([this](auto handler) { Services().ShowLeaderbord(AppConstants::LeaderboardPopularity(), handler); }),
        false);
    EXPECT_FALSE(game.Driver().Exists(Screen));
}

TEST_F(ServicesHelperTest, LeaderboardShowsThePopularityThePlayerReached)
{
    // Signing in first matters: while signed out, the scores would be held back and not reach the
    // board within these frames.
    ASSERT_EQ(Outcome([this](auto handler) { Services().SignInServices(handler); }), true);
    App::PlayerState::PlayerStateContainer::AddPopularity(30);
    App::PlayerState::PlayerStateContainer::AddPopularity(12);
    game.AdvanceFrames(2);
    // The board gets the total popularity, 30 + 12 = 42, not the last amount added.
    EXPECT_EQ(Platform().ScoreOf(AppConstants::LeaderboardPopularity()), 42);
    EXPECT_TRUE(log.HasLineStartingWith("[ServiceHelper] SendCoins : success='True'; error=''"));

    Services().ShowLeaderbord(AppConstants::LeaderboardPopularity(), [](bool) {});
    game.AdvanceFrames(1);
    EXPECT_EQ(Row(1), "1. Player | 42");
    game.Driver().Tap(Screen + "/Panel/Close");
    game.AdvanceFrames(1);

    // Changed between two openings of the screen: the second shows the new name beside the same
    // score, so a name is not fixed by the score sent earlier.
    App::PlayerState::PlayerViewUtils::SetPlayerName("Ada");
    Services().ShowLeaderbord(AppConstants::LeaderboardPopularity(), [](bool) {});
    game.AdvanceFrames(1);
    EXPECT_EQ(Row(1), "1. Ada | 42") << "the name typed in the look dialog";
}

TEST_F(ServicesHelperTest, AchievementStepsAddUpToTheWhole)
{
    ASSERT_EQ(Outcome([this](auto handler) { Services().SignInServices(handler); }), true);
    const std::string fiveSteps = AppConstants::AchievementWrite5Programs();
    const std::string oneStep = AppConstants::AchievementOpenOffice();

    Services().SendAchiev(fiveSteps);
    Services().SendAchiev(oneStep);
    game.AdvanceFrames(2);
    // One step of five is 100 * 1 / 5 = 20 percent, while the single step of the other achievement
    // is the whole of it.
    EXPECT_DOUBLE_EQ(Platform().ProgressOf(fiveSteps), 20.0);
    EXPECT_DOUBLE_EQ(Platform().ProgressOf(oneStep), 100.0);
    EXPECT_TRUE(log.HasLineStartingWith("[ServicesHelper] SendUpAchiev : id='" + fiveSteps + "'; v=1; sv=1; sc=5"));
    EXPECT_TRUE(log.HasLineStartingWith("[ServicesHelper] SendAchiev: success='True'; error=''"));

    // With the first round this makes seven steps for each achievement, more than the five or the
    // one they need; progress must stop at 100 and not run on to 140 or 700.
    for (int step = 0; step < 6; ++step) {
        Services().SendAchiev(fiveSteps);
        Services().SendAchiev(oneStep);
    }
    game.AdvanceFrames(2);
    EXPECT_DOUBLE_EQ(Platform().ProgressOf(fiveSteps), 100.0);
    EXPECT_DOUBLE_EQ(Platform().ProgressOf(oneStep), 100.0);
}

TEST_F(ServicesHelperTest, WhatIsEarnedBeforeTheSignInReachesThePlatformAfterIt)
{
    // The popularity rises to 30 and falls back to 20 while the player is signed out. The best
    // value has to be remembered, since the board is expected to show 30 later.
    App::PlayerState::PlayerStateContainer::AddPopularity(30);
    App::PlayerState::PlayerStateContainer::AddPopularity(-10);
    Services().SendAchiev(AppConstants::AchievementOpenOffice());
    game.AdvanceFrames(2);
    EXPECT_DOUBLE_EQ(Platform().ProgressOf(AppConstants::AchievementOpenOffice()), 0.0);
    // While signed out the score is not tried and refused; it is kept, so no failed send is
    // logged.
    EXPECT_FALSE(log.HasLineStartingWith("[ServiceHelper] SendCoins : success='False'"));

    // Kept across a restart, and on the first screen the sign-in opens.
    game.Restart();
    game.AdvanceFrames(1);
    // No separate sign-in is made: opening the screen signs in, and the stored reports must arrive
    // before the rows are read, or row 5 would still show 0 / 1.
    Context::ServicesHelper()->ShowAchevs([](bool) {});
    game.AdvanceFrames(3);
    EXPECT_DOUBLE_EQ(Platform().ProgressOf(AppConstants::AchievementOpenOffice()), 100.0);
    EXPECT_EQ(Platform().ScoreOf(AppConstants::LeaderboardPopularity()), 30) << "the board keeps the best";
    EXPECT_EQ(Row(5), "Open an office | Unlocked");
    // Two changes of popularity were made, but only one score is pending, because they concern the
    // same board.
    EXPECT_TRUE(log.HasLineStartingWith("[ServicesHelper] DeliverPending : 1 achievements, 1 scores"));
    // The setting is removed once delivered; if it stayed, the same achievement step would be sent
    // again at a later sign-in.
    EXPECT_FALSE(game.Engine().Settings().HasKey(ServicesHelper::PendingPref)) << "delivered once";

    game.Restart();
    game.AdvanceFrames(2);
    // With the pending record gone, the 100 percent after this restart comes from what the
    // platform itself has kept.
    EXPECT_DOUBLE_EQ(Platform().ProgressOf(AppConstants::AchievementOpenOffice()), 100.0);
}

TEST_F(ServicesHelperTest, AStoredRecordOfReportsThatCannotBeReadIsMovedAside)
{
    // The cut-off JSON is saved before the restart, so the helper meets it when it loads its
    // pending reports.
    game.Engine().Settings().SetString(ServicesHelper::PendingPref, "{\"achievements\": {");
    game.Engine().Settings().Save();
    game.Restart();
    game.AdvanceFrames(1);
    EXPECT_TRUE(log.HasLineStartingWith("[ServicesHelper] LoadPending : the setting \"ServicesHelper_pending\" holds "
                                        "no record of reports; moved aside to \"ServicesHelper_pending_broken\""));
    // The unreadable text is kept unchanged under the second key, so nothing of the player's
    // record is thrown away.
    EXPECT_EQ(game.Engine().Settings().GetString("ServicesHelper_pending_broken"), "{\"achievements\": {");

    // Sent while signed out, so it has to go through the pending record: this shows the record
    // works again after the damaged one was set aside.
    Context::ServicesHelper()->SendAchiev(AppConstants::AchievementOpenOffice());
    ASSERT_EQ(Outcome([](auto handler) { Context::ServicesHelper()->SignInServices(handler); }), true);
    game.AdvanceFrames(2);
    EXPECT_DOUBLE_EQ(Platform().ProgressOf(AppConstants::AchievementOpenOffice()), 100.0);
}

TEST_F(ServicesHelperTest, ASignInIsWelcomedByName)
{
    // The name has to be set before the sign-in, because the toast is made with the name known at
    // that moment.
    App::PlayerState::PlayerViewUtils::SetPlayerName("Ada");
    ASSERT_EQ(Outcome([this](auto handler) { Services().SignInServices(handler); }), true);
    auto* dialogs
        = game.Engine().Find(Platform::StandInScreens::OwnCanvasName)->GetComponent<Dialogs::DialogsContainer>();
    // An ASSERT, because the next statement dereferences the toast.
    ASSERT_NE(dialogs->CurrentToast(), nullptr);
    EXPECT_EQ(dialogs->CurrentToast()->GetComponentInChildren<Host::Controls::Text>()->GetText(),
        "Signed in to the game services as Ada.");
}

TEST_F(ServicesHelperTest, AnUnknownAchievementIsRefusedByThePlatform)
{
    ASSERT_EQ(Outcome([this](auto handler) { Services().SignInServices(handler); }), true);
    // The helper does not filter identifiers: it sends the step, and the platform's refusal comes
    // back as a logged error. The player must be signed in, or the report would only be stored.
    Services().SendAchiev("no_such_achievement");
    game.AdvanceFrames(2);
    EXPECT_TRUE(log.HasLineStartingWith("[ServicesHelper] SendUpAchiev : id='no_such_achievement'; v=1; sv=1; sc=0"));
    EXPECT_TRUE(log.HasLineStartingWith(
        "[ServicesHelper] SendAchiev: success='False'; error='unknown achievement 'no_such_achievement''"));
}

TEST(ServicesHelperWithoutPlatformTest, EveryOperationAnswersFalseAtOnce)
{
    // Built on its own without a game, so there is no platform to ask.
    ServicesHelper services;
    std::vector<bool> answers;
    auto record = [&answers](bool success) { answers.push_back(success); };
    services.SignInServices(record);
    services.ShowAchevs(record);
    services.ShowLeaderbord("board", record);
    services.SendScore("board", 5);
    services.SendAchiev("achievement");
    // No frame is run, so the three handlers must have been called inside their own calls.
    // SendScore and SendAchiev take no handler; they add no answer and need only return without
    // failing.
    EXPECT_EQ(answers, (std::vector<bool> {false, false, false}));
    EXPECT_FALSE(services.IsSignedInServices());
}

TEST(GamesServicesIdsTest, AnIdentifierIsItsSettingWhenSet)
{
    Testing::GameHost game;
    EXPECT_EQ(AppConstants::LeaderboardPopularity(), "leaderboard_popularity");
    game.Engine().Settings().SetString("AppConstants_LeaderboardPopularity", "board_from_settings");
    // The setting is looked up at each call, so a change takes effect without a restart, and an
    // identifier with no setting of its own keeps its built-in value.
    EXPECT_EQ(AppConstants::LeaderboardPopularity(), "board_from_settings");
    EXPECT_EQ(AppConstants::AchievementPublish5Games(), "achievement_publish_5_games");
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Common
