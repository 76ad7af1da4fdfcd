/*
 * Picks a configured locale from the stored key or the device language and has TextHelper load its
 * texts. The constructor and SetLocale both end in ApplyLocale, which sets the current key that
 * the getters work from. The texts are reached through TextHelper's static functions, so they are
 * shared by all helpers, not held by each one.
 */
#include "Library/L10n/LocaleHelper.h"

#include <algorithm>
#include <stdexcept>

#include "Host/Services/Settings.h"
#include "Library/L10n/TextHelper.h"

namespace Quorvane::Kestravon::Library::L10n {

std::vector<LocaleItem> LocaleHelper::GameLocales()
{
    return {
        {"en", {SystemLanguage::English}},
        {"ru", {SystemLanguage::Russian}},
    };
}

LocaleHelper::LocaleHelper(std::vector<LocaleItem> localeItems, Host::Services::Settings& settings,
    const Host::Services::Resources& resources, SystemLanguage deviceLanguage)
    : localeItems_(std::move(localeItems))
    , settings_(settings)
    , resources_(resources)
    , deviceLanguage_(deviceLanguage)
{
    // DefaultLocaleKey takes the front item and GetNextLocaleKey divides by the size, so both need
    // a non-empty list.
    if (localeItems_.empty()) {
        throw std::invalid_argument("LocaleHelper needs at least one locale");
    }
    ApplyLocale(settings_.GetString(PrefName));
}

void LocaleHelper::SetLocale(const std::string& localeKey)
{
    // The key is stored as given, even when it is not configured; the fallback is chosen in
    // ApplyLocale and not written back.
    settings_.SetString(PrefName, localeKey);
    settings_.Save();
    ApplyLocale(localeKey);
}

void LocaleHelper::ApplyLocale(const std::string& localeKey)
{
    // Keeps localeKey_ equal to a configured key, which lets the getters below use the result of
    // Find without a null check.
    localeKey_ = Find(localeKey) ? localeKey : DefaultLocaleKey();
    TextHelper::SetLocale(localeKey_, resources_);
}

const LocaleItem* LocaleHelper::Find(const std::string& localeKey) const
{
    const auto found = std::find_if(
        localeItems_.begin(), localeItems_.end(), [&](const LocaleItem& item) { return item.localeKey == localeKey; });
    return found == localeItems_.end() ? nullptr : &*found;
}

const std::string& LocaleHelper::DefaultLocaleKey() const
{
    // The first item that lists the device language wins, so the order of the items matters.
    for (const LocaleItem& item : localeItems_) {
        const auto& languages = item.localeLanguages;
        if (std::find(languages.begin(), languages.end(), deviceLanguage_) != languages.end()) {
            return item.localeKey;
        }
    }
    return localeItems_.front().localeKey;
}

const std::string& LocaleHelper::GetNextLocaleKey() const
{
    // With "en" and "ru", "en" is number 0 and gives 1 % 2 = 1, "ru"; from "ru" it is 2 % 2 = 0,
    // back to "en".
    const auto next = static_cast<std::size_t>(GetCurrentLocaleNumber() + 1);
    return localeItems_[next % localeItems_.size()].localeKey;
}

int LocaleHelper::GetCurrentLocaleNumber() const
{
    // Find returns a pointer into localeItems_, so the distance from its start is the index.
    return static_cast<int>(Find(localeKey_) - localeItems_.data());
}

SystemLanguage LocaleHelper::GetCurrentSystemLanguage() const
{
    const auto& languages = Find(localeKey_)->localeLanguages;
    return languages.empty() ? SystemLanguage::Unknown : languages.front();
}

CultureInfo LocaleHelper::GetCurrentCultureInfo() const
{
    return SystemLanguageUtils::Culture(GetCurrentSystemLanguage());
}

std::string LocaleHelper::GetText(const std::string& key) const
{
    return TextHelper::GetText(key);
}

std::vector<std::string> LocaleHelper::GetText(const std::vector<std::string>& keys) const
{
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const std::string& key : keys) {
        texts.push_back(GetText(key));
    }
    return texts;
}

} // namespace Quorvane::Kestravon::Library::L10n
