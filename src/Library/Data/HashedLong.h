#pragma once

#include "Library/Data/HashedData.h"
#include "Library/Data/RecordSchema.h"

#include <cstdint>
#include <string>

namespace Quorvane::Kestravon::Library::Data {

// A checked signed 64-bit value; stored in the table "HashedLong". The value's text form in the
// checksum is its decimal digits with a leading "-" when negative.
class HashedLong final : public HashedData<std::int64_t> {
public:
    HashedLong() = default;
    HashedLong(std::string prefName, std::int64_t value, std::string hash);
    explicit HashedLong(std::string prefName);

    bool IsDefault() const override { return Value == 0; }
    std::int64_t GetDefault() const override { return 0; }
    std::string_view ValueText(ValueTextBuffer& buffer) const override;

    static const RecordSchema<HashedLong>& Schema();
};

} // namespace Quorvane::Kestravon::Library::Data
