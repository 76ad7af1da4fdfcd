#pragma once

#include <functional>
#include <vector>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

// Lookups shared by the catalogue tables, each a list of rows built once and never changed.

// The row whose key (a member or getter named by keyOf) equals key; nullptr when none does.
template <typename Rows, typename Key, typename KeyOf>
const typename Rows::value_type* FindRow(const Rows& rows, const Key& key, KeyOf keyOf)
{
    for (const auto& row : rows) {
        if (std::invoke(keyOf, row) == key) {
            return &row;
        }
    }
    return nullptr;
}

// The rows by address, in table order.
template <typename Row> std::vector<const Row*> RowPointers(const std::vector<Row>& rows)
{
    std::vector<const Row*> pointers;
    pointers.reserve(rows.size());
    for (const Row& row : rows) {
        pointers.push_back(&row);
    }
    return pointers;
}

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades
