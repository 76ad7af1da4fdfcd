#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvane::Kestravon::Player {

// The price a question names ("Rent an office for 5000$?" gives 5000): the whole number right
// before the first "$" of a text that asks something after it. None for a statement ("You earn
// 60$ a day.") or a text without a price.
std::optional<std::int64_t> PriceAsked(const std::string& text);

} // namespace Quorvane::Kestravon::Player
