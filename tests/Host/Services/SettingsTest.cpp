/*
 * Checks that settings keep their values and types across a save and a reload, and that bad files,
 * bad entries and failed saves cost as little as possible. A restart is played by building a
 * second Settings object on the same file. Changes live in memory until Save, so what the second
 * object sees is exactly what was saved.
 */
#include "Host/Services/Settings.h"

#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>

namespace Quorvane::Kestravon::Host::Services {
namespace {

TEST(SettingsTest, ValuesSurviveARestartWithTheirTypes)
{
    Testing::TempDir dir;
    // Nothing in the test creates the data folder, so Save has to do it.
    auto file = dir.Path() / "data" / "settings.json";
    {
        Settings settings(file);
        settings.SetInt("FirstGamePlayed", 3);
        settings.SetFloat("volume", 0.25f);
        settings.SetString("LocaleHelper_key", "ru \"quoted\"");
        ASSERT_TRUE(settings.Save());
    }
    Settings reloaded(file);
    EXPECT_EQ(reloaded.GetInt("FirstGamePlayed"), 3);
    EXPECT_FLOAT_EQ(reloaded.GetFloat("volume"), 0.25f);
    EXPECT_EQ(reloaded.GetString("LocaleHelper_key"), "ru \"quoted\"");
    // Read as another type: the default, as for a missing key.
    EXPECT_EQ(reloaded.GetInt("LocaleHelper_key", 7), 7);
    EXPECT_EQ(reloaded.GetString("FirstGamePlayed", "none"), "none");
    EXPECT_EQ(reloaded.GetInt("missing", -1), -1);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(SettingsTest, UnsavedChangesAndDeletionsStayInMemory)
{
    Testing::TempDir dir;
    auto file = dir.Path() / "settings.json";
    Settings settings(file);
    settings.SetInt("a", 1);
    settings.SetInt("b", 2);
    settings.Save();
    // The file was saved with a and b. This deletion and the new c come after that and are not
    // saved, so the reloaded object still has a and knows nothing of c.
    settings.DeleteKey("a");
    settings.SetInt("c", 3);
    EXPECT_FALSE(settings.HasKey("a"));
    Settings reloaded(file);
    EXPECT_TRUE(reloaded.HasKey("a"));
    EXPECT_FALSE(reloaded.HasKey("c"));
}

TEST(SettingsTest, BrokenFileIsKeptAsideAndSettingsStartEmpty)
{
    Testing::TempDir dir;
    auto file = dir.Path() / "settings.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Settings reads it.
    std::ofstream(file) << "{ not json";
    Testing::LogCapture log;
    Settings settings(file);
    EXPECT_FALSE(settings.HasKey("anything"));
    EXPECT_TRUE(log.HasLineStartingWith("[Settings] Load : unreadable settings moved to"));
    std::ifstream aside(file.string() + ".broken");
    std::string content((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "{ not json");
}

TEST(SettingsTest, ADamagedEntryIsLeftOutAndTheOthersStay)
{
    // Each row damages one entry in its own way: out of range, wrong type, not an object, or two
    // types at once. 4294967296 is 2 to the power of 32, so cutting it to 32 bits would quietly
    // give 0 instead of an error.
    const char* damaged[] = {
        R"({"int": 1e40})",
        R"({"int": 4294967296})",
        R"({"int": "3"})",
        R"({"float": 1e300})",
        R"({"float": null})",
        R"({"string": 5})",
        R"([1])",
        R"({"int": 1, "string": "x"})",
    };
    for (const char* entry : damaged) {
        SCOPED_TRACE(entry);
        Testing::TempDir dir;
        auto file = dir.Path() / "settings.json";
        // The text as a whole is still valid JSON, with a good setting beside the damaged one.
        // That is why only the entry is dropped and no .broken file may appear.
        std::ofstream(file) << R"({"values": {"LocaleHelper_key": {"string": "ru"}, "damaged": )" << entry << "}}";
        Testing::LogCapture log;
        Settings settings(file);
        EXPECT_FALSE(settings.HasKey("damaged"));
        EXPECT_EQ(settings.GetString("LocaleHelper_key"), "ru");
        EXPECT_TRUE(log.HasLineStartingWith("[Settings] Load : left out the damaged setting \"damaged\""));
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".broken"));
    }
}

TEST(SettingsTest, AFloatBeyondJsonIsNotWrittenAndTheRestSurvives)
{
    Testing::TempDir dir;
    auto file = dir.Path() / "settings.json";
    {
        Settings settings(file);
        // JSON has no number for infinity. Save leaves this key out and still succeeds, so one bad
        // value does not cost the player the others.
        settings.SetFloat("huge", std::numeric_limits<float>::infinity());
        settings.SetInt("FirstGamePlayed", 2);
        ASSERT_TRUE(settings.Save());
    }
    Settings reloaded(file);
    EXPECT_FALSE(reloaded.HasKey("huge"));
    EXPECT_EQ(reloaded.GetInt("FirstGamePlayed"), 2);
}

TEST(SettingsTest, SaveIntoAnUnwritablePlaceFailsAndKeepsValues)
{
    Testing::TempDir dir;
    // A plain file stands where the folder would have to be, so opening anything below it fails
    // whatever rights the user has.
    std::ofstream(dir.Path() / "file") << "x";
    Testing::LogCapture log;
    Settings settings(dir.Path() / "file" / "settings.json");
    settings.SetInt("a", 1);
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(settings.GetInt("a"), 1);
    EXPECT_TRUE(log.HasLineStartingWith("[AtomicFile] Write : open failed"));
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Services
