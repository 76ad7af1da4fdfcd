/*
 * Plays the save code dialog in a headless game: copying and pasting a code, restoring a backup,
 * and writing and loading save files through the folder chooser. Most tests take a code or file at
 * one amount of cash, change the cash, then load, so the amount left tells whether the load took
 * effect. A new game starts with 100. The chooser works in a temporary home folder, and its rows
 * are pressed by position, so what a test puts in that folder decides what the first row is.
 */
#include "App/Scene/SaveCodeDialog.h"

#include "App/Data/SaveCode.h"
#include "App/Data/SaveTransfer.h"
#include "App/DevContext.h"
#include "App/Helpers/SavingHelper.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/SaveFileDialog.h"
#include "App/Scene/SceneDialogs.h"
#include "App/ScreenShotChecks.h"
#include "App/ScreenShots.h"
#include "Host/Controls/Text.h"
#include "Host/Controls/TextLayout.h"
#include "Host/Engine.h"
#include "Library/Common/Context.h"
#include "Library/Data/DataHelper.h"
#include "Library/L10n/TextFormat.h"
#include "Library/L10n/TextHelper.h"
#include "Library/Platform/LocalCloudStore.h"
#include "Library/Platform/StandInServices.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quorvane::Kestravon::App::Scene {
namespace {

using PlayerState::PlayerStateContainer;

// The save code dialog as the player reaches it: the menu's button, then its own buttons.
class SaveCodeDialogTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the game already exists here. The preference
    // marks the look dialog as shown before the first second passes, so that it does not stand
    // over the room, and CloseAll then clears whatever else has opened.
    SaveCodeDialogTest()
    {
        Library::Common::Context::DataHelper()->SetLong(CommonScene::PlayerViewDialogShownPref, 1);
        driver.AdvanceSeconds(1.0f);
        CloseAll();
    }

    // Looked up again on each call, so no pointer is kept across a scene load. Room1 has to be the
    // loaded scene and carry the component.
    SceneDialogs& Dialogs() { return *driver.GetEngine().Find("Room1")->GetComponent<SceneDialogs>(); }
    void CloseAll()
    {
        // The limit of eight ends the loop if a dialog does not close, instead of hanging the
        // test. The caller's next check then fails.
        for (int open = 0; open < 8 && Dialogs().Controller().ActiveCount() > 0; ++open) {
            Dialogs().Controller().CloseTopDialog();
            driver.AdvanceFrames(2);
        }
    }
    // The menu button must be free to press, so tests call CloseAll before opening a second time.
    // The frames after each tap let the next dialog come up before its button is used.
    void OpenFromTheMenu()
    {
        driver.Tap("Room1/TopPanel/Buttons/Menu");
        driver.AdvanceFrames(2);
        driver.Tap("Room1/MenuDialog/Panel/SaveCodes");
        driver.AdvanceFrames(2);
    }
    // Tests that the node exists, not that it is visible, so a dialog covered by another still
    // counts as open.
    bool DialogOpen(const char* name) { return driver.GetEngine().Find(std::string("Room1/") + name) != nullptr; }
    void Press(const char* button)
    {
        driver.Tap(std::string("Room1/SaveCodeDialog/Panel/") + button);
        driver.AdvanceFrames(2);
    }

    // The chooser's first row, and its other buttons.
    void PressInChooser(const char* part)
    {
        driver.Tap(std::string("Room1/SaveFileDialog/Panel/") + part);
        driver.AdvanceFrames(2);
    }
    void PressFirstRow() { PressInChooser("Viewport/Content/Row"); }
    // Gives null once the chooser is gone, which the tests use to check that it closed. The
    // pointer is fetched anew for each check, because a press may have removed the node.
    SaveFileDialog* Chooser() const
    {
        auto* node = driver.GetEngine().Find("Room1/SaveFileDialog");
        return node != nullptr ? node->GetComponent<SaveFileDialog>() : nullptr;
    }
    std::string ShownMessage() { return driver.TextOf("Room1/CommonDialog/Panel/Message"); }

