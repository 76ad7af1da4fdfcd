/*
 * Finds code point borders from the lead byte's bit pattern and the continuation bytes behind it.
 * Counting walks forward by CodePointLength, and PopBack uses the same function to confirm what it
 * found walking backwards.
 */
#include "Host/Utf8.h"

namespace Quorvane::Kestravon::Host {

namespace {
bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0U) == 0x80U;
}
} // namespace

std::size_t Utf8::CodePointLength(std::string_view text, std::size_t offset)
{
    // Read before any bounds check, so offset must be less than text.size().
    auto lead = static_cast<unsigned char>(text[offset]);
    std::size_t length = 1;
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
    }
    // A sequence cut off by the end of the text counts as a single byte.
    if (offset + length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[offset + i]))) {
            return 1;
        }
    }
    return length;
}

std::size_t Utf8::CountCodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += CodePointLength(text, offset)) {
        ++count;
    }
    return count;
}

void Utf8::PopBack(std::string& text)
{
    if (text.empty()) {
        return;
    }
    std::size_t start = text.size() - 1;
    while (start > 0 && IsContinuation(static_cast<unsigned char>(text[start])) && text.size() - start < 4) {
        --start;
    }
    // For "a" followed by a stray continuation byte, start lands on "a" with length 1, not 2, so
    // only the stray byte goes.
    if (CodePointLength(text, start) != text.size() - start) {
        start = text.size() - 1;
    }
    text.erase(start);
}

} // namespace Quorvane::Kestravon::Host
