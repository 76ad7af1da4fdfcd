/*
 * Writes small language folders, switches locale with TextHelper::SetLocale and looks at the
 * merged table, the texts and the log. The table and the current locale key belong to TextHelper
 * itself and not to an object, so each SetLocale call acts on what the previous one left. Files
 * must be written before the switch, because that is when they are read.
 */
#include "Library/L10n/TextHelper.h"

#include <map>

#include "LocaleFixture.h"
#include "Support/LogCapture.h"

namespace Quorvane::Kestravon::Library::L10n {
namespace {

using TextHelperTest = LocaleFixture;
using Pairs = std::map<std::string, std::string>;

Pairs Loaded()
{
    return Pairs(TextHelper::Table().begin(), TextHelper::Table().end());
}

TEST_F(TextHelperTest, LoadsEveryFileOfTheLocaleIntoOneTable)
{
    WriteText("Languages/en/buttons.properties", "ok=OK\ncancel=Cancel\n");
    WriteText("Languages/en/dialogs.properties", "title=Hello\n");
    WriteText("Languages/ru/buttons.properties", "ok=\xD0\x94\xD0\xB0\n");
    Testing::LogCapture log;

    TextHelper::SetLocale("en", resources_);
    EXPECT_EQ(Loaded(), (Pairs {{"cancel", "Cancel"}, {"ok", "OK"}, {"title", "Hello"}}));
    EXPECT_EQ(TextHelper::CurrentLocaleKey(), "en");
    // Setting the current locale again does not reload: the log still holds a single load line.
    TextHelper::SetLocale("en", resources_);
    EXPECT_EQ(log.Lines(), std::vector<std::string> {"[TextHelper] load: en"});

    // A switch replaces the table instead of adding to it, so title, which exists under en alone,
    // is gone and GetText falls back to the key.
    TextHelper::SetLocale("ru", resources_);
    EXPECT_EQ(Loaded(), (Pairs {{"ok", "\xD0\x94\xD0\xB0"}}));
    EXPECT_EQ(TextHelper::GetText("title"), "title");
    EXPECT_FALSE(TextHelper::HasText("title"));
}

TEST_F(TextHelperTest, ABrokenFileKeepsWhatWasReadAndTheOtherFilesStillLoad)
{
    WriteText("Languages/en/a.properties", "first=1\nbroken=\\u00zz\nlost=2\n");
    // Its first line repeats a key already read from a.properties. That error ends this file, so
    // second is lost as well, while c.properties still loads.
    WriteText("Languages/en/b.properties", "first=again\nsecond=2\n");
    WriteText("Languages/en/c.properties", "third=3\n");
    Testing::LogCapture log;

    TextHelper::SetLocale("en", resources_);

    EXPECT_EQ(Loaded(), (Pairs {{"first", "1"}, {"third", "3"}}));
    EXPECT_EQ(log.Lines(),
        (std::vector<std::string> {"[TextHelper] load: en",
            "[TextHelper] load: Languages/en/a : Invalid Unicode sequence: illegal character",
            "[TextHelper] load: Languages/en/b : Duplicate key : \"first\""}));
}

TEST_F(TextHelperTest, AMissingLanguageFileIsLogged)
{
    WriteText("Languages/en/buttons.properties", "ok=OK\n");
    // Present under en but not under ru, which is what the load of ru has to report.
    WriteText("Languages/en/office.properties", "office=Office\n");
    WriteText("Languages/ru/buttons.properties", "ok=\xD0\x94\xD0\xB0\n");
    Testing::LogCapture log;
    TextHelper::SetLocale("ru", resources_);
    EXPECT_EQ(log.Lines(),
        (std::vector<std::string> {
            "[TextHelper] load: ru", "[TextHelper] load: missing Languages/ru/office ; its texts show their keys"}));
}

TEST_F(TextHelperTest, ALocaleWithoutFolderGivesAnEmptyTableAndKeysShowThemselves)
{
    Testing::LogCapture log;
    TextHelper::SetLocale("xx", resources_);
    EXPECT_TRUE(log.HasLineStartingWith("[TextHelper] load: no text files in Languages/xx"));
    EXPECT_TRUE(TextHelper::Table().empty());
    EXPECT_EQ(TextHelper::GetText("shop_blocked_title"), "shop_blocked_title");
    // A key that looks like a format comes back unchanged: GetText does not fill placeholders.
    EXPECT_EQ(TextHelper::GetText("{0:00} : {1:00}"), "{0:00} : {1:00}");
}

} // namespace
} // namespace Quorvane::Kestravon::Library::L10n
