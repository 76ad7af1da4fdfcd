#pragma once

#include "Library/Data/HashedData.h"
#include "Library/Data/RecordSchema.h"

#include <string>

namespace Quorvane::Kestravon::Library::Data {

// A checked text value; stored in the table "HashedString". The value's text form in the
// checksum is the text itself.
class HashedString final : public HashedData<std::string> {
public:
    HashedString() = default;
    HashedString(std::string prefName, std::string value, std::string hash);
    explicit HashedString(std::string prefName);

    bool IsDefault() const override { return Value.empty(); }
    std::string GetDefault() const override { return {}; }
    std::string_view ValueText(ValueTextBuffer&) const override { return Value; }

    static const RecordSchema<HashedString>& Schema();
};

} // namespace Quorvane::Kestravon::Library::Data
