#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quorvane::Kestravon::Library::Utils {

template <typename E> struct EnumName {
    E Value;
    std::string_view Name;
};

// The member names of a stored enumeration. Stored keys and error messages are built from a
// member's name, so every enumeration whose names reach the save keeps exactly one such table
// next to its declaration and nothing else spells a member by hand.
template <typename E, std::size_t N> class EnumNames {
public:
    using Underlying = std::underlying_type_t<E>;

    constexpr explicit EnumNames(const EnumName<E> (&rows)[N])
    {
        for (std::size_t i = 0; i < N; ++i) {
            rows_[i] = rows[i];
        }
    }

    // True when the rows hold the values first, first + 1, ... in order with no name twice;
    // tables assert this at compile time so that a missing or misplaced row cannot slip in.
    constexpr bool IsContiguous() const
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (Raw(rows_[i].Value) != Raw(rows_[0].Value) + static_cast<Underlying>(i) || rows_[i].Name.empty()) {
                return false;
            }
            for (std::size_t j = 0; j < i; ++j) {
                if (rows_[j].Name == rows_[i].Name) {
                    return false;
                }
            }
        }
        return true;
    }

    constexpr std::size_t Size() const { return N; }
    constexpr const EnumName<E>* begin() const { return rows_; }
    constexpr const EnumName<E>* end() const { return rows_ + N; }

    // The member's name; a value that has no member reads as its number.
    std::string NameOf(E value) const
    {
        if (const EnumName<E>* row = Find(value)) {
            return std::string(row->Name);
        }
        return std::to_string(static_cast<long long>(Raw(value)));
    }

    // The name in double quotes, as the game's "missing entry" messages show it.
    std::string QuotedName(E value) const
    {
        // Appended piece by piece: prepending to a temporary trips a false -Wrestrict in g++ 12 -O3.
        std::string quoted(1, '"');
        quoted += NameOf(value);
        quoted += '"';
        return quoted;
    }

    // The position of the member's row, or none for a value that has no member.
    constexpr std::optional<std::size_t> RowOf(E value) const
    {
        if (const EnumName<E>* row = Find(value)) {
            return static_cast<std::size_t>(row - rows_);
        }
        return std::nullopt;
    }

    constexpr std::optional<E> Parse(std::string_view name) const
    {
        for (const EnumName<E>& row : rows_) {
            if (row.Name == name) {
                return row.Value;
            }
        }
        return std::nullopt;
    }

private:
    static constexpr Underlying Raw(E value) { return static_cast<Underlying>(value); }

    constexpr const EnumName<E>* Find(E value) const
    {
        if constexpr (N > 0) {
            const auto offset = static_cast<long long>(Raw(value)) - static_cast<long long>(Raw(rows_[0].Value));
            if (offset >= 0 && offset < static_cast<long long>(N) && rows_[offset].Value == value) {
                return &rows_[offset];
            }
        }
        for (const EnumName<E>& row : rows_) {
            if (row.Value == value) {
                return &row;
            }
        }
        return nullptr;
    }

    EnumName<E> rows_[N] {};
};

// Deduces the row count: inline constexpr auto FruitNames = MakeEnumNames<Fruit>({{Fruit::Apple, "Apple"}});
template <typename E, std::size_t N> constexpr EnumNames<E, N> MakeEnumNames(const EnumName<E> (&rows)[N])
{
    return EnumNames<E, N>(rows);
}

} // namespace Quorvane::Kestravon::Library::Utils
