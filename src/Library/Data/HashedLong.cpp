/*
 * Fills in the checked integer: its decimal text for the checksum and the table columns it is
 * stored in.
 */
#include "Library/Data/HashedLong.h"

#include <charconv>
#include <utility>

namespace Quorvane::Kestravon::Library::Data {

HashedLong::HashedLong(std::string prefName, std::int64_t value, std::string hash)
    : HashedData(std::move(prefName), value, std::move(hash))
{
}

HashedLong::HashedLong(std::string prefName)
    : HashedData(std::move(prefName))
{
}

std::string_view HashedLong::ValueText(ValueTextBuffer& buffer) const
{
    // The longest text is -9223372036854775808, 20 characters, so the 24 of the buffer suffice and
    // result.ec needs no test.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), Value);
    // to_chars writes no terminating zero, hence the length from result.ptr: -42 gives 3.
    return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

const RecordSchema<HashedLong>& HashedLong::Schema()
{
    static const RecordSchema<HashedLong> schema("HashedLong",
        {
            TextColumn<HashedLong, &HashedLong::PrefName>("PrefName"),
            IntegerColumn<HashedLong, &HashedLong::Value>("Value"),
            TextColumn<HashedLong, &HashedLong::Hash>("Hash"),
        });
    return schema;
}

} // namespace Quorvane::Kestravon::Library::Data
