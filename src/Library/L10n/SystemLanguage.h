#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::Library::L10n {

// The languages a device may be set to, as far as the game tells them apart.
enum class SystemLanguage {
    Unknown,
    English,
    Russian,
    Ukrainian,
    Belarusian,
    German,
    French,
    Spanish,
    Italian,
    Portuguese,
    Polish,
};

// The number and date culture of a language ("en-US", "ru-RU").
struct CultureInfo {
    std::string Name;
    std::string TwoLetterLanguage;
    std::string EnglishName;
    bool operator==(const CultureInfo&) const = default;
};

class SystemLanguageUtils {
public:
    using Environment = std::function<const char*(const char* name)>;

    // The device language from the environment: the first of LANGUAGE (its first entry),
    // LC_ALL, LC_MESSAGES and LANG that names a language ("ru_RU.UTF-8", "en:de"); "C" and
    // "POSIX" name none. Unknown when nothing matches.
    static SystemLanguage FromEnvironment(const Environment& environment);
    static SystemLanguage FromEnvironment();

    // The language of a locale name such as "ru_RU.UTF-8", "pt-BR" or "de".
    static SystemLanguage FromLocaleName(std::string_view localeName);

    static std::string_view EnglishName(SystemLanguage language);

    // The specific culture of the language's two-letter code. Throws std::invalid_argument for
    // Unknown, which has no culture.
    static CultureInfo Culture(SystemLanguage language);
};

} // namespace Quorvane::Kestravon::Library::L10n
