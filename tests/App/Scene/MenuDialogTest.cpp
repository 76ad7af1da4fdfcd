#include "App/Scene/MenuDialog.h"

#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/Help/HelpView.h"
#include "App/Helpers/SavingHelper.h"
#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/TimeUtils.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Scene/SceneAddresses.h"
#include "App/Scene/SceneFixture.h"
#include "Library/Common/MusicPlayer.h"
#include "Library/Common/ServicesHelper.h"
#include "Library/Common/SoundPlayer.h"
#include "Library/Constants.h"
#include "Library/L10n/TextFormat.h"
#include "Library/L10n/TextHelper.h"
#include "Library/Platform/StandInServices.h"
#include "Support/LogCapture.h"
#include "Support/MessageRecorder.h"

namespace Quorvane::Kestravon::App::Scene {
namespace {

using Library::Common::Context;
using PlayerState::PlayerStateContainer;

class MenuDialogTest : public Testing::SceneFixture {
protected:
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it, so the presses
    // after it still run.
    void OpenMenu()
    {
        game.Driver().Tap(At("TopPanel/Buttons/Menu"));
        ASSERT_TRUE(game.Driver().IsVisible(At("MenuDialog")));
    }
    // The button is a path below the panel, so a nested control is named like "Sound/Switch".
    void Press(const std::string& button) { game.Driver().Tap(At("MenuDialog/Panel/" + button)); }
    // The toast shown after the cloud has answered.
    std::string ToastAfterAnswer()
    {
        game.AdvanceFrames(4);
        Host::Scene::Node* toast = Dialogs().CurrentToast();
        return toast != nullptr ? game.Driver().TextOf(toast->Path() + "/Text") : std::string();
    }
    // A new start of the same install with a host setting of the stand-ins.
    void RestartWith(const char* pref, int value)
    {
        // The setting is saved before the restart so that the new start finds it; a test has to
        // open its scene and the menu again afterwards.
        game.Engine().Settings().SetInt(pref, value);
        game.Engine().Settings().Save();
        RestartGame();
    }
};

TEST_F(MenuDialogTest, TheSwitchesTurnSoundAndMusicOffAndOn)
{
    Open("Room1");
    OpenMenu();
    Press("Sound/Switch");
    EXPECT_FALSE(Context::SoundPlayer()->IsEnabled());
    EXPECT_TRUE(Context::MusicPlayer()->IsEnabled());
    Press("Music/Switch");
    EXPECT_FALSE(Context::MusicPlayer()->IsEnabled());
    Press("Sound/Switch");
    EXPECT_TRUE(Context::SoundPlayer()->IsEnabled());
}

TEST_F(MenuDialogTest, TheCloudSaveAndLoadReportWhatHappened)
{
    Open("Room1");
    OpenMenu();
    Press("Save");
    EXPECT_EQ(ToastAfterAnswer(), "Game saved to the cloud.");
    EXPECT_FALSE(Dialogs().ProgressShown());
    // This money comes after the save: cash goes from 100 to 600, and the load has to bring it
    // back to 100.
    PlayerStateContainer::AddCashMoney(500);
    Press("Load");
    EXPECT_EQ(ToastAfterAnswer(), "Game loaded from the cloud.");
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 100);
    EXPECT_FALSE(game.Driver().Exists(At("MenuDialog"))) << "a load closes the menu";

