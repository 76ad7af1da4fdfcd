/*
 * Checks which language SystemLanguageUtils::FromEnvironment derives from locale variables, with a
 * map standing in for the process environment.
 */
#include "Library/L10n/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>

namespace Quorvane::Kestravon::Library::L10n {
namespace {

TEST(SystemLanguageTest, ReadsTheDeviceLanguageFromTheEnvironment)
{
    struct Case {
        std::map<std::string, std::string> variables;
        SystemLanguage expected;
    };
    // LC_ALL, LC_MESSAGES and LANGUAGE each outrank LANG in these cases. LANGUAGE may be a list
    // whose first entry decides, so "de:en" gives German. A POSIX LC_ALL or an empty LANGUAGE
    // names no language and lets LANG decide. Region, encoding and modifier do not matter, nor
    // does letter case.
    const Case cases[] = {
        {{}, SystemLanguage::Unknown},
        {{{"LANG", "ru_RU.UTF-8"}}, SystemLanguage::Russian},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_ALL", "ru_UA.UTF-8"}}, SystemLanguage::Russian},
        {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "en_US"}}, SystemLanguage::English},
        {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "de:en"}}, SystemLanguage::German},
        {{{"LANG", "RU"}}, SystemLanguage::Russian},
        {{{"LANG", "pt-BR"}}, SystemLanguage::Portuguese},
        {{{"LANG", "C.UTF-8"}}, SystemLanguage::Unknown},
        {{{"LC_ALL", "POSIX"}, {"LANG", "ru_RU"}}, SystemLanguage::Russian},
        {{{"LANGUAGE", ""}, {"LANG", "uk_UA@euro"}}, SystemLanguage::Ukrainian},
        {{{"LANG", "xx_YY"}}, SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        // Returns null for an unset variable, as std::getenv does; the other pointers stay valid
        // because they point into the case's own map.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(SystemLanguageUtils::FromEnvironment(lookup), c.expected)
            << (c.variables.empty() ? "(empty)" : c.variables.begin()->second);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Library::L10n
