#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::Host {

// Small UTF-8 helpers for text input and layout. Invalid bytes count as one code point each,
// so a broken string still measures and edits without throwing.
class Utf8 {
public:
    static std::size_t CountCodePoints(std::string_view text);
    // Byte length of the code point starting at text[offset] (1 for an invalid lead byte).
    static std::size_t CodePointLength(std::string_view text, std::size_t offset);
    // Removes the last code point (for backspace); no effect on an empty string.
    static void PopBack(std::string& text);
};

} // namespace Quorvane::Kestravon::Host
