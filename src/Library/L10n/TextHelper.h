#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Host/Forward.h"
#include "Library/L10n/PropertiesUtils.h"

namespace Quorvane::Kestravon::Library::L10n {

// Owns the one text table of the process: the texts of the loaded locale, read from every text
// file in "Languages/<locale key>" (in name order) as property files into one table.
class TextHelper {
public:
    static constexpr std::string_view Folder = "Languages/";

    // Loads the locale's texts unless they are the ones already loaded. A file that breaks off
    // (broken escape, duplicate key) keeps what was read before the fault, is logged, and the
    // other files still load.
    static void SetLocale(const std::string& localeKey, const Host::Services::Resources& resources);

    // The key of the texts in the table; "" before the first load.
    static const std::string& CurrentLocaleKey();

    // The text for the key, or the key itself when the table has no such key.
    static std::string GetText(const std::string& key);
    static bool HasText(const std::string& key);
    static const PropertyTable& Table();

    // Empties the table and forgets the loaded locale (a fresh process, for tests).
    static void Reset();

private:
    struct State {
        std::string currentLocaleKey;
        PropertyTable textTable;
    };
    static State& Current();
};

} // namespace Quorvane::Kestravon::Library::L10n
