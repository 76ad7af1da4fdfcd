#pragma once

#include "Library/Data/HashedDataMap.h"
#include "Library/Data/HashedLong.h"
#include "Library/Data/HashedString.h"
#include "Library/Data/IDataContainer.h"
#include "Library/Data/Md5Engine.h"
#include "Library/Data/RecordSchema.h"
#include "Library/Forward.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::Library::Data {

// Keeps every checked value in memory, checks its checksum on every read and change, and hands
// each change to the data container to be written in the background.
//
// A value whose checksum does not match is reset to its default, the reset is queued for
// writing, and DataCorruptedError is raised with the message
//   "Value for '<name>' corrupted: v=<value>; h=<stored checksum>; hs=<checksum text>".
// Values equal to the default (0, "") are never checked.
//
// While a group is open, a changed value's checksum is renewed, and the value handed to the
// container, once when the group ends (the container keeps only a row's last save of a group
// anyway): a value set many times in a frame costs one digest. Until then the value counts as
// checked with its new value beside its old checksum, so that a change made to it past the helper
// is caught exactly as if its checksum had been renewed at once.
//
// Lifecycle: construct, Open (creates the container and loads), play, OnPause on focus loss,
// OnDestroy at the end. Before Open the helper works in memory only and saves nothing.
//
// Main thread only.
class DataHelper {
public:
    DataHelper();
    virtual ~DataHelper();
    DataHelper(const DataHelper&) = delete;
    DataHelper& operator=(const DataHelper&) = delete;

    // Creates the SQLite container for GetDatabaseTypes() on the manager's file (tables created
    // when missing, writer started), then runs Load(). The manager must outlive the helper.
    void Open(SqliteManager& sqlManager);
    // The same with a container made elsewhere. When loading fails the container is ended and
    // dropped, and the error raised.
    void Open(std::unique_ptr<IDataContainer> container);
    // Writes every pending change now (the application lost focus).
    void OnPause();
    // Logs "[DataHelper] OnDestroy : " and lets the container drain and stop.
    void OnDestroy();

    // The changes made between the two reach the file together or not at all (what one player
    // action changes: paying and owning, selling and earning). Groups nest. Without a container
    // they do nothing.
    void BeginGroup();
    void EndGroup();
    // A group for a scope.
    class Group {
    public:
        explicit Group(DataHelper& helper)
            : helper_(helper)
        {
            helper_.BeginGroup();
        }
        ~Group() { helper_.EndGroup(); }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        DataHelper& helper_;
    };
    // True while the file takes no writes (the changes are kept in memory and tried again).
    bool WritingStopped() const;
    bool HasContainer() const { return data_ != nullptr; }

    std::int64_t GetLong(std::string_view prefName);
    void SetLong(std::string_view prefName, std::int64_t value);
    // Puts the record in as it is, replacing any entry: no check, no new checksum.
    void SetLong(const HashedLong& hashedLong);
    // Adds with 64-bit wrap-around, then clamps to [min, max] (min wins when min > max).
    // Returns the stored value.
    std::int64_t AppendLong(std::string_view prefName, std::int64_t value,
        std::int64_t min = std::numeric_limits<std::int64_t>::min(),
        std::int64_t max = std::numeric_limits<std::int64_t>::max());
    // Every entry in the order first written, with its checksum renewed.
    std::vector<HashedLong> GetHashedLongs();

    std::string GetString(std::string_view prefName);
    void SetString(std::string_view prefName, std::string value);
    void SetString(const HashedString& hashedString);
    std::vector<HashedString> GetHashedStrings();

    // The JSON snapshot of the whole state; the game's helper provides it.
    virtual std::string GetSerializedData() = 0;
    // Replaces the whole state by a snapshot; false (and nothing changed) when it is not one.
    virtual bool ApplySerializedData(const std::string& data) = 0;
    // The record kinds that get a table: HashedLong and HashedString; subclasses append theirs.
    virtual std::vector<TableDefinition> GetDatabaseTypes() const;
    // Logs "[DataHelper] Load : " and replaces both maps by the stored rows (unchecked).
    virtual void Load();
    // Empties both maps and queues the deletion of every row of every table.
    virtual void Clear();

protected:
    // The container, or null before Open.
    IDataContainer* Data() const { return data_.get(); }
    Md5Engine& Md5() { return md5_; }
    // The entry itself as held in memory, or null: where a change past the helper (a memory
    // editor) would be made.
    HashedLong* HeldLong(std::string_view prefName) { return longData_.Find(prefName); }

    // Queues the record's row when a container exists.
    template <StoredRecord T> void Save(const T& record)
    {
        if (data_) {
            data_->Save(record);
        }
    }

private:
    // Checks an existing entry (may raise) or puts in a new default one.
    template <class Entry> Entry& FindCheckedOrCreate(HashedDataMap<Entry>& entries, std::string_view prefName);
    template <class Entry> void Check(HashedDataMap<Entry>& entries, Entry& entry);
    // Renews the entry's checksum.
    template <class Entry> void Stamp(HashedDataMap<Entry>& entries, Entry& entry);
    // After a change: renews the checksum and saves, or leaves both for the end of the open group.
    template <class Entry> void Changed(HashedDataMap<Entry>& entries, Entry& entry);
    // What a change left for later: renews the entry's checksum and saves it as it was changed. An
    // entry changed past the helper since is left to be judged as it would be had its checksum
    // been renewed at the change (its own checksum then taking the place of the old one only
    // when that one is still there).
    template <class Entry> void Settle(HashedDataMap<Entry>& entries, Entry& entry);
    // Settles every change left for later.
    void SaveAwaitingChecksums();
    // The digest of the checksum text; none when that text is empty.
    template <class Entry> std::optional<Md5Engine::HexDigest> Checksum(const Entry& entry);

    Md5Engine md5_;
    std::unique_ptr<IDataContainer> data_;
    // Open groups (counted only with a container, as the container counts them).
    int groupDepth_ = 0;
    HashedDataMap<HashedLong> longData_;
    HashedDataMap<HashedString> stringData_;
};

} // namespace Quorvane::Kestravon::Library::Data
