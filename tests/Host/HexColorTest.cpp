/*
 * Checks the hex colour parser against a table of accepted and refused texts, where a refusal is
 * an empty optional.
 */
#include "Host/HexColor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace Quorvane::Kestravon::Host {
namespace {

TEST(HexColorTest, ReadsSixOrEightDigitsAndRefusesAnythingElse)
{
    struct Case {
        std::string_view text;
        std::optional<Color> expected;
    };
    // Without an alpha pair the colour is opaque, and each pair is divided by 255: AB is 171, and
    // 80 as alpha gives 128/255. "#FF 000" has the right length, so only a check of its characters
    // refuses it.
    const Case cases[] = {
        {"#FF0000", Color {1.0f, 0.0f, 0.0f, 1.0f}},
        {"#00ff0080", Color {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
        {"#aBcDeF", Color {171.0f / 255.0f, 205.0f / 255.0f, 239.0f / 255.0f, 1.0f}},
        {"FF0000", std::nullopt},
        {"#FF00", std::nullopt},
        {"#FF00000", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF 000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(ParseHexColor(testCase.text), testCase.expected) << testCase.text;
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Host
