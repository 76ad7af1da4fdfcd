#pragma once

#include <string>
#include <vector>

#include "Host/Forward.h"
#include "Library/L10n/LocaleItem.h"
#include "Library/L10n/SystemLanguage.h"

namespace Quorvane::Kestravon::Library::L10n {

// Chooses the locale and keeps its texts loaded. The chosen key lives in the device settings
// (not in the game's store, so it survives a rebirth and a reset). A stored key that is not
// configured, or none, falls back to the locale of the device language, else the first locale.
class LocaleHelper {
public:
    static constexpr const char* PrefName = "LocaleHelper_key";

    // English ("en", the fallback) and Russian ("ru").
    static std::vector<LocaleItem> GameLocales();

    // Applies the stored key at once. The settings and resources must outlive the helper.
    LocaleHelper(std::vector<LocaleItem> localeItems, Host::Services::Settings& settings,
        const Host::Services::Resources& resources, SystemLanguage deviceLanguage);

    // Stores the key and applies it.
    void SetLocale(const std::string& localeKey);
    const std::string& GetCurrentLocaleKey() const { return localeKey_; }
    // The key after the current one, wrapping to the first.
    const std::string& GetNextLocaleKey() const;
    int GetCurrentLocaleNumber() const;
    SystemLanguage GetCurrentSystemLanguage() const;
    CultureInfo GetCurrentCultureInfo() const;

    // The text for the key; the key itself when the table has none.
    std::string GetText(const std::string& key) const;
    std::vector<std::string> GetText(const std::vector<std::string>& keys) const;

    const std::vector<LocaleItem>& LocaleItems() const { return localeItems_; }

private:
    void ApplyLocale(const std::string& localeKey);
    const LocaleItem* Find(const std::string& localeKey) const;
    const std::string& DefaultLocaleKey() const;

    std::vector<LocaleItem> localeItems_;
    Host::Services::Settings& settings_;
    const Host::Services::Resources& resources_;
    SystemLanguage deviceLanguage_;
    std::string localeKey_;
};

} // namespace Quorvane::Kestravon::Library::L10n
