#include "Host/Controls/PortableLineBreaks.h"
#include "Host/Controls/LineBreaks.h"
#include "Library/L10n/PropertiesUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Quorvane::Kestravon::Host::Controls {
namespace {

// Where the breaks of two readings of one text differ, as "byte:expected/actual" entries.
std::string Differences(const std::string& text)
{
    const std::vector<BreakAfter> library = LineBreaks(text);
    const std::vector<BreakAfter> portable = PortableLineBreaks(text);
    if (library.size() != portable.size()) {
        return "sizes differ";
    }
    std::string differences;
    for (std::size_t i = 0; i < library.size(); ++i) {
        if (library[i] != portable[i]) {
            differences += std::to_string(i) + ":" + std::to_string(static_cast<int>(library[i])) + "/"
                + std::to_string(static_cast<int>(portable[i])) + " ";
        }
    }
    return differences;
}

// The browser build wraps with the portable rules: on every text the game shows, in every
// language, they must break exactly where the library does on the desktop.
TEST(PortableLineBreaksTest, BreaksEveryTextOfTheGameWhereTheLibraryDoes)
{
    const std::filesystem::path languages = std::filesystem::path(KESTRAVON_SOURCE_DIR) / "assets" / "Languages";
    std::size_t texts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(languages)) {
        if (entry.path().extension() != ".properties") {
            continue;
        }
        std::ifstream stream(entry.path());
        Library::L10n::PropertyTable table;
        Library::L10n::PropertiesUtils::Load(table, stream);
        for (const auto& [key, text] : table) {
            ++texts;
            EXPECT_EQ(Differences(text), "") << entry.path().filename() << " " << key << ": " << text;
        }
    }
    EXPECT_GT(texts, 0U);
}

// Texts the game builds itself (numbers, names, money) and the awkward corners of UTF-8.
TEST(PortableLineBreaksTest, BreaksMadeUpTextsWhereTheLibraryDoes)
{
    const char* const texts[] = {
        "",
        " ",
        "  leading spaces",
        " x",
        "a\n b",
        "x \u2060y z\u2060 w",
        "\u00A0 x \u00A0y",
        "trailing  ",
        "well-known fact",
        "кто-нибудь придёт",
        "client/server 1/2",
        "Привет, мир! (да) [нет] {может}",
        "10\u00A0000 руб, $15, 20%, +3, -4, 5°, 6‰, №7",
        "«Кавычки» „низкие“ “high” ‘single’ 'x' \"y\"",
        "one — two – three … four",
        "a\nb\r\nc\rd\u2028e",
        "tab\tand|bar soft\u00ADhyphen",
        "zero\u200Bwidth word\u2060joiner",
        "combining a\u0301 \u0301x 7\u0301% (\u0301 x \"\u0301 x \u00A0\u0301 x \u00B4\u0301 x",
        "x(1) f(x) (x)y 3.14 v1.2.3 a.b,c;d:e",
        "wow!! ok?! what‼ now",
        "ab\377\376cd ef", // bytes that start no character
        "cut \xD0",
        "cut \xE2\x80",
        "emoji 😀 here",
        "1 000 000,50 ₽",
    };
    for (const char* text : texts) {
        EXPECT_EQ(Differences(text), "") << text;
    }
}

// Every pair of one character of each kind, side by side and with a space between.
TEST(PortableLineBreaksTest, BreaksEveryPairOfKindsWhereTheLibraryDoes)
{
    const std::string characters[]
        = {"a", "\u0436", "7", " ", "(", "}", ")", "\"", "\u00AB", "\u00A0", "\u2060", "\u200B", "!", ",", "/", "-",
            "\t", "\u00B4", "\u2014", "\u2013", "\u2026", "$", "%", "\u203C", "\u0301", "\u201E", "\n", "\r", "\xFF"};
    for (const std::string& first : characters) {
        for (const std::string& second : characters) {
            for (const char* between : {"", " "}) {
                const std::string text = "q" + first + between + second + "q";
                EXPECT_EQ(Differences(text), "") << text;
            }
        }
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Controls
