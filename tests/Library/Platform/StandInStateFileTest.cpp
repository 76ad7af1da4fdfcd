/*
 * Saves and loads JSON state through StandInStateFile in a temporary folder. Loading yields an
 * empty object when there is no file or when its content is unusable; unusable content is moved to
 * a new name beside the original, never overwritten, and the event is logged.
 */
#include "Library/Platform/StandInStateFile.h"

#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Quorvane::Kestravon::Library::Platform {
namespace {

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream input(file, std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    return text.str();
}

TEST(StandInStateFileTest, KeepsTheStateAcrossInstances)
{
    Testing::TempDir folder;
    const auto file = folder.Path() / "state.json";
    // Each step builds a new instance, so the state can travel between them through the file
    // alone.
    EXPECT_EQ(StandInStateFile(file).Load(), nlohmann::json::object()) << "no file yet";
    ASSERT_TRUE(StandInStateFile(file).Save({{"signedIn", true}}));
    EXPECT_EQ(StandInStateFile(file).Load(), (nlohmann::json {{"signedIn", true}}));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "state.json.tmp"));
}

TEST(StandInStateFileTest, ADamagedFileIsMovedAsideKeptAndLogged)
{
    Testing::TempDir folder;
    const auto file = folder.Path() / "state.json";
    Testing::LogCapture log;
    // A cut-off object, two valid JSON values that are not objects, and an empty file: the root
    // has to be an object to be accepted.
    const std::string damaged[] = {"{\"signedIn\": tr", "[true]", "\"text\"", ""};
    for (std::size_t index = 0; index < std::size(damaged); ++index) {
        SCOPED_TRACE(damaged[index]);
        std::ofstream(file, std::ios::binary) << damaged[index];
        EXPECT_EQ(StandInStateFile(file).Load(), nlohmann::json::object());
        EXPECT_FALSE(std::filesystem::exists(file));
        // The first damaged file becomes state.json.broken and the next ones take .1, .2 and .3,
        // so each keeps its own copy.
        const auto aside = folder.Path()
            / (index == 0 ? std::string("state.json.broken") : "state.json.broken." + std::to_string(index));
        EXPECT_EQ(ReadAll(aside), damaged[index]) << "the damaged file is kept as it was";
    }
    EXPECT_TRUE(
        log.HasLineStartingWith("[StandInStateFile] Load : damaged file \"" + file.string() + "\" moved aside"));
    // Moving the damaged file aside must leave the path free for a normal save.
    EXPECT_TRUE(StandInStateFile(file).Save({{"fresh", 1}}));
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Platform
