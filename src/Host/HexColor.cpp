/*
 * Turns a colour written as text into a Color by reading its hex digits in pairs, and gives
 * nothing for text that does not fit.
 */
#include "Host/HexColor.h"

namespace Quorvane::Kestravon::Host {

namespace {

int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

} // namespace

std::optional<Color> ParseHexColor(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // The pair after position i fills channel i / 2: "#FF8000" gives 1, 128 / 255 and 0, and alpha
    // keeps its starting value of 1.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace Quorvane::Kestravon::Host
