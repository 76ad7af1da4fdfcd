/*
 * Checks that the MD5 engine gives the expected hex whether a text goes in whole through HexString
 * or in parts through Begin, Update and Finish.
 */
#include "Library/Data/Md5Engine.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Library::Data {
namespace {

TEST(Md5EngineTest, GivesLowercaseHexOfTheUtf8Bytes)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"player_state_health1500", "c71b988b119c8fd396787c003e6a41b6"},
        {"ключ_имя значение", "be19fef1b6ebf8e437b7b62b698b8ba5"},
    };
    Md5Engine engine; // one engine reused for every digest
    for (const auto& [text, hex] : cases) {
        EXPECT_EQ(engine.HexString(text), hex) << text;
    }
}

TEST(Md5EngineTest, PartsFedOneAfterAnotherGiveTheDigestOfTheWhole)
{
    Md5Engine engine;
    engine.Begin();
    engine.Update("player_state_");
    // An empty part must leave the running digest as it is, so the result equals that of
    // "player_state_health1500" hashed whole in the first test.
    engine.Update("");
    engine.Update("health1500");
    EXPECT_EQ(Md5Engine::View(engine.Finish()), "c71b988b119c8fd396787c003e6a41b6");
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Data
