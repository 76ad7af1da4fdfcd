#pragma once

#include "Library/Utils/EnumNames.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::Library::Utils {

// The stored keys of an enumeration's members: a fixed prefix followed by the member's name,
// made once for every member, so that a key asked for many times a frame costs no new text.
//
//   static const PrefixedNames purchased("purchased_upgrade_type_", UpgradeTypeNames);
//   store.GetLong(purchased.Of(type));
template <typename E, std::size_t N> class PrefixedNames {
public:
    PrefixedNames(std::string_view prefix, const EnumNames<E, N>& names)
        : names_(names)
    {
        for (std::size_t i = 0; i < N; ++i) {
            keys_[i].reserve(prefix.size() + names.begin()[i].Name.size());
            keys_[i] += prefix;
            keys_[i] += names.begin()[i].Name;
        }
    }

    // Throws std::out_of_range for a value that has no member: it has no stored key.
    const std::string& Of(E value) const
    {
        const auto row = names_.RowOf(value);
        if (!row) {
            throw std::out_of_range("[PrefixedNames] no member for the stored key " + names_.QuotedName(value));
        }
        return keys_[*row];
    }

private:
    const EnumNames<E, N>& names_;
    std::array<std::string, N> keys_;
};

} // namespace Quorvane::Kestravon::Library::Utils
