#include "Host/Utf8.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host {
namespace {

TEST(Utf8Test, CountsAndRemovesWholeCodePoints)
{
    struct Case {
        std::string text;
        std::size_t count;
        std::string afterPop;
    };
    const Case cases[] = {
        {"", 0, ""}, {"abc", 3, "ab"}, {"Привет", 6, "Приве"}, {"a\xE2\x82\xAC", 2, "a"}, // euro sign
        {"a\xF0\x9F\x98\x80", 2, "a"}, // four-byte emoji
        {"a\xD0", 2, "a"}, // cut-off lead byte counts as one
        {"\x80\x80", 2, "\x80"}, // stray continuation bytes count one each
    };
    for (const Case& row : cases) {
        EXPECT_EQ(Utf8::CountCodePoints(row.text), row.count) << row.text;
        std::string popped = row.text;
        Utf8::PopBack(popped);
        EXPECT_EQ(popped, row.afterPop) << row.text;
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Host
