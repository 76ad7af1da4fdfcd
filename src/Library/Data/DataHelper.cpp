/*
 * Reads look an entry up in one of two maps and pass it through Check. Changes do the same and
 * then go through Changed, which either stamps and saves the entry at once or, inside a group,
 * marks it as waiting. Settle later finishes a waiting entry, at the end of the outermost group or
 * earlier when Check, a pause, a listing or the shutdown calls for it. The container sees only
 * finished records, each saved with the checksum it is meant to carry.
 */
#include "Library/Data/DataHelper.h"

#include "Host/Log.h"
#include "Library/Data/DataCorruptedError.h"
#include "Library/Data/SqliteDataContainer.h"
#include "Library/Data/SqliteManager.h"

#include <optional>
#include <utility>

namespace Quorvane::Kestravon::Library::Data {

namespace {

std::string ValueForMessage(const HashedLong& entry)
{
    return std::to_string(entry.Value);
}
const std::string& ValueForMessage(const HashedString& entry)
{
    return entry.Value;
}

// Sum in 64-bit two's complement: an overflow wraps around instead of being undefined.
std::int64_t WrappingAdd(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

} // namespace

DataHelper::DataHelper() = default;

DataHelper::~DataHelper()
{
    if (data_) {
        SaveAwaitingChecksums();
    }
}

void DataHelper::Open(SqliteManager& sqlManager)
{
    Open(std::make_unique<SqliteDataContainer>(sqlManager, GetDatabaseTypes()));
}

void DataHelper::Open(std::unique_ptr<IDataContainer> container)
{
    data_ = std::move(container);
    // The new container has no groups open, so the count kept alongside it starts again from zero.
    groupDepth_ = 0;
    try {
        Load();
    } catch (...) {
        // A file that cannot be read leaves the helper as it was before: in memory, no container.
        data_->OnDestroy();
        data_.reset();
        throw;
    }
}

void DataHelper::OnPause()
{
    if (data_) {
        SaveAwaitingChecksums();
        data_->OnPause();
    }
}

void DataHelper::OnDestroy()
{
    Host::Log::Write("[DataHelper] OnDestroy : ");
    if (data_) {
        SaveAwaitingChecksums();
        data_->OnDestroy();
        groupDepth_ = 0;
    }
}

void DataHelper::BeginGroup()
{
    if (data_) {
        ++groupDepth_;
        data_->BeginGroup();
    }
}

void DataHelper::EndGroup()
{
    if (!data_) {
        return;
    }
    // Waiting entries are settled before the container's own group is closed, so that their saves
    // still belong to that group. With two nested groups the first EndGroup takes the depth from 2
    // to 1 and settles nothing, and the second reaches 0 and settles all that waits.
    if (groupDepth_ > 0 && --groupDepth_ == 0) {
        SaveAwaitingChecksums();
    }
    data_->EndGroup();
}

bool DataHelper::WritingStopped() const
{
    return data_ && data_->WritingStopped();
}

std::vector<TableDefinition> DataHelper::GetDatabaseTypes() const
{
    return {HashedLong::Schema().Definition(), HashedString::Schema().Definition()};
}

void DataHelper::Load()
{
    Host::Log::Write("[DataHelper] Load : ");
    longData_.Clear();
    stringData_.Clear();
    if (!data_) {
        return;
    }
    for (HashedLong& row : data_->GetData<HashedLong>()) {
        longData_.Put(std::move(row));
    }
    for (HashedString& row : data_->GetData<HashedString>()) {
        stringData_.Put(std::move(row));
    }
}

void DataHelper::Clear()
{
    longData_.Clear();
    stringData_.Clear();
    if (data_) {
        data_->Clear();
    }
}

template <class Entry> Entry& DataHelper::FindCheckedOrCreate(HashedDataMap<Entry>& entries, std::string_view prefName)
{
    Entry* entry = entries.Find(prefName);
    if (entry == nullptr) {
        // A new entry holds the default value, so there is nothing to check yet.
        return entries.Put(Entry(std::string(prefName)));
    }
    Check(entries, *entry);
    return *entry;
}

template <class Entry> std::optional<Md5Engine::HexDigest> DataHelper::Checksum(const Entry& entry)
{
    typename Entry::ValueTextBuffer buffer;
    const std::string_view valueText = entry.ValueText(buffer);
    if (entry.PrefName.empty() && valueText.empty()) {
        return std::nullopt;
    }
    md5_.Begin();
    // Feeding the two parts one after the other gives the digest of the joined text without
    // building it: "a" followed by "bc" digests as "abc".
    md5_.Update(entry.PrefName);
    md5_.Update(valueText);
    return md5_.Finish();
}

template <class Entry> void DataHelper::Stamp(HashedDataMap<Entry>& entries, Entry& entry)
{
    const auto checksum = Checksum(entry);
    if (checksum) {
        entry.Hash.assign(Md5Engine::View(*checksum));
    } else {
        entry.Hash.clear();
    }
    entries.NoteChecked(entry);
}

template <class Entry> void DataHelper::Changed(HashedDataMap<Entry>& entries, Entry& entry)
{
    if (groupDepth_ > 0) {
        // The entry keeps its old checksum for now, and the map records that the difference is
        // expected.
        entries.NoteChangedAwaitingChecksum(entry);
        return;
    }
    Stamp(entries, entry);
    Save(entry);
}

template <class Entry> void DataHelper::Settle(HashedDataMap<Entry>& entries, Entry& entry)
{
    entries.StopAwaiting(entry);
    if (entries.StillAsChecked(entry)) {
        Stamp(entries, entry);
        Save(entry);
        return;
    }
    // The entry no longer holds what the helper put there. Say a group changed 10 to 15 and memory
    // then became 99: the container receives 15 with the checksum of 15, while the entry keeps 99.
    // It takes over the checksum of 15 only if its old checksum is still in place, so the
    // comparison in Check finds that 99 does not match.
    Entry changed = entry;
    changed.Value = entries.ValueAwaitingChecksum(entry);
    const auto checksum = Checksum(changed);
    changed.Hash = checksum ? std::string(Md5Engine::View(*checksum)) : std::string();
    Save(changed);
    if (entry.Hash == entries.ChecksumBeforeChange(entry)) {
        entry.Hash = changed.Hash;
    }
}

void DataHelper::SaveAwaitingChecksums()
{
    longData_.TakeWaiting([this](HashedLong& entry) { Settle(longData_, entry); });
    stringData_.TakeWaiting([this](HashedString& entry) { Settle(stringData_, entry); });
}

template <class Entry> void DataHelper::Check(HashedDataMap<Entry>& entries, Entry& entry)
{
    // The usual case ends here without computing a digest, which keeps repeated reads cheap.
    if (entries.StillAsChecked(entry)) {
        return;
    }
    if (entries.AwaitsChecksum(entry)) {
        // A waiting change must be settled first, or the comparison below would measure the entry
        // against the checksum from before that change.
        Settle(entries, entry);
    }
    if (entry.IsDefault()) {
        return;
    }
    const auto checksum = Checksum(entry);
    // An entry with no checksum text matches only an empty stored checksum, mirroring what Stamp
    // writes.
    if (checksum ? Md5Engine::View(*checksum) == entry.Hash : entry.Hash.empty()) {
        entries.NoteChecked(entry);
        return;
    }
    // The message quotes the value and checksum, so it is built before Reset wipes them. The reset
    // is saved before the error is raised, so a later read returns the default instead of failing
    // again.
    std::string message = "Value for '" + entry.PrefName + "' corrupted: v=" + ValueForMessage(entry)
        + "; h=" + entry.Hash + "; hs=" + entry.GetStringForHash();
    entry.Reset();
    Save(entry);
    throw DataCorruptedError(message);
}

std::int64_t DataHelper::GetLong(std::string_view prefName)
{
    HashedLong* entry = longData_.Find(prefName);
    // Reading an unknown name returns 0 and creates no entry.
    if (entry == nullptr) {
        return 0;
    }
    Check(longData_, *entry);
    return entry->Value;
}

void DataHelper::SetLong(std::string_view prefName, std::int64_t value)
{
    // The old value is checked even though it is about to be replaced. If it is corrupted the
    // error leaves this method here, and the new value is not stored.
    HashedLong& entry = FindCheckedOrCreate(longData_, prefName);
    entry.Value = value;
    Changed(longData_, entry);
}

void DataHelper::SetLong(const HashedLong& hashedLong)
{
    Save(longData_.Put(hashedLong));
}

std::int64_t DataHelper::AppendLong(std::string_view prefName, std::int64_t value, std::int64_t min, std::int64_t max)
{
    HashedLong& entry = FindCheckedOrCreate(longData_, prefName);
    // The limits apply to the sum after wrapping. With a minimum of 0, adding -8 to 5 gives -3 and
    // stores 0; adding 1 to 9223372036854775807 wraps to the lowest negative number and also
    // stores 0.
    std::int64_t sum = WrappingAdd(entry.Value, value);
    if (sum < min) {
        sum = min;
    } else if (sum > max) {
        sum = max;
    }
    entry.Value = sum;
    Changed(longData_, entry);
    return entry.Value;
}

std::vector<HashedLong> DataHelper::GetHashedLongs()
{
    // Settling happens even inside an open group, so that a record changed there is not returned
    // with the checksum of its earlier value.
    SaveAwaitingChecksums();
    return longData_.Entries();
}

std::string DataHelper::GetString(std::string_view prefName)
{
    HashedString* entry = stringData_.Find(prefName);
    if (entry == nullptr) {
        return {};
    }
    Check(stringData_, *entry);
    return entry->Value;
}

void DataHelper::SetString(std::string_view prefName, std::string value)
{
    // As with numbers, a corrupted old text raises the error before the new one is stored.
    HashedString& entry = FindCheckedOrCreate(stringData_, prefName);
    entry.Value = std::move(value);
    Changed(stringData_, entry);
}

void DataHelper::SetString(const HashedString& hashedString)
{
    Save(stringData_.Put(hashedString));
}

std::vector<HashedString> DataHelper::GetHashedStrings()
{
    SaveAwaitingChecksums();
    return stringData_.Entries();
}

} // namespace Quorvane::Kestravon::Library::Data