    // The order of these members matters: driver refers into onScreen, and homeVariable takes its
    // value from home. Destruction runs the other way, so the variable goes before the folder it
    // names.
    Kestravon::Testing::GameOnScreen onScreen;
    Host::HeadlessDriver& driver = onScreen.driver;
    // The player's home folder, where the chooser starts.
    Kestravon::Testing::TempDir home;
    Kestravon::Testing::ScopedEnvironment homeVariable {"HOME", home.Path().c_str()};
};

TEST_F(SaveCodeDialogTest, ACopiedCodePastedBackBringsTheGameBack)
{
    PlayerStateContainer::AddCashMoney(900);
    OpenFromTheMenu();
    ASSERT_TRUE(DialogOpen("SaveCodeDialog"));
    Press("Copy");
    const std::string code = driver.GetEngine().Backend().ClipboardText();
    // rfind with position 0 can match just at the start, so this checks the prefix without
    // searching the whole code.
    EXPECT_EQ(code.rfind("kestravon-save:1:", 0), 0u) << code;

    // The code holds 100 + 900 = 1000 and the game now holds 50, so 1000 after the paste can come
    // from nothing but the code.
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
    // The first half still has the right prefix, so the refusal has to come from the missing rest.
    // Cash staying at 50 and not going to 1000 shows that nothing was loaded.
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
    // Still 100 + 400 = 500 here: pressing Restore just asks, and the backup's 100 comes in with
    // the Positive answer.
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
        // Back to the bare room, so that the menu button can be pressed for its own picture and
        // for the next language.
        CloseAll();
        driver.Tap("Room1/TopPanel/Buttons/Menu");
        driver.AdvanceFrames(2);
        onScreen.Shoot(std::string("menu-") + locale + ".png");
        CloseAll();
    }
}

TEST_F(SaveCodeDialogTest, ASaveWrittenToAChosenFolderLoadsBackFromThere)
{
    // The one entry in the home folder, which makes it the chooser's first row both when saving
    // and when loading.
    std::filesystem::create_directories(home.Path() / "saves");
    PlayerStateContainer::AddCashMoney(900);
    OpenFromTheMenu();
    Press("Export");
    ASSERT_NE(Chooser(), nullptr);
    EXPECT_EQ(Chooser()->Folder(), home.Path());
    PressFirstRow();
    EXPECT_EQ(Chooser()->Folder(), home.Path() / "saves");
    EXPECT_TRUE(driver.IsVisible("Room1/SaveFileDialog/Panel/Empty"));
    PressInChooser("SaveHere");
    EXPECT_EQ(Chooser(), nullptr);
    // The distance to a default iterator, which is the end, counts the entries. Exactly one file
    // must have been written, whatever its name.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(home.Path() / "saves"), {}), 1);

    PlayerStateContainer::AddCashMoney(-950);
    // Exporting closed the chooser but left the code dialog open, so this button can be pressed
    // without going through the menu again. The new chooser starts in the home folder, hence two
    // presses on the first row.
    Press("LoadFile");
    ASSERT_NE(Chooser(), nullptr);
    PressFirstRow(); // the folder
    ASSERT_EQ(Chooser()->Entries().size(), 1u);
    EXPECT_FALSE(Chooser()->Entries()[0].folder);
    PressFirstRow(); // the file
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 1000);
    EXPECT_EQ(Chooser(), nullptr);
    EXPECT_FALSE(DialogOpen("SaveCodeDialog"));
}

