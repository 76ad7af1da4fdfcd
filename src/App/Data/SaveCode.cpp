/*
 * Turns a snapshot into one line of text and back. Encode compresses with zlib, writes the result
 * in base64 and puts the version, length and CRC-32 in front. Decode undoes this from the outside
 * in: white space, header, base64, inflation, checksum. It returns a Refusal at the first step
 * that fails, so each later step works on input the earlier ones have accepted.
 */
#include "App/Data/SaveCode.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>

namespace Quorvane::Kestravon::App::Data {
namespace {

constexpr std::string_view Header = "kestravon-save:";
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(std::string_view bytes)
{
    std::string text;
    // Groups are rounded up, as a partial one still takes 4 characters: 4 bytes give (4 + 2) / 3 *
    // 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            group = (group << 8) | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // A group of count bytes fills count + 1 characters and '=' the rest: the single byte
            // 0x41 becomes the group 0x410000 and the text "QQ==".
            text += k <= count ? Alphabet[(group >> (18 - 6 * k)) & 63u] : '=';
        }
    }
    return text;
}

// Empty on any character outside the alphabet, a length that is not whole groups or unused bits set.
std::optional<std::string> FromBase64(std::string_view text)
{
    // An empty text passes as no groups and gives no bytes, which Inflated then turns down.
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t group = 0;
        std::size_t padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            const bool last = i + 4 == text.size();
            // Padding counts only in the last two places of the last group; elsewhere '=' fails
            // the alphabet lookup. The shift keeps the group 24 bits wide, so the bytes before the
            // padding stay in their places.
            if (c == '=' && last && k >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            const auto at = Alphabet.find(c);
            // The padding test refuses a letter after '=', as in "QQ=A".
            if (at == std::string_view::npos || padding > 0) {
                return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(at);
        }
        // The bits a padded group leaves unused are 0, so that one text means one set of bytes.
        const std::uint32_t unused = padding == 0 ? 0u : (padding == 1 ? 0xFFu : 0xFFFFu);
        // "QR==" makes the group 0x411000, which has a bit set in the unused 16, so it is refused
        // although its first byte is the same 0x41 that "QQ==" gives.
        if ((group & unused) != 0) {
            return std::nullopt;
        }
        for (std::size_t k = 0; k < 3 - padding; ++k) {
            bytes += static_cast<char>((group >> (16 - 8 * k)) & 0xFFu);
        }
    }
    return bytes;
}

std::uint32_t Crc32(std::string_view bytes)
{
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string Hex8(std::uint32_t number)
{
    // Eight digits and the terminator. Leading zeros are written, so 0x1f becomes "0000001f",
    // because Decode accepts only a field of 8 digits.
    std::array<char, 9> text {};
    std::snprintf(text.data(), text.size(), "%08x", number);
    return text.data();
}

template <typename Number> bool ReadNumber(std::string_view text, Number& number, int base = 10)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    // from_chars stops at the first character it cannot use, so the comparison with end refuses
    // "12x"; a number too large for the type comes back in error.
    return !text.empty() && error == std::errc() && stop == end;
}

// The header's next field, up to ':'; the rest stays in text.
std::optional<std::string_view> TakeField(std::string_view& text)
{
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto field = text.substr(0, colon);
    text.remove_prefix(colon + 1);
    return field;
}

// Exactly length bytes from one whole deflate stream that uses every byte given.
std::optional<std::string> Inflated(const std::string& deflated, std::size_t length)
{
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK) {
        return std::nullopt;
    }
    // One byte more than expected shows a stream that is too long.
    std::string bytes(length + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    stream.avail_in = static_cast<uInt>(deflated.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    // Z_FINISH asks for the whole stream in one call. A cut-off stream does not reach
    // Z_STREAM_END, bytes after the stream's end stay in avail_in, and a stream one byte too long
    // ends with total_out at length + 1.
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0 && stream.total_out == length;
    inflateEnd(&stream);
    if (!whole) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

SaveCode::Refusal Damaged(const std::string& why)
{
    return {SaveCode::Problem::Damaged, "the save code is cut off or damaged (" + why + ")"};
}

} // namespace

std::string SaveCode::Encode(std::string_view snapshot)
{
    // compressBound gives the most the output can take. compress2 then puts the size used in
    // deflatedSize, and the resize cuts the spare zeros, which Inflated would refuse as bytes
    // after the stream.
    uLongf deflatedSize = compressBound(static_cast<uLong>(snapshot.size()));
    std::string deflated(deflatedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &deflatedSize, reinterpret_cast<const Bytef*>(snapshot.data()),
        static_cast<uLong>(snapshot.size()), Z_BEST_COMPRESSION);
    deflated.resize(deflatedSize);
    return std::string(Header) + std::to_string(Version) + ":" + std::to_string(snapshot.size()) + ":"
        + Hex8(Crc32(snapshot)) + ":" + ToBase64(deflated);
}

std::variant<std::string, SaveCode::Refusal> SaveCode::Decode(std::string_view code)
{
    std::string compact;
    for (const char c : code) {
        // isspace is undefined for negative values, which a plain char can hold, hence the cast.
        if (std::isspace(static_cast<unsigned char>(c)) == 0) {
            compact += c;
        }
    }
    std::string_view rest = compact;
    if (rest.substr(0, Header.size()) != Header) {
        return Refusal {Problem::NotASave, "this is not a Kestravon save"};
    }
    rest.remove_prefix(Header.size());
    int version = 0;
    const auto versionField = TakeField(rest);
    if (!versionField || !ReadNumber(*versionField, version) || version < 1) {
        return Damaged("no format version");
    }
    // The version is judged before the other fields are read, so a later format may change what
    // follows it and the player still learns that the game is too old, not that the code is
    // damaged.
    if (version > Version) {
        return Refusal {Problem::NewerVersion,
            "this save was made by a newer version of the game (save format " + std::to_string(version)
                + "; this game reads format " + std::to_string(Version) + " and older)"};
    }
    std::size_t length = 0;
    std::uint32_t expectedCrc = 0;
    const auto lengthField = TakeField(rest);
    const auto crcField = TakeField(rest);
    // The length is bounded before Inflated allocates a buffer of that size. The digits are tested
    // separately because from_chars in base 16 would also take upper case, which Hex8 does not
    // write.
    if (!lengthField || !ReadNumber(*lengthField, length) || length > MaxSnapshotBytes || !crcField
        || crcField->size() != 8 || crcField->find_first_not_of("0123456789abcdef") != std::string_view::npos
        || !ReadNumber(*crcField, expectedCrc, 16)) {
        return Damaged("the header is incomplete");
    }
    const auto deflated = FromBase64(rest);
    if (!deflated) {
        return Damaged("characters are missing or changed");
    }
    auto snapshot = Inflated(*deflated, length);
    if (!snapshot) {
        return Damaged("the data does not unpack");
    }
    // Inflated has already matched the length, so this catches contents that differ at the same
    // length.
    if (Crc32(*snapshot) != expectedCrc) {
        return Damaged("the checksum does not match");
    }
    return std::move(*snapshot);
}

} // namespace Quorvane::Kestravon::App::Data
