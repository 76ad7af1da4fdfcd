/*
 * Picks the price out of a question by walking back over the digits in front of its first dollar
 * sign.
 */
#include "Player/PriceAsked.h"

#include <cctype>
#include <charconv>

namespace Quorvane::Kestravon::Player {

std::optional<std::int64_t> PriceAsked(const std::string& text)
{
    const auto dollar = text.find('$');
    if (dollar == std::string::npos || text.find('?', dollar) == std::string::npos) {
        return std::nullopt;
    }
    auto start = dollar;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1]))) {
        --start;
    }
    std::int64_t price = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + dollar, price);
    // No digit before the sign, as in "Pay $5?", or a number too large for 64 bits gives no price.
    if (start == dollar || error != std::errc() || end != text.data() + dollar) {
        return std::nullopt;
    }
    return price;
}

} // namespace Quorvane::Kestravon::Player