    // With the failing cloud the load changes nothing on screen but the toast: the menu stays
    // open, unlike after a load that worked.
    RestartWith(Library::Platform::StandInServices::CloudFailsPref, 1);
    Open("Room1");
    OpenMenu();
    Press("Load");
    EXPECT_EQ(ToastAfterAnswer(), "Could not load the game. Please try again later.");
    EXPECT_TRUE(game.Driver().IsVisible(At("MenuDialog")));
}

TEST_F(MenuDialogTest, ALoadRefreshesWhatIsShownAndTakesThePlayerToTheSavesHome)
{
    using PlayerState::Upgrades::UpgradeType;
    using PlayerState::Upgrades::UpgradeUtils;
    Open("Room1");
    // The flat is active only while the game is being saved. Switching it off afterwards means
    // that only the loaded save can send the player from Room1 to Room2.
    UpgradeUtils::SetUpgradeActive(UpgradeType::ROOM2, true);
    OpenMenu();
    Press("Save");
    EXPECT_EQ(ToastAfterAnswer(), "Game saved to the cloud.");
    UpgradeUtils::SetUpgradeActive(UpgradeType::ROOM2, false);

    // Created after the save and both upgrade changes, so it counts just what the load sends. Two
    // of the messages may come more than once, while the change of look has to be told exactly
    // once.
    Testing::MessageRecorder messages({"PLAYER_STATE_CHANGED", "PLAYER_VIEW_CHANGED", "UPGRADES_CHANGED"});
    Press("Load");
    game.AdvanceFrames(4);
    EXPECT_GE(messages.Count("PLAYER_STATE_CHANGED"), 1u);
    EXPECT_EQ(messages.Count("PLAYER_VIEW_CHANGED"), 1u);
    EXPECT_GE(messages.Count("UPGRADES_CHANGED"), 1u);
    EXPECT_EQ(game.ScenesRequested().back(), "Room2");
}

TEST_F(MenuDialogTest, ACloudThatNeverAnswersIsGivenUpAndTheMenuIsFreeAgain)
{
    RestartWith(Library::Platform::StandInServices::CloudSilentPref, 1);
    Open("Room1");
    OpenMenu();
    Press("Load");
    game.Driver().AdvanceSeconds(5.0f, 0.25f);
    EXPECT_TRUE(Dialogs().ProgressShown()) << "still waiting";
    // Together with the 5 seconds already waited this makes TimeoutSeconds + 0.5, just past the
    // limit. The steps are a quarter of a second long, so the wait runs through many updates and
    // not one jump.
    game.Driver().AdvanceSeconds(Helpers::SavingHelper::TimeoutSeconds - 5.0f + 0.5f, 0.25f);
    EXPECT_FALSE(Dialogs().ProgressShown());
    ASSERT_NE(Dialogs().CurrentToast(), nullptr);
    EXPECT_EQ(game.Driver().TextOf(Dialogs().CurrentToast()->Path() + "/Text"),
        "Could not load the game. Please try again later.");
    // The cloud is still silent, so progress shown here can only belong to the new save; the load
    // that was given up no longer blocks it.
    Press("Save");
    EXPECT_TRUE(Dialogs().ProgressShown()) << "a new operation may start";
}

TEST_F(MenuDialogTest, ACloudLoadTakesTheRoomsTutorialUpWhereTheSaveLeftIt)
{
    using Help::HelpType;
    // Saved in the bank right after the first game came out, before the room's tutorial went on.
    StartGame();
    Help::HelpUtils::SetHelpShown(HelpType::HELP_39_BANK_PRESS_ACCOUNT_GREETINGS, true);
    Help::HelpUtils::SetHelpShown(HelpType::HELP_20_ROOM_GAME_PUBLISHED, true);
    Open("Bank");
    OpenMenu();
    Press("Save");
    // The text is not needed; the call lets the save finish before the steps below are marked as
    // shown, so that they stay out of it.
    ToastAfterAnswer();
    // Played on since: the room has nothing more to say.
    for (HelpType seen : {HelpType::HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION, HelpType::HELP_22_ROOM_PRESS_LOCATIONS,
             HelpType::HELP_23_ROOM_PRESS_SHOP}) {
        Help::HelpUtils::SetHelpShown(seen, true);
    }
    Open("Room1");
    // Without this check a help view found after the load might have been there all along.
    ASSERT_EQ(Help::HelpScene::Of(Root()).ShownView(), nullptr);

    OpenMenu();
    Press("Load");
    ToastAfterAnswer();
    EXPECT_FALSE(game.Driver().Exists(At("MenuDialog")));
    const Help::HelpView* view = Help::HelpScene::Of(Root()).ShownView();
    ASSERT_NE(view, nullptr);
    // The save holds step 20 as shown and step 21 as not, so step 21 is the one to come up,
    // although it was marked as shown before the load.
    EXPECT_EQ(view->GetHelp().Type, HelpType::HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION);
}

TEST_F(MenuDialogTest, StartingOverClearsTheGameAndGoesHome)
{
    // The bank's greeting step would cover the menu button on a first visit.
    StartGame();
    Help::HelpUtils::SetHelpShown(Help::HelpType::HELP_39_BANK_PRESS_ACCOUNT_GREETINGS, true);
    Open("Bank");
    PlayerStateContainer::AddCashMoney(5000);
    Testing::MessageRecorder messages({"PLAYER_STATE_CHANGED", "PLAYER_VIEW_CHANGED", "UPGRADES_CHANGED"});
    OpenMenu();
    Press("Reset");
    Answer("Negative");
    // Refusing the question keeps everything: the starting 100 plus the 5000 added. Accepting it
    // below brings the cash back to 100.
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 5100);
    Press("Reset");
    Answer("Positive");
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 100);
    // Zero means the look has not been asked for, so a player who starts over is asked again like
    // a new one.
    EXPECT_EQ(Store().GetLong(CommonScene::PlayerViewDialogShownPref), 0);
    EXPECT_EQ(messages.Count("PLAYER_VIEW_CHANGED"), 1u);
    EXPECT_EQ(messages.Count("UPGRADES_CHANGED"), 2u) << "starting over, then the menu closing";
    EXPECT_EQ(game.ScenesRequested().back(), "Room1");
}

