#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quorvane::Kestravon::Library::Data {

// The in-memory entries of one checked-value kind, found by name and listed in the order they
// were first put in. Entries are never removed one by one, only all at once.
template <class Entry> class HashedDataMap {
public:
    // The entry of that name, or null.
    Entry* Find(std::string_view name)
    {
        const auto it = index_.find(name);
        return it == index_.end() ? nullptr : &entries_[it->second];
    }

    // Puts the entry in under its name, replacing any entry of that name in place.
    Entry& Put(Entry entry)
    {
        const auto it = index_.find(std::string_view(entry.PrefName));
        if (it != index_.end()) {
            return entries_[it->second] = std::move(entry);
        }
        index_.emplace(entry.PrefName, entries_.size());
        return entries_.emplace_back(std::move(entry));
    }

    const std::vector<Entry>& Entries() const { return entries_; }

    void Clear()
    {
        index_.clear();
        entries_.clear();
    }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view> {}(name); }
    };

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
};

} // namespace Quorvane::Kestravon::Library::Data
