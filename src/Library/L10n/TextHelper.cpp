/*
 * Keeps the texts of one locale in a table shared by the whole process and answers lookups from
 * it. SetLocale empties the table, reads the locale's files into it one after another and records
 * the key at the end; the lookups then only read that state. Problems with files are logged and
 * loading goes on, so a text that did not load shows up as its key.
 */
#include "Library/L10n/TextHelper.h"

#include <algorithm>
#include <vector>

#include "Host/Log.h"
#include "Host/Services/Resources.h"

namespace Quorvane::Kestravon::Library::L10n {

TextHelper::State& TextHelper::Current()
{
    static State state;
    return state;
}

namespace {
constexpr const char* ReferenceLocaleKey = "en";
} // namespace

void TextHelper::SetLocale(const std::string& localeKey, const Host::Services::Resources& resources)
{
    State& state = Current();
    if (localeKey == state.currentLocaleKey) {
        return;
    }
    Host::Log::Write("[TextHelper] load: " + localeKey);
    // Has to happen before loading: PropertiesUtils::Load throws on a key already in the table, so
    // the previous locale's texts would count as duplicates.
    state.textTable.clear();
    const std::string folder = std::string(Folder) + localeKey;
    const std::vector<std::string> names = resources.ListTexts(folder);
    if (names.empty()) {
        Host::Log::Write("[TextHelper] load: no text files in " + folder + " ; every text shows its key");
    }
    // Every language has the files of the first one (English); a missing one leaves its keys bare.
    const std::string reference = std::string(Folder) + ReferenceLocaleKey;
    for (const std::string& name : resources.ListTexts(reference)) {
        // Swaps the folder part of the path: "Languages/en/a" becomes "Languages/ru/a" for "ru".
        // This relies on listed names starting with the folder that was asked for.
        const std::string own = folder + name.substr(reference.size());
        if (localeKey != ReferenceLocaleKey && std::find(names.begin(), names.end(), own) == names.end()) {
            Host::Log::Write("[TextHelper] load: missing " + own + " ; its texts show their keys");
        }
    }
    for (const std::string& name : names) {
        const std::optional<std::string> text = resources.ReadText(name);
        if (!text) {
            Host::Log::Write("[TextHelper] load: cannot read " + name);
            continue;
        }
        try {
            PropertiesUtils::Load(state.textTable, *text);
        } catch (const PropertiesError& error) {
            Host::Log::Write("[TextHelper] load: " + name + " : " + error.what());
        }
    }
    // Set even when files were missing or broken, so the same locale is not read again until Reset
    // or a switch to another one.
    state.currentLocaleKey = localeKey;
}

const std::string& TextHelper::CurrentLocaleKey()
{
    return Current().currentLocaleKey;
}

std::string TextHelper::GetText(const std::string& key)
{
    const PropertyTable& table = Current().textTable;
    const auto found = table.find(key);
    return found == table.end() ? key : found->second;
}

bool TextHelper::HasText(const std::string& key)
{
    return Current().textTable.contains(key);
}

const PropertyTable& TextHelper::Table()
{
    return Current().textTable;
}

void TextHelper::Reset()
{
    Current().textTable.clear();
    Current().currentLocaleKey.clear();
}

} // namespace Quorvane::Kestravon::Library::L10n