TEST_F(MenuDialogTest, StartingOverInTheOfficeShowsItUnbought)
{
    // The office's tutorial steps would cover the menu button.
    StartGame();
    // A stored 1 makes the office bought; starting over has to take this back while the office is
    // on screen.
    Store().SetLong(Office::OfficeUtils::OfficePref, 1);
    Help::HelpUtils::SetHelpShown(Help::HelpType::HELP_43_OFFICE_GREETINGS, true);
    Help::HelpUtils::SetHelpShown(Help::HelpType::HELP_44_OFFICE_COMPLETED, true);
    Open("Office");
    // The capture begins once the office is open, so the line with state 0 has to come from
    // starting over and not from loading the scene.
    Testing::LogCapture log;
    OpenMenu();
    Press("Reset");
    Answer("Positive");
    EXPECT_TRUE(log.HasLineStartingWith("[OfficeScene] UpdatePurchasedState : 0"));
}

TEST_F(MenuDialogTest, TheServicesButtonSignsInOnceAndThenSaysSo)
{
    Open("Room1");
    OpenMenu();
    Press("Services");
    game.AdvanceFrames(3);
    EXPECT_TRUE(Context::ServicesHelper()->IsSignedInServices());
    // The menu is the one open dialog: a successful sign-in is told by a toast, and only the
    // second press opens a message dialog.
    EXPECT_EQ(OpenDialogs(), 1u);
    EXPECT_EQ(game.Driver().TextOf(At("Toast/Text")), "Signed in to the game services as Player.")
        << "the player sees the sign-in that the next press speaks of";
    Press("Services");
    EXPECT_EQ(
        game.Driver().TextOf(At("CommonDialog/Panel/Message")), "You are already signed in to the game services.");
}

TEST_F(MenuDialogTest, AFailingServiceSaysSo)
{
    RestartWith(Library::Platform::StandInServices::SignInRefusedPref, 1);
    Open("Room1");
    OpenMenu();
    Press("Services");
    game.AdvanceFrames(3);
    EXPECT_EQ(game.Driver().TextOf(At("CommonDialog/Panel/Message")), "Could not connect to the game services.");
}

TEST_F(MenuDialogTest, TheLanguageButtonSwitchesTheTextsOfTheScene)
{
    Open("Room1");
    OpenMenu();
    // The flag works as a toggle: the first press turns the open menu to Russian at once, the
    // second back to English.
    Press("Language/Flag");
    EXPECT_EQ(game.Driver().TextOf(At("MenuDialog/Panel/Header/Title")), "Меню");
    EXPECT_EQ(game.Driver().PictureOf(At("MenuDialog/Panel/Language/Flag")), "Ui/flag_ru");
    Press("Language/Flag");
    EXPECT_EQ(game.Driver().TextOf(At("MenuDialog/Panel/Header/Title")), "Menu");
}

