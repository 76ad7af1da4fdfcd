#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::Library::Data {

// The in-memory entries of one checked-value kind, found by name and listed in the order they
// were first put in. Entries are never removed one by one, only all at once.
//
// The names are found through an open-addressing index of their hashes (a few hundred names,
// read many times a frame): one pass over a name's bytes a word at a time, and no node to follow.
template <class Entry> class HashedDataMap {
public:
    // The entry of that name, or null.
    Entry* Find(std::string_view name)
    {
        if (slots_.empty()) {
            return nullptr;
        }
        const Slot& slot = slots_[SlotOf(name, HashOf(name))];
        return slot.position == NoPosition ? nullptr : &entries_[slot.position];
    }

    // Puts the entry in under its name, replacing any entry of that name in place.
    Entry& Put(Entry entry)
    {
        if (2 * (entries_.size() + 1) > slots_.size()) {
            Rehash(slots_.empty() ? 64 : 2 * slots_.size());
        }
        const std::uint64_t hash = HashOf(entry.PrefName);
        Slot& slot = slots_[SlotOf(entry.PrefName, hash)];
        if (slot.position != NoPosition) {
            checked_[slot.position] = {};
            return entries_[slot.position] = std::move(entry);
        }
        slot = {hash, entries_.size()};
        checked_.emplace_back();
        return entries_.emplace_back(std::move(entry));
    }

    const std::vector<Entry>& Entries() const { return entries_; }

    void Clear()
    {
        slots_.clear();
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
    static constexpr std::size_t NoPosition = static_cast<std::size_t>(-1);
    struct Slot {
        std::uint64_t hash = 0;
        std::size_t position = NoPosition;
    };

    // The first eight bytes and the last sixteen with the length, mixed by independent
    // multiplications: the game's names share long prefixes and differ at their ends (a kind's
    // member name), so these tell them apart without a pass over every byte. Names alike in
    // those bytes only share a run of slots; the whole name decides.
    static std::uint64_t HashOf(std::string_view name)
    {
        const std::size_t size = name.size();
        const char* bytes = name.data();
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        std::uint64_t beforeLast = 0;
        constexpr std::size_t Word = sizeof(std::uint64_t);
        if (size >= Word) {
            std::memcpy(&first, bytes, Word);
            std::memcpy(&last, bytes + size - Word, Word);
            if (size >= 2 * Word) {
                std::memcpy(&beforeLast, bytes + size - 2 * Word, Word);
            }
        } else if (size > 0) {
            std::memcpy(&first, bytes, size);
        }
        const std::uint64_t hash = (first * 0x9e3779b97f4a7c15ULL) ^ Rotated(last * 0xc2b2ae3d27d4eb4fULL, 21)
            ^ Rotated(beforeLast * 0x165667b19e3779f9ULL, 43) ^ (size * 0xd6e8feb86659fd93ULL);
        return hash ^ (hash >> 29) ^ (hash >> 47);
    }
    static constexpr std::uint64_t Rotated(std::uint64_t value, int by) { return (value << by) | (value >> (64 - by)); }

    // The slot of that name, or the empty slot where it would go. The index is never full.
    std::size_t SlotOf(std::string_view name, std::uint64_t hash) const
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.position == NoPosition
                || (slot.hash == hash && std::string_view(entries_[slot.position].PrefName) == name)) {
                return i;
            }
        }
    }

    void Rehash(std::size_t slotCount)
    {
        std::vector<Slot> old(slotCount);
        old.swap(slots_);
        const std::size_t mask = slotCount - 1;
        for (const Slot& slot : old) {
            if (slot.position == NoPosition) {
                continue;
            }
            std::size_t i = static_cast<std::size_t>(slot.hash) & mask;
            while (slots_[i].position != NoPosition) {
                i = (i + 1) & mask;
            }
            slots_[i] = slot;
        }
    }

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
    // A power of two of slots, at most half of them used.
    std::vector<Slot> slots_;
};

} // namespace Quorvane::Kestravon::Library::Data
