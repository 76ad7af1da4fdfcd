/*
 * Converts text between UTF-8 and UTF-16 without ever failing: malformed input becomes U+FFFD and
 * the conversion goes on. FromUtf8 decodes one code point at a time with DecodeOne and splits
 * large ones into surrogate pairs. ToUtf8 joins the pairs again and writes each code point through
 * AppendUtf8.
 */
#include "Library/L10n/Utf16.h"

#include <cstdint>

namespace Quorvane::Kestravon::Library::L10n {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Decodes the code point at utf8[offset] and advances offset past it. Overlong forms,
// surrogates, values above U+10FFFF and cut sequences give U+FFFD and consume one byte.
char32_t DecodeOne(std::string_view utf8, std::size_t& offset)
{
    // The caller must make sure that offset is inside the text.
    const auto lead = static_cast<unsigned char>(utf8[offset]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        // The smallest value that needs this length. The bytes C0 80 decode to 0, which is below
        // 0x80, and are therefore refused as overlong.
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++offset;
        return Replacement;
    }
    // Keeps the loop below from reading past the end.
    if (offset + length > utf8.size()) {
        ++offset;
        return Replacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[offset + i]);
        if (!IsContinuation(byte)) {
            // Stepping over the lead byte alone keeps what follows: E2 41 42 gives U+FFFD, then
            // "A" and "B".
            ++offset;
            return Replacement;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++offset;
        return Replacement;
    }
    offset += length;
    return value;
}

void AppendUtf8(std::string& out, char32_t value)
{
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (value >> 18));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::u16string Utf16::FromUtf8(std::string_view utf8)
{
    std::u16string out;
    // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        const char32_t value = DecodeOne(utf8, offset);
        if (value < 0x10000) {
            out += static_cast<char16_t>(value);
        } else {
            // U+1F600 leaves 0xF600; its upper ten bits give D83D and its lower ten DE00.
            const char32_t rest = value - 0x10000;
            out += static_cast<char16_t>(0xD800 + (rest >> 10));
            out += static_cast<char16_t>(0xDC00 + (rest & 0x3FF));
        }
    }
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // The bounds test must come before the look at the next unit; a high surrogate at the very
        // end falls through to the replacement branch.
        if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            const char32_t value = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10)
                + (static_cast<char32_t>(utf16[i + 1]) - 0xDC00);
            AppendUtf8(out, value);
            // Skips the low surrogate, which would otherwise be replaced as a lone one on the next
            // turn.
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace Quorvane::Kestravon::Library::L10n
