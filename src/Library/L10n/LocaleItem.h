#pragma once

#include <string>
#include <vector>

#include "Library/L10n/SystemLanguage.h"

namespace Quorvane::Kestravon::Library::L10n {

// A supported locale: its key (the folder of its texts under "Languages/") and the device
// languages it serves, the first being its own.
struct LocaleItem {
    std::string localeKey;
    std::vector<SystemLanguage> localeLanguages;
};

} // namespace Quorvane::Kestravon::Library::L10n
