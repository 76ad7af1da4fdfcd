/*
 * Takes the length and first bits from the lead byte, then six bits from each following byte, and
 * rejects values the encoding forbids. The caller must keep index below text.size(), since the
 * lead byte is read unchecked.
 */
#include "Host/Sdl/Utf8.h"

namespace Quorvane::Kestravon::Host::Sdl {

char32_t NextCodePoint(std::string_view text, std::size_t& index)
{
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[index]);
    int length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80) {
        ++index;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        ++index;
        return replacement;
    }
    if (index + length > text.size()) {
        ++index;
        return replacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[index + i]);
        if ((next & 0xC0) != 0x80) {
            ++index;
            return replacement;
        }
        // E2 82 AC builds up 0x2, 0x82, then 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Indexed by length: C0 80 decodes to 0, below the 0x80 a two-byte form needs, so it is
    // refused.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++index;
        return replacement;
    }
    index += length;
    return codePoint;
}

} // namespace Quorvane::Kestravon::Host::Sdl
