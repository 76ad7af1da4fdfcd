/*
 * Passes names, values and checksums on to the base class and describes the table row that a
 * checked text is stored as.
 */
#include "Library/Data/HashedString.h"

#include <utility>

namespace Quorvane::Kestravon::Library::Data {

HashedString::HashedString(std::string prefName, std::string value, std::string hash)
    : HashedData(std::move(prefName), std::move(value), std::move(hash))
{
}

HashedString::HashedString(std::string prefName)
    : HashedData(std::move(prefName))
{
}

const RecordSchema<HashedString>& HashedString::Schema()
{
    // Built on the first call; PrefName comes first because the first column is the primary key.
    static const RecordSchema<HashedString> schema("HashedString",
        {
            TextColumn<HashedString, &HashedString::PrefName>("PrefName"),
            TextColumn<HashedString, &HashedString::Value>("Value"),
            TextColumn<HashedString, &HashedString::Hash>("Hash"),
        });
    return schema;
}

} // namespace Quorvane::Kestravon::Library::Data