TEST_F(MenuDialogTest, TheSocialPagesOpenTheirAddresses)
{
    Testing::LogCapture log;
    Open("Room1");
    game.Engine().Settings().SetString(SceneAddresses::NewsPagePref, "https://news.kestravon.example/");
    OpenMenu();
    Press("Social/News");
    Press("Social/Photos");
    EXPECT_TRUE(log.HasLineStartingWith("[Platform] OpenUrl : https://news.kestravon.example/"));
    EXPECT_TRUE(log.HasLineStartingWith("[Platform] OpenUrl : " + SceneAddresses::Readme(game.Engine())))
        << "a page without a setting is the game's README";
    EXPECT_EQ(game.Driver().Backend().OpenedUrls().back(), SceneAddresses::Readme(game.Engine()));

    // The scene's pages: the maker's site and the community of the player's language.
    const auto& opened = game.Driver().Backend().OpenedUrls();
    // The list is held by reference and grows with each opened page, so its size is kept before
    // the presses; the new entries then start at index before.
    const auto before = opened.size();
    Press("Social/About");
    Press("Social/Community");
    ASSERT_EQ(opened.size(), before + 2);
    EXPECT_EQ(opened[before], SceneAddresses::WebPage(game.Engine()));
    EXPECT_EQ(opened[before + 1], SceneAddresses::SocialPage(game.Engine(), "en"));
}

TEST_F(MenuDialogTest, APageNoBrowserOpensIsToldWithItsAddress)
{
    Open("Room1");
    OpenMenu();
    const std::string refused = "javascript:alert(1)";
    // The menu is already open when this address is stored, so the dialog has to look it up at the
    // press.
    game.Engine().Settings().SetString(SceneAddresses::NewsPagePref, refused);
    const struct {
        const char* why;
        const char* button;
        bool browser;
        std::string address;
    } cases[] = {
        {"no browser", "Social/Photos", false, SceneAddresses::Readme(game.Engine())},
        {"an address that is not opened", "Social/News", true, refused},
    };
    // Both ways to fail must give the same toast: a browser that opens nothing, and an address
    // that is refused although the browser works. Each round sets the browser anew because the
    // first one leaves it off.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.why);
        game.Driver().Backend().SetUrlsOpen(each.browser);
        Press(each.button);
        EXPECT_EQ(game.Driver().TextOf(At("Toast/Text")),
            Library::L10n::TextFormat::Fill(
                Library::L10n::TextHelper::GetText("page_not_opened_message"), {each.address}));
    }
}

TEST_F(MenuDialogTest, ClosingTheMenuTellsTheRoomsToShowTheirUpgrades)
{
    Open("Room1");
    OpenMenu();
    // Created after the menu has opened, so the single message counted is the one sent by closing
    // it.
    Testing::MessageRecorder messages({"UPGRADES_CHANGED"});
    Press("Close");
    game.AdvanceFrames(1);
    EXPECT_FALSE(game.Driver().Exists(At("MenuDialog")));
    EXPECT_EQ(messages.Count("UPGRADES_CHANGED"), 1u);
}

TEST_F(MenuDialogTest, TheGameTimeIsShownInHoursAndMinutes)
{
    struct Case {
        std::int64_t days, hours, minutes;
        const char* shown;
    };
    Open("Room1");
    // The 24-hour time of day with two-digit hours and minutes, whatever the day.
    for (const Case c : {Case {0, 7, 5, "07:05"}, Case {3, 23, 59, "23:59"}, Case {40, 0, 0, "00:00"}}) {
        SCOPED_TRACE(c.shown);
        // Day 3 at 23:59 is (3 * 24 + 23) * 60 + 59 = 5759 minutes, turned into ticks; the days
        // must drop out of the text, leaving "23:59".
        Store().SetLong(PlayerState::TimeUtils::GameTimePref,
            ((c.days * 24 + c.hours) * 60 + c.minutes) * Library::Constants::TicksPerMinute);
        OpenMenu();
        EXPECT_EQ(game.Driver().TextOf(At("MenuDialog/Panel/Time/Value")), c.shown);
        Dialogs().Controller().CloseTopDialog();
        // The closed menu needs a frame to leave the scene. Were it still there, the next round
        // could read the old dialog's time under the same path.
        game.AdvanceFrames(1);
        ASSERT_FALSE(game.Driver().Exists(At("MenuDialog")));
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Scene
