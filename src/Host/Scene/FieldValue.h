#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::Host::Scene {

// One value of a layout file as the field codecs see it. It keeps the JSON parser out of the
// component headers that nearly every file includes: only the loader and this class's own
// source know the parser.
class FieldValue {
public:
    explicit FieldValue(const nlohmann::json& value)
        : value_(&value)
    {
    }

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each expects the kind its Is... reports; callers check first.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    std::string AsString() const;

    std::size_t Size() const;
    FieldValue operator[](std::size_t index) const;
    bool Contains(std::string_view key) const;
    FieldValue operator[](std::string_view key) const;

    const nlohmann::json& Json() const { return *value_; }

private:
    const nlohmann::json* value_;
};

} // namespace Quorvane::Kestravon::Host::Scene
