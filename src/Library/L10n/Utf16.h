#pragma once

#include <string>
#include <string_view>

namespace Quorvane::Kestravon::Library::L10n {

// Conversions between UTF-8 and UTF-16 code units. Property files spell characters as UTF-16
// code units ("\u00e9", surrogate pairs for the rest), so the reader works in UTF-16 and hands
// UTF-8 to the game. Neither direction throws: a malformed UTF-8 sequence and a lone surrogate
// each become U+FFFD.
class Utf16 {
public:
    static std::u16string FromUtf8(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
};

} // namespace Quorvane::Kestravon::Library::L10n
