#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quorvane::Kestravon::Library::L10n {

// One argument of a text format: an integer, a floating-point number or a text. Integers of
// every width convert implicitly, so callers write Fill(key, {cash, "x2"}). A float keeps its
// single precision, so 0.1f shows as 0.1.
class TextArgument {
public:
    using Value = std::variant<std::int64_t, double, float, std::string>;

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
        TextArgument(T value) // NOLINT(google-explicit-constructor): arguments read like values
        : value_(static_cast<std::int64_t>(value))
    {
    }
    TextArgument(double value)
        : value_(value)
    {
    }
    TextArgument(float value)
        : value_(value)
    {
    }
    TextArgument(std::string value)
        : value_(std::move(value))
    {
    }
    TextArgument(std::string_view value)
        : value_(std::string(value))
    {
    }
    TextArgument(const char* value)
        : value_(std::string(value))
    {
    }

    const Value& Get() const { return value_; }
    bool operator==(const TextArgument&) const = default;

private:
    Value value_;
};

using TextArguments = std::vector<TextArgument>;

} // namespace Quorvane::Kestravon::Library::L10n
