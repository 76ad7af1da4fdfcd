/*
 * Turns locale settings into a language and a language into its names and culture. FromEnvironment
 * reads the variables in a fixed order and hands each usable value to FromLocaleName, which cuts
 * it down to a language code and looks that up in the Languages table. EnglishName and Culture go
 * the other way, from the enum value to its row. Unknown has no row, so it stands for a failed
 * lookup in both directions.
 */
#include "Library/L10n/SystemLanguage.h"

#include <cstdlib>
#include <stdexcept>

namespace Quorvane::Kestravon::Library::L10n {
namespace {

struct LanguageRow {
    SystemLanguage language;
    std::string_view englishName;
    std::string_view code;
    std::string_view specificCulture;
};

constexpr LanguageRow Languages[] = {
    {SystemLanguage::English, "English", "en", "en-US"},
    {SystemLanguage::Russian, "Russian", "ru", "ru-RU"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk", "uk-UA"},
    {SystemLanguage::Belarusian, "Belarusian", "be", "be-BY"},
    {SystemLanguage::German, "German", "de", "de-DE"},
    {SystemLanguage::French, "French", "fr", "fr-FR"},
    {SystemLanguage::Spanish, "Spanish", "es", "es-ES"},
    {SystemLanguage::Italian, "Italian", "it", "it-IT"},
    {SystemLanguage::Portuguese, "Portuguese", "pt", "pt-BR"},
    {SystemLanguage::Polish, "Polish", "pl", "pl-PL"},
};

const LanguageRow* Find(SystemLanguage language)
{
    for (const LanguageRow& row : Languages) {
        if (row.language == language) {
            return &row;
        }
    }
    return nullptr;
}

// Changes ASCII letters only, so the result does not depend on the C locale in force.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

SystemLanguage SystemLanguageUtils::FromLocaleName(std::string_view localeName)
{
    // The code ends at the first separator: "ru_RU.UTF-8" gives "ru" and "en:de" gives "en".
    // Without a separator end is npos and substr takes the whole name.
    const std::size_t end = localeName.find_first_of("_-.@:");
    std::string code;
    for (const char c : localeName.substr(0, end)) {
        code += Lower(c);
    }
    for (const LanguageRow& row : Languages) {
        if (row.code == code) {
            return row.language;
        }
    }
    return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguageUtils::FromEnvironment(const Environment& environment)
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        // This test must come first, because building a string_view from a null pointer is
        // undefined.
        if (value == nullptr) {
            continue;
        }
        const std::string_view text(value);
        if (text.empty() || text == "C" || text.starts_with("C.") || text == "POSIX") {
            continue;
        }
        // A value naming a language outside the table does not end the search; the next variable
        // is tried.
        if (const SystemLanguage language = FromLocaleName(text); language != SystemLanguage::Unknown) {
            return language;
        }
    }
    return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguageUtils::FromEnvironment()
{
    return FromEnvironment([](const char* name) { return std::getenv(name); });
}

std::string_view SystemLanguageUtils::EnglishName(SystemLanguage language)
{
    const LanguageRow* row = Find(language);
    return row ? row->englishName : "Unknown";
}

CultureInfo SystemLanguageUtils::Culture(SystemLanguage language)
{
    const LanguageRow* row = Find(language);
    if (row == nullptr) {
        throw std::invalid_argument("No culture for language : \"" + std::string(EnglishName(language)) + "\"");
    }
    return CultureInfo {std::string(row->specificCulture), std::string(row->code), std::string(row->englishName)};
}

} // namespace Quorvane::Kestravon::Library::L10n
