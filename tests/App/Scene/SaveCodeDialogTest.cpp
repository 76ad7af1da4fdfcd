#include "App/Scene/SaveCodeDialog.h"

#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/SceneDialogs.h"
#include "App/ScreenShotChecks.h"
#include "App/ScreenShots.h"
#include "Host/Engine.h"
#include "Library/Common/Context.h"
#include "Library/Data/DataHelper.h"
#include "Library/L10n/TextHelper.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Scene {
namespace {

using PlayerState::PlayerStateContainer;

// The save code dialog as the player reaches it: the menu's button, then its own buttons.
class SaveCodeDialogTest : public ::testing::Test {
protected:
    SaveCodeDialogTest()
    {
        Library::Common::Context::DataHelper()->SetLong(CommonScene::PlayerViewDialogShownPref, 1);
        driver.AdvanceSeconds(1.0f);
        CloseAll();
    }

    SceneDialogs& Dialogs() { return *driver.GetEngine().Find("Room1")->GetComponent<SceneDialogs>(); }
    void CloseAll()
    {
        for (int open = 0; open < 8 && Dialogs().Controller().ActiveCount() > 0; ++open) {
            Dialogs().Controller().CloseTopDialog();
            driver.AdvanceFrames(2);
        }
    }
    void OpenFromTheMenu()
    {
        driver.Tap("Room1/TopPanel/Buttons/Menu");
        driver.AdvanceFrames(2);
        driver.Tap("Room1/MenuDialog/Panel/SaveCodes");
        driver.AdvanceFrames(2);
    }
    bool DialogOpen(const char* name) { return driver.GetEngine().Find(std::string("Room1/") + name) != nullptr; }
    void Press(const char* button)
    {
        driver.Tap(std::string("Room1/SaveCodeDialog/Panel/") + button);
        driver.AdvanceFrames(2);
    }

    Kestravon::Testing::GameOnScreen onScreen;
    Host::HeadlessDriver& driver = onScreen.driver;
};

TEST_F(SaveCodeDialogTest, ACopiedCodePastedBackBringsTheGameBack)
{
    PlayerStateContainer::AddCashMoney(900);
    OpenFromTheMenu();
    ASSERT_TRUE(DialogOpen("SaveCodeDialog"));
    Press("Copy");
    const std::string code = driver.GetEngine().Backend().ClipboardText();
    EXPECT_EQ(code.rfind("kestravon-save:1:", 0), 0u) << code;

    PlayerStateContainer::AddCashMoney(-950);
    Press("Paste");
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 1000);
    EXPECT_FALSE(DialogOpen("SaveCodeDialog"));
}

TEST_F(SaveCodeDialogTest, ACutOffPasteIsRefusedAndTheGameIsKept)
{
    PlayerStateContainer::AddCashMoney(900);
    OpenFromTheMenu();
    Press("Copy");
    const std::string code = driver.GetEngine().Backend().ClipboardText();
    driver.GetEngine().Backend().SetClipboardText(code.substr(0, code.size() / 2));
    PlayerStateContainer::AddCashMoney(-950);
    Press("Paste");
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 50);
    EXPECT_TRUE(DialogOpen("SaveCodeDialog"));
    EXPECT_TRUE(DialogOpen("CommonDialog"));
}

TEST_F(SaveCodeDialogTest, TheNewestBackupIsRestoredAfterAsking)
{
    // The day's backup of the start holds 100 cash.
    PlayerStateContainer::AddCashMoney(400);
    OpenFromTheMenu();
    Press("Restore");
    ASSERT_TRUE(DialogOpen("CommonDialog"));
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 500);
    driver.Tap("Room1/CommonDialog/Panel/Buttons/Positive");
    driver.AdvanceFrames(2);
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 100);
}

TEST_F(SaveCodeDialogTest, TheDialogReadsInBothLanguages)
{
    for (const char* locale : {"en", "ru"}) {
        Library::L10n::TextHelper::SetLocale(locale, driver.GetEngine().Resources());
        OpenFromTheMenu();
        ASSERT_TRUE(DialogOpen("SaveCodeDialog")) << locale;
        onScreen.Shoot(std::string("save-code-") + locale + ".png");
        Kestravon::Testing::ExpectTextsFit(driver.NodeAt("Room1/SaveCodeDialog"), locale);
        CloseAll();
        driver.Tap("Room1/TopPanel/Buttons/Menu");
        driver.AdvanceFrames(2);
        onScreen.Shoot(std::string("menu-") + locale + ".png");
        CloseAll();
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Scene
