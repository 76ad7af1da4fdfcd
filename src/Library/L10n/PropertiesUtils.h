#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Quorvane::Kestravon::Library::L10n {

// Key -> text, both UTF-8.
using PropertyTable = std::unordered_map<std::string, std::string>;

// A property file that cannot be read to the end: a duplicate key or a broken \u escape. The
// pairs read before the fault stay in the table.
class PropertiesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the classic line-oriented property format (UTF-8):
//   key = value      key: value      key value      ! comment      # comment
// Whitespace around the separator is skipped, the value keeps its trailing whitespace. A
// backslash escapes the next character (\t \n \r \f \b, \uXXXX as a UTF-16 code unit, anything
// else stands for itself); a backslash at the end of a line joins the next line without its
// leading whitespace. Lines end at LF, CR or CR LF. A leading byte-order mark is skipped.
class PropertiesUtils {
public:
    static constexpr std::string_view IllegalUnicodeCharacter = "Invalid Unicode sequence: illegal character";
    static constexpr std::string_view TruncatedUnicode = "Invalid Unicode sequence: expected format \\uxxxx";

    // Adds every pair to properties. Throws PropertiesError when a key is already in the table
    // (from this text or an earlier one) or a \u escape is broken; the rest is then not read.
    static void Load(PropertyTable& properties, std::string_view text);
    static void Load(PropertyTable& properties, std::istream& stream);
};

} // namespace Quorvane::Kestravon::Library::L10n
