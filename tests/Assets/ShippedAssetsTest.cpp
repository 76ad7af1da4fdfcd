// The game loads its pictures and clips by name at run time, so a missing or misspelt file shows
// up only as an empty picture or silence. These checks hold the shipped assets/ folder against
// tools/assets/required-names.txt, the names in the sources and layouts, and the file formats.

#include <gtest/gtest.h>

#include "Assets/RequiredNames.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {
namespace fs = std::filesystem;
using namespace Quorvane::Kestravon::Testing;

const fs::path SourceDir {KESTRAVON_SOURCE_DIR};
const fs::path& AssetsDir = AssetsFolder();

// Folders of text and fonts; everything else under assets/ is a picture or a clip.
const std::set<std::string> NonMediaFolders {"Codebase", "Fonts", "LICENSES", "Languages", "Layouts"};

fs::path FileOf(const std::string& name)
{
    return AssetsDir / (name + (IsClip(name) ? ".ogg" : ".png"));
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every text that may name a resource: the game's sources and its layouts.
std::string SourcesAndLayouts()
{
    std::string all;
    for (const auto& root : {SourceDir / "src", AssetsDir / "Layouts"}) {
        if (!fs::is_directory(root)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                all += ReadFile(entry.path());
                all += '\n';
            }
        }
    }
    return all;
}

bool StartsWith(const std::string& content, std::string_view magic)
{
    return content.compare(0, magic.size(), magic) == 0;
}

TEST(ShippedAssetsTest, EveryRequiredPictureAndClipShipsInItsFormat)
{
    const auto names = RequiredNames();
    ASSERT_GT(names.size(), 250u) << "required-names.txt was not read";
    for (const auto& name : names) {
        const auto path = FileOf(name);
        ASSERT_TRUE(fs::is_regular_file(path)) << name << " has no file " << path;
        const auto content = ReadFile(path);
        if (IsClip(name)) {
            EXPECT_TRUE(StartsWith(content, "OggS")) << name << " is not an Ogg file";
            EXPECT_NE(content.find("vorbis"), std::string::npos) << name << " is not Vorbis";
        } else {
            EXPECT_TRUE(StartsWith(content, "\x89PNG\r\n\x1a\n")) << name << " is not a PNG";
        }
    }
}

TEST(ShippedAssetsTest, NoShippedPictureOrClipIsUnused)
{
    const auto required = RequiredNames();
    const std::set<std::string> known(required.begin(), required.end());
    const auto texts = SourcesAndLayouts();
    for (const auto& entry : fs::recursive_directory_iterator(AssetsDir)) {
        const auto relative = fs::relative(entry.path(), AssetsDir);
        if (!entry.is_regular_file() || NonMediaFolders.contains(relative.begin()->string())
            || relative.parent_path().empty()) {
            continue;
        }
        const auto name = (relative.parent_path() / relative.stem()).generic_string();
        const bool named = known.contains(name) || texts.find('"' + name + '"') != std::string::npos;
        EXPECT_TRUE(named) << relative.generic_string()
                           << " ships but is neither in tools/assets/required-names.txt nor named by a "
                              "source or layout";
    }
}

TEST(ShippedAssetsTest, PicturesAndClipsNamedBySourcesAndLayoutsExist)
{
    std::set<std::string> folders;
    for (const auto& name : RequiredNames()) {
        folders.insert(name.substr(0, name.find('/')));
    }
    std::string alternatives;
    for (const auto& folder : folders) {
        alternatives += (alternatives.empty() ? "" : "|") + folder;
    }
    const std::regex literal("\"(" + alternatives + ")/([A-Za-z0-9_]+)\"");
    const auto texts = SourcesAndLayouts();
    for (auto it = std::sregex_iterator(texts.begin(), texts.end(), literal); it != std::sregex_iterator(); ++it) {
        const auto name = (*it)[1].str() + "/" + (*it)[2].str();
        EXPECT_TRUE(fs::is_regular_file(FileOf(name))) << name << " is named in the code or a layout but does not ship";
    }
}

TEST(ShippedAssetsTest, FontsShipWithTheirLicence)
{
    for (const char* font : {"Roboto-Regular.ttf", "Roboto-Bold.ttf", "JetBrainsMono-Regular.ttf"}) {
        const auto content = ReadFile(AssetsDir / "Fonts" / font);
        EXPECT_TRUE(StartsWith(content, std::string("\x00\x01\x00\x00", 4))) << font << " is not a TrueType font";
    }
    EXPECT_TRUE(fs::is_regular_file(AssetsDir / "LICENSES/Apache-2.0.txt"));
    EXPECT_TRUE(fs::is_regular_file(AssetsDir / "ATTRIBUTION.md"));
}

TEST(ShippedAssetsTest, AudioFoldersStaySmall)
{
    std::uintmax_t bytes = 0;
    for (const char* folder : {"Sounds", "Music"}) {
        for (const auto& entry : fs::recursive_directory_iterator(AssetsDir / folder)) {
            bytes += entry.is_regular_file() ? entry.file_size() : 0;
        }
    }
    EXPECT_LT(bytes, 4u * 1024 * 1024) << "the audio is meant to stay a few megabytes";
}
// The coding screen prints these texts character by character in a monospaced view: plain
// printable ASCII lines, no tabs or carriage returns, none wider than the screen can show.
TEST(ShippedAssetsTest, CodeTextsArePlainPrintableSourceOfSomeLength)
{
    constexpr std::size_t MaxLineLength = 120;
    constexpr int MinLines = 150;
    int texts = 0;
    for (const auto& entry : fs::directory_iterator(AssetsDir / "Codebase")) {
        ASSERT_EQ(entry.path().extension(), ".txt") << entry.path() << ": the text resources are .txt files";
        ++texts;
        std::istringstream lines(ReadFile(entry.path()));
        int count = 0;
        for (std::string line; std::getline(lines, line);) {
            ++count;
            EXPECT_LE(line.size(), MaxLineLength) << entry.path().filename() << " line " << count;
            const bool printable = std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c <= '~'; });
            EXPECT_TRUE(printable) << entry.path().filename() << " line " << count << " has a tab or non-ASCII";
        }
        EXPECT_GE(count, MinLines) << entry.path().filename();
    }
    EXPECT_GE(texts, 3);
}
} // namespace
