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
            checked_[it->second] = {};
            return entries_[it->second] = std::move(entry);
        }
        index_.emplace(entry.PrefName, entries_.size());
        checked_.emplace_back();
        return entries_.emplace_back(std::move(entry));
    }

    const std::vector<Entry>& Entries() const { return entries_; }

    void Clear()
    {
        index_.clear();
        entries_.clear();
        checked_.clear();
        waiting_.clear();
    }

    // Notes that the held entry matches its checksum with its value and checksum as they are now.
    void NoteChecked(const Entry& entry)
    {
        Checked& checked = checked_[Position(entry)];
        checked.value = entry.Value;
        checked.hash = entry.Hash;
        checked.known = true;
    }
    // True when the held entry's value and checksum are still those noted as matching: the check
    // would find what it found then. Any change in memory, however made, fails this.
    bool StillAsChecked(const Entry& entry) const
    {
        const Checked& checked = checked_[Position(entry)];
        return checked.known && checked.value == entry.Value && checked.hash == entry.Hash;
    }

    // Notes a change of the held entry's value whose checksum is renewed later (TakeWaiting): its
    // old checksum is kept until then, and the entry counts as checked with the new value beside
    // it, so that reading it again needs no digest while a change past the helper is still seen.
    void NoteChangedAwaitingChecksum(const Entry& entry)
    {
        Checked& checked = checked_[Position(entry)];
        if (!checked.waiting) {
            checked.waiting = true;
            waiting_.push_back(Position(entry));
        }
        checked.value = entry.Value;
        checked.hash = entry.Hash;
        checked.known = true;
    }
    // True while the held entry's checksum waits to be renewed.
    bool AwaitsChecksum(const Entry& entry) const { return checked_[Position(entry)].waiting; }
    // The value last given to an entry whose checksum waits.
    const decltype(Entry::Value)& ValueAwaitingChecksum(const Entry& entry) const
    {
        return checked_[Position(entry)].value;
    }
    // The checksum the entry held when its change was noted (the one of its value before).
    const std::string& ChecksumBeforeChange(const Entry& entry) const { return checked_[Position(entry)].hash; }
    // The entry no longer waits for its checksum (it was renewed, or the entry reset).
    void StopAwaiting(const Entry& entry) { checked_[Position(entry)].waiting = false; }

    // Hands every entry whose checksum waits, in the order of their first change, to the step,
    // which renews it; afterwards none waits.
    template <class Step> void TakeWaiting(Step step)
    {
        // By index: a step that fails leaves the rest listed for the next time.
        for (std::size_t i = 0; i < waiting_.size(); ++i) {
            Checked& checked = checked_[waiting_[i]];
            if (checked.waiting) {
                checked.waiting = false;
                step(entries_[waiting_[i]]);
            }
        }
        waiting_.clear();
    }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view> {}(name); }
    };

    std::size_t Position(const Entry& entry) const { return static_cast<std::size_t>(&entry - entries_.data()); }

    // The value and checksum of each entry when it last matched, so that reading a value that did
    // not change since needs no new digest; and whether its checksum waits to be renewed.
    struct Checked {
        decltype(Entry::Value) value {};
        std::string hash;
        bool known = false;
        bool waiting = false;
    };

    std::vector<Entry> entries_;
    std::vector<Checked> checked_;
    // The positions of the entries whose checksum waits, in the order of their first change (an
    // entry that stopped waiting may still be listed).
    std::vector<std::size_t> waiting_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
};

} // namespace Quorvane::Kestravon::Library::Data
