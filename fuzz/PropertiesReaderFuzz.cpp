// Feeds arbitrary bytes to the property-file reader: it may refuse the input with its error,
// but must never crash, and every key and value it keeps must be valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Library/L10n/PropertiesUtils.h"

namespace {

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6               ? 2
            : (lead >> 4) == 0xE               ? 3
            : (lead >> 3) == 0x1E              ? 4
                                               : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Quorvane::Kestravon::Library::L10n;
    PropertyTable table;
    try {
        PropertiesUtils::Load(table, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const PropertiesError&) {
    }
    for (const auto& [key, value] : table) {
        if (!IsValidUtf8(key) || !IsValidUtf8(value)) {
            std::abort();
        }
    }
    return 0;
}
