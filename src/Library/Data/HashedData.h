#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Quorvane::Kestravon::Library::Data {

// One named stored value with the checksum of its name followed by its value. Hash is 32
// lowercase hexadecimal digits, or "" for a value never set or reset.
template <class T> class HashedData {
public:
    // Room for the text form of any value kept inline (a 64-bit integer with its sign).
    using ValueTextBuffer = std::array<char, 24>;

    std::string PrefName;
    T Value {};
    std::string Hash;

    virtual ~HashedData() = default;

    virtual bool IsDefault() const = 0;
    virtual T GetDefault() const = 0;
    // The value's text form in the checksum text. May point into the buffer or into Value.
    virtual std::string_view ValueText(ValueTextBuffer& buffer) const = 0;

    // The checksum text: PrefName immediately followed by the value's text form.
    std::string GetStringForHash() const
    {
        ValueTextBuffer buffer;
        std::string text = PrefName;
        text += ValueText(buffer);
        return text;
    }

    void Reset()
    {
        Value = GetDefault();
        Hash.clear();
    }

protected:
    HashedData() = default;
    HashedData(std::string prefName, T value, std::string hash)
        : PrefName(std::move(prefName))
        , Value(std::move(value))
        , Hash(std::move(hash))
    {
    }
    explicit HashedData(std::string prefName)
        : PrefName(std::move(prefName))
    {
    }
    HashedData(const HashedData&) = default;
    HashedData(HashedData&&) noexcept = default;
    HashedData& operator=(const HashedData&) = default;
    HashedData& operator=(HashedData&&) noexcept = default;
};

} // namespace Quorvane::Kestravon::Library::Data
