/*
 * Feeds property text to PropertiesUtils::Load and compares the filled table with the pairs
 * expected. One list of cases holds texts that parse, a second holds texts that make Load throw
 * PropertiesError, and the last test loads two streams into one table. Load adds pairs to the
 * caller's table as it reads, so the pairs read before an error stay there and keys from an
 * earlier load still count as taken.
 */
#include "Library/L10n/PropertiesUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace Quorvane::Kestravon::Library::L10n {
namespace {

using Pairs = std::map<std::string, std::string>;

// Copies the table into an ordered map, so that comparisons do not depend on the order in which
// the table iterates.
Pairs Sorted(const PropertyTable& table)
{
    return Pairs(table.begin(), table.end());
}

struct ReadCase {
    const char* name;
    std::string text;
    Pairs expected;
};

TEST(PropertiesUtilsTest, ReadsEveryFormOfLine)
{
    // The C++ literals double each backslash: "a\\=b=c" reaches Load as a\=b=c, where the escaped
    // equals sign joins the key and the next bare one separates, giving "a=b" and "c". A surrogate
    // pair is joined into one code point, D83D and DE00 making U+1F600, which is F0 9F 98 80 in
    // UTF-8. A lone surrogate or a malformed byte is no error but becomes U+FFFD, EF BF BD.
    const ReadCase cases[] = {
        {"spaced equals", "a = b", {{"a", "b"}}},
        {"space separates key", "a b c", {{"a", "b c"}}},
        {"colon, no value", "a:", {{"a", ""}}},
        {"escaped equals in key", "a\\=b=c", {{"a=b", "c"}}},
        {"unicode escapes", "k=\\u0041\\u00e9", {{"k", "A\xC3\xA9"}}},
        {"upper-case hex digits", "k=\\u00C9", {{"k", "\xC3\x89"}}},
        {"space then separator", "key   :   value", {{"key", "value"}}},
        {"trailing whitespace kept", "a=b  \t", {{"a", "b  \t"}}},
        {"key only", "lonely", {{"lonely", ""}}},
        {"separator only", "=", {{"", ""}}},
        {"empty key with value", ":x", {{"", "x"}}},
        {"second separator belongs to value", "a==b", {{"a", "=b"}}},
        {"leading whitespace", "  \t a=b", {{"a", "b"}}},
        {"control escapes", "k=\\t\\n\\r\\f\\b", {{"k", "\t\n\r\f\b"}}},
        {"escaped characters stand for themselves", "k=\\=\\:\\#\\ \\\\\\q", {{"k", "=:# \\q"}}},
        {"escaped space in key", "a\\ b=c", {{"a b", "c"}}},
        {"escaped backslash before separator", "a\\\\=b", {{"a\\", "b"}}},
        {"continuation skips leading spaces", "k = one \\\n      two", {{"k", "one two"}}},
        {"continuation over CR LF", "k=a\\\r\n  b\r\nx=y", {{"k", "ab"}, {"x", "y"}}},
        {"continuation inside key", "ke\\\n  y=v", {{"key", "v"}}},
        {"hash after continuation is text", "k=a\\\n#b", {{"k", "a#b"}}},
        {"empty line ends a continuation", "k=a\\\n\nx=y", {{"k", "a"}, {"x", "y"}}},
        {"comments", "# one\n! two\n   # three\n\t! four\na=b", {{"a", "b"}}},
        {"comment does not continue", "# note \\\na=b", {{"a", "b"}}},
        {"comment without line end", "a=b\n# last", {{"a", "b"}}},
        {"LF, CR and CR LF", "a=1\nb=2\rc=3\r\nd=4", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
        {"blank lines", "\n\n   \n\r\n", {}},
        {"backslash at the end of the text", "k=v\\", {{"k", "v"}}},
        {"byte-order mark", "\xEF\xBB\xBFk=v", {{"k", "v"}}},
        {"UTF-8 text", "title=\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
            {{"title", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"}}},
        {"surrogate pair", "k=\\uD83D\\uDE00", {{"k", "\xF0\x9F\x98\x80"}}},
        {"lone surrogate", "k=\\uD83Dx", {{"k", "\xEF\xBF\xBDx"}}},
        {"malformed UTF-8", "k=\xFF", {{"k", "\xEF\xBF\xBD"}}},
    };
    for (const ReadCase& c : cases) {
        // Needs a new table for each case: keys such as "a" and "k" recur, and a key already in
        // the table makes Load throw.
        PropertyTable table;
        PropertiesUtils::Load(table, c.text);
        EXPECT_EQ(Sorted(table), c.expected) << c.name;
    }
}

struct ErrorCase {
    const char* name;
    std::string text;
    std::string message;
    // The pairs that must survive the throw. Lines after the broken one, such as z=2, are absent
    // because reading stops there.
    Pairs kept;
};

TEST(PropertiesUtilsTest, BrokenInputStopsWithAClearErrorAndKeepsWhatWasRead)
{
    const std::string illegal(PropertiesUtils::IllegalUnicodeCharacter);
    const std::string truncated(PropertiesUtils::TruncatedUnicode);
    const ErrorCase cases[] = {
        {"non-hex digit", "a=1\nk=\\u00g1\nz=2", illegal, {{"a", "1"}}},
        {"cut by the line end", "a=1\nk=\\u00\nz=2", illegal, {{"a", "1"}}},
        {"cut by the separator", "\\u00=x", illegal, {}},
        {"cut by the end of the text", "a=1\nk=\\u00", truncated, {{"a", "1"}}},
        {"key cut by the end of the text", "\\u0", truncated, {}},
        {"duplicate key", "a=1\nb=2\na=3\nc=4", "Duplicate key : \"a\"", {{"a", "1"}, {"b", "2"}}},
    };
    for (const ErrorCase& c : cases) {
        PropertyTable table;
        try {
            PropertiesUtils::Load(table, c.text);
            // A non-fatal failure, so the kept pairs are still compared and the remaining cases
            // still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const PropertiesError& error) {
            EXPECT_EQ(error.what(), c.message) << c.name;
        }
        EXPECT_EQ(Sorted(table), c.kept) << c.name;
    }
}

TEST(PropertiesUtilsTest, AKeyFromAnEarlierFileOfTheSameTableIsADuplicate)
{
    PropertyTable table;
    std::istringstream first("title=One\n");
    PropertiesUtils::Load(table, first);
    std::istringstream second("other=Two\ntitle=Again\n");
    // The second stream fails on its second line, after other=Two has gone in; the first value of
    // title is not overwritten.
    EXPECT_THROW(PropertiesUtils::Load(table, second), PropertiesError);
    EXPECT_EQ(Sorted(table), (Pairs {{"other", "Two"}, {"title", "One"}}));
}

} // namespace
} // namespace Quorvane::Kestravon::Library::L10n
