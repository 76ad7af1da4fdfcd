/*
 * Turns a text, or a record's kind, Id and value, into an MD5 digest in hexadecimal, which is
 * either returned or compared with a stored one. Both record functions compose their text through
 * the same class, so a checksum made by one is what the other looks for. The calls share a single
 * engine, created on first use.
 */
#include "App/Data/HashHelper.h"

#include "Library/Data/Md5Engine.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Quorvane::Kestravon::App::Data {

namespace {

using Library::Data::Md5Engine;

Md5Engine& Engine()
{
    static Md5Engine engine;
    return engine;
}

// Room for the longest record checksum text: a kind name and two 64-bit numbers.
class RecordHashText {
public:
    RecordHashText(std::string_view kind, std::int64_t id, std::int64_t value)
    {
        char* end = buffer_.data() + buffer_.size();
        // A kind longer than 16 characters is cut, so that the two numbers still fit behind it.
        char* out = std::copy(kind.begin(), kind.begin() + std::min(kind.size(), MaxKindLength), buffer_.data());
        *out++ = '_';
        out = std::to_chars(out, end, id).ptr;
        *out++ = '_';
        out = std::to_chars(out, end, value).ptr;
        length_ = static_cast<std::size_t>(out - buffer_.data());
    }

    std::string_view View() const { return {buffer_.data(), length_}; }

private:
    static constexpr std::size_t MaxKindLength = 16;
    // The longest 64-bit number in decimal is -9223372036854775808, 20 characters with its sign;
    // the buffer is then 16 + 2 * 21 = 58.
    static constexpr std::size_t MaxNumberLength = 20;
    std::array<char, MaxKindLength + 2 * (1 + MaxNumberLength)> buffer_;
    std::size_t length_;
};

} // namespace

std::string HashHelper::GetHash(std::string_view stringForHash)
{
    if (stringForHash.empty()) {
        return {};
    }
    return Engine().HexString(stringForHash);
}

std::string HashHelper::GetRecordHash(std::string_view kind, std::int64_t id, std::int64_t value)
{
    // The temporary text lives until GetHash has returned, so the view into it stays valid for the
    // whole call.
    return GetHash(RecordHashText(kind, id, value).View());
}

bool HashHelper::RecordHashMatches(std::string_view kind, std::int64_t id, std::int64_t value, std::string_view hash)
{
    const Md5Engine::HexDigest digest = Engine().HexOf(RecordHashText(kind, id, value).View());
    return Md5Engine::View(digest) == hash;
}

} // namespace Quorvane::Kestravon::App::Data
