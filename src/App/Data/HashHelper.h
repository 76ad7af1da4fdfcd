#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::App::Data {

// Checksums kept inside the game's records (a program's progress, an order's price, duration
// and sale): the same MD5 digest as the checked values, from an engine of its own.
//
// Main thread only.
class HashHelper {
public:
    // 32 lowercase hexadecimal digits of the MD5 of the text; "" for an empty text.
    static std::string GetHash(std::string_view stringForHash);

    // The checksum of a record's value: the text kind + "_" + id + "_" + value, numbers in
    // plain decimal (application 3 with progress 1200 hashes "App_3_1200").
    static std::string GetRecordHash(std::string_view kind, std::int64_t id, std::int64_t value);
    // Whether hash is exactly that checksum (case-sensitive). Allocates nothing.
    static bool RecordHashMatches(std::string_view kind, std::int64_t id, std::int64_t value, std::string_view hash);
};

} // namespace Quorvane::Kestravon::App::Data
