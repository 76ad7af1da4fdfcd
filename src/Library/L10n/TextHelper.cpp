#include "Library/L10n/TextHelper.h"

#include "Host/Log.h"
#include "Host/Services/Resources.h"

namespace Quorvane::Kestravon::Library::L10n {

TextHelper::State& TextHelper::Current()
{
    static State state;
    return state;
}

void TextHelper::SetLocale(const std::string& localeKey, const Host::Services::Resources& resources)
{
    State& state = Current();
    if (localeKey == state.currentLocaleKey) {
        return;
    }
    Host::Log::Write("[TextHelper] load: " + localeKey);
    state.textTable.clear();
    const std::string folder = std::string(Folder) + localeKey;
    for (const std::string& name : resources.ListTexts(folder)) {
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
