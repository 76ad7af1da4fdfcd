/*
 * Runs TextFormat::Fill over composite format strings and compares the text it returns. The first
 * list holds formats that must be filled without a log line; the second holds items that cannot be
 * filled, which stay in the text as written and cause one log line per call. LogCapture collects
 * the log lines, so both the result and the reporting are checked.
 */
#include "Library/L10n/TextFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Support/LogCapture.h"

namespace Quorvane::Kestravon::Library::L10n {
namespace {

struct FillCase {
    std::string format;
    TextArguments arguments;
    std::string expected;
};

TEST(TextFormatTest, FillsTheFormatsOfTheGame)
{
    // The one 64-bit value whose magnitude does not fit its own type, so formatting it by plain
    // negation would overflow.
    const std::int64_t minimum = std::numeric_limits<std::int64_t>::min();
    // Halves round away from zero: 0.125 under F2 gives 0.13, and 0.5 under F0 gives 1. Zero
    // padding counts digits and not the sign, so -5 under D3 is -005, and a negative value that
    // rounds to zero loses its sign. Alignment counts characters, not bytes: two Cyrillic letters
    // take four bytes yet still get two spaces in a field of 4.
    const FillCase cases[] = {
        {"{0}", {42}, "42"},
        {"{0}", {-7}, "-7"},
        {"{0}", {minimum}, "-9223372036854775808"},
        {"{0}", {"text"}, "text"},
        {"no items", {}, "no items"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {5}, "55"},
        {"{0:00} : {1:00} : {2:00}", {1, 5, 59}, "01 : 05 : 59"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {-3}, "-03"},
        {"{0:00}.{1:00}", {14, 37}, "14.37"},
        {"{0:D2}.{1:D2}", {3, 7}, "03.07"},
        {"{0:D2}:{1:D2}:{2:D2}", {0, 0, 0}, "00:00:00"},
        {"{0:D3}", {-5}, "-005"},
        {"{0:d}", {12}, "12"},
        {"#{0:X2}{1:X2}{2:X2}{3:X2}", {255, 0, 16, 128}, "#FF001080"},
        {"{0:x}", {-1}, "ffffffffffffffff"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {-999}, "-999"},
        {"{0:N1}", {1234.56}, "1,234.6"},
        {"{0:F2}", {2.5}, "2.50"},
        {"{0:F0}", {7}, "7"},
        {"{0:#,##0}", {1000000}, "1,000,000"},
        {"{0:0.00}", {3.14159}, "3.14"},
        {"{0:0.##}", {2.5}, "2.5"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:0.00}", {-0.001}, "0.00"},
        {"{0:#}", {0}, ""},
        {"{0:0'%'}", {37}, "37%"},
        {"{0:+0}", {5}, "+5"},
        {"{0}", {0.5}, "0.5"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {1.0 / 3}, "0.3333333333333333"},
        {"{0:0.0}", {2.25f}, "2.3"},
        {"{0:F2}", {0.125}, "0.13"},
        {"{0:F1}", {-9.96}, "-10.0"},
        {"{0:F0}", {0.5}, "1"},
        {"{0}", {1e20}, "1E+20"},
        {"{0:0}", {std::numeric_limits<double>::infinity()}, "Infinity"},
        {"{0:D2}", {"text ignores formats"}, "text ignores formats"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,3:00}]", {7}, "[ 07]"},
        {"[{0,4}]", {"\xD0\xB4\xD0\xB0"}, "[  \xD0\xB4\xD0\xB0]"},
        {"{{0}} is {0}", {1}, "{0} is 1"},
        {"}}{{", {}, "}{"},
    };
    // One capture spans the whole list, so a log line from any of these valid formats fails the
    // test.
    Testing::LogCapture log;
    for (const FillCase& c : cases) {
        EXPECT_EQ(TextFormat::Fill(c.format, c.arguments), c.expected) << c.format;
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TextFormatTest, ABrokenItemStaysInTheTextAndIsLoggedOnce)
{
    // An item fails for a missing argument, bad syntax, an unsupported format or an oversized
    // number. D and X need an integer argument, so 2.5 under D2 stays as {0:D2}. Good items beside
    // a broken one are still filled, as in "one and {1}".
    const FillCase cases[] = {
        {"{0} and {1}", {"one"}, "one and {1}"},
        {"{0} {1} {2}", {}, "{0} {1} {2}"},
        {"open {0", {1}, "open {0"},
        {"close } here", {}, "close } here"},
        {"{x}", {1}, "{x}"},
        {"{}", {1}, "{}"},
        {"{0,}", {1}, "{0,}"},
        {"{0 x}", {1}, "{0 x}"},
        {"{0:D2}", {2.5}, "{0:D2}"},
        {"{0:X}", {1.0}, "{0:X}"},
        {"{0:E2}", {1}, "{0:E2}"},
        {"{0:D999}", {1}, "{0:D999}"},
        {"{0:0;0}", {1}, "{0:0;0}"},
        {"{0:'open}", {1}, "{0:'open}"},
        {"{0:abc}", {1}, "{0:abc}"},
        {"{99999999}", {1}, "{99999999}"},
        {"{0,9999}", {1}, "{0,9999}"},
    };
    for (const FillCase& c : cases) {
        // A fresh capture for each case keeps the line count tied to one Fill call.
        Testing::LogCapture log;
        EXPECT_EQ(TextFormat::Fill(c.format, c.arguments), c.expected) << c.format;
        const auto lines = log.Lines();
        // Must be fatal, since lines[0] is read next. The format with three missing arguments also
        // has to give a single line, not three.
        ASSERT_EQ(lines.size(), 1u) << c.format;
        EXPECT_EQ(lines[0].rfind("[TextFormat] Fill : ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("\"" + c.format + "\""), std::string::npos) << lines[0];
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Library::L10n