TEST_F(SaveCodeDialogTest, AFileThatCannotBeLoadedIsRefusedWithItsReasonAndChangesNothing)
{
    // Exported while the game holds 100 and before the 400 are added, so a case that was loaded by
    // mistake would show up as a change from 500.
    const std::string code = Data::SaveTransfer::Export(DevContext::DevDataHelper());
    std::string changed = code;
    // Changes one character in the middle and keeps the length: an A becomes B, anything else
    // becomes A, so the result differs from the original in every case.
    changed[changed.size() / 2] = changed[changed.size() / 2] == 'A' ? 'B' : 'A';
    // Encoded properly, so the outer code reads well and the fault lies inside: the hash given
    // does not belong to the value. That is why it gets a message of its own.
    const std::string damagedValue = Data::SaveCode::Encode(
        R"({"HashedLongs":[{"PrefName":"player_state_cash_money","Value":999999,"Hash":"0"}]})");
    // The last case swaps the version: the first 16 characters are "kestravon-save:1", so the
    // result begins "kestravon-save:9:" and the rest stays as exported.
    const std::pair<std::string, const char*> cases[] = {
        {code.substr(0, code.size() / 2), "save_code_damaged_message"},
        {changed, "save_code_damaged_message"},
        {"a shopping list\n", "save_code_not_a_save_message"},
        {damagedValue, "save_code_damaged_values_message"},
        {"kestravon-save:9" + code.substr(16), "save_code_newer_message"},
    };
    PlayerStateContainer::AddCashMoney(400);
    for (const auto& [text, message] : cases) {
        // The same name is used for each case, so the home folder holds one file and the first row
        // is the case under test.
        std::filesystem::remove_all(home.Path() / "game.ksave");
        std::ofstream(home.Path() / "game.ksave", std::ios::binary) << text;
        OpenFromTheMenu();
        Press("LoadFile");
        PressFirstRow();
        ASSERT_TRUE(DialogOpen("CommonDialog")) << message;
        EXPECT_EQ(ShownMessage(), Library::L10n::TextHelper::GetText(message));
        EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 500) << message;
        EXPECT_NE(Chooser(), nullptr) << "the chooser stays for another file";
        CloseAll();
    }
}

TEST_F(SaveCodeDialogTest, AFileIsNotLoadedWhileACloudOperationWaits)
{
    std::ofstream(home.Path() / "game.ksave", std::ios::binary)
        << Data::SaveTransfer::Export(DevContext::DevDataHelper());
    PlayerStateContainer::AddCashMoney(400);
    auto* services = driver.GetEngine().Find("Context")->GetComponent<Library::Platform::StandInServices>();
    ASSERT_NE(services, nullptr);
    // Silenced before the load is asked for, so the request stays unanswered. The optional tells
    // "no answer yet" apart from an answer of false.
    services->Cloud()->SetSilent(true);
    std::optional<bool> loaded;
    DevContext::GameSavingHelper()->LoadGame([&loaded](bool success) { loaded = success; });
    driver.AdvanceFrames(3);
    ASSERT_FALSE(loaded.has_value());

    OpenFromTheMenu();
    Press("LoadFile");
    PressFirstRow();
    ASSERT_TRUE(DialogOpen("CommonDialog"));
    EXPECT_EQ(ShownMessage(), Library::L10n::TextHelper::GetText("save_code_busy_message"));
    // The file holds 100, so 500 shows that the load was refused and not merely reported as busy.
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 500);
}

// The toast after saving names the file where it went as written: the toast reads mark-up, the
// folder's name is not read as mark-up.
TEST_F(SaveCodeDialogTest, TheSavedToastNamesAFolderWithMarkupAsWritten)
{
    for (const char* locale : {"en", "ru"}) {
        Library::L10n::TextHelper::SetLocale(locale, driver.GetEngine().Resources());
        // The names open tags without closing them, since a closing tag needs a slash, which a
        // folder name cannot contain.
        for (const char* name : {"<b>bold", "<color=#FF0000>red", "<noparse>x", "<size=80><i>big"}) {
            SCOPED_TRACE(std::string(locale) + " " + name);
            const auto folder = home.Path() / name;
            std::filesystem::create_directories(folder);
            OpenFromTheMenu();
            Press("Export");
            PressFirstRow();
            ASSERT_EQ(Chooser()->Folder(), folder);
            PressInChooser("SaveHere");
            ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
            const auto saved = std::filesystem::directory_iterator(folder)->path();
            const auto& toast = *driver.NodeAt("Room1/Toast/Text").GetComponent<Host::Controls::Text>();
            // Stripping takes out the tags the toast would apply. If the folder's name were read
            // as mark-up, its "<b>" would vanish here and the text would no longer match the real
            // path.
            EXPECT_EQ(Host::Controls::StripMarkup(toast.GetText(), toast.Style().richText),
                Library::L10n::TextFormat::Fill(
                    Library::L10n::TextHelper::GetText("save_code_exported_message"), {saved.string()}));
            if (std::string(name) == "<b>bold") {
                onScreen.Shoot(std::string("saved-to-markup-folder-") + locale + ".png");
                Kestravon::Testing::ExpectTextsFit(driver.NodeAt("Room1/Toast"), locale);
            }
            CloseAll();
            // Removed before the next pass, so that the next folder is again the single entry and
            // the first row.
            std::filesystem::remove_all(folder);
        }
    }
}

TEST_F(SaveCodeDialogTest, TheChooserShowsFoldersAndSavesByNameAsPlainText)
{
    for (const char* folder : {"b-folder", "<b>A folder", ".hidden"}) {
        std::filesystem::create_directories(home.Path() / folder);
    }
    // Each file tries one rule: z.ksave is listed, notes.txt has another extension, and .old.ksave
    // has the right one but a hidden name.
    for (const char* file : {"z.ksave", "notes.txt", ".old.ksave"}) {
        std::ofstream(home.Path() / file) << "x";
    }
    for (const char* locale : {"en", "ru"}) {
        Library::L10n::TextHelper::SetLocale(locale, driver.GetEngine().Resources());
        OpenFromTheMenu();
        Press("LoadFile");
        ASSERT_NE(Chooser(), nullptr);
        std::vector<std::string> shown;
        for (const auto& entry : Chooser()->Entries()) {
            shown.push_back(entry.shownName);
        }
        // Folders come before files, and the names starting with a dot are left out of both.
        EXPECT_EQ(shown, (std::vector<std::string> {"<b>A folder", "b-folder", "z.ksave"}));
        // The mark-up in a name is shown, not applied.
        const auto& label = *driver.NodeAt("Room1/SaveFileDialog/Panel/Viewport/Content/Row/Label")
                                 .GetComponent<Host::Controls::Text>();
        EXPECT_EQ(label.GetText(), "<b>A folder");
        EXPECT_FALSE(label.Style().richText);
        onScreen.Shoot(std::string("save-file-") + locale + ".png");
        Kestravon::Testing::ExpectTextsFit(driver.NodeAt("Room1/SaveFileDialog"), locale);
        // Into a folder and up again.
        PressFirstRow();
        EXPECT_EQ(Chooser()->Folder(), home.Path() / "<b>A folder");
        onScreen.Shoot(std::string("save-file-empty-") + locale + ".png");
        PressInChooser("Up");
        EXPECT_EQ(Chooser()->Folder(), home.Path());
        CloseAll();
        // The saving kind, in a folder without folders.
        OpenFromTheMenu();
        Press("Export");
        // Enters "<b>A folder", which is empty, so the picture shows the saving chooser with no
        // rows.
        PressFirstRow();
        ASSERT_TRUE(driver.IsVisible("Room1/SaveFileDialog/Panel/SaveHere"));
        onScreen.Shoot(std::string("save-file-save-") + locale + ".png");
        Kestravon::Testing::ExpectTextsFit(driver.NodeAt("Room1/SaveFileDialog"), locale);
        CloseAll();
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Scene
