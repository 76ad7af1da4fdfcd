// The game loads its pictures and clips by name at run time, so a missing or misspelt file shows
// up only as an empty picture or silence. These checks hold the shipped assets/ folder against
// tools/assets/required-names.txt, the names in the sources and layouts, and the file formats.

#include <gtest/gtest.h>

#include "Assets/RequiredNames.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The quoted texts of a source that look like a resource name of one of the folders:
// "Folder/name" with a name of letters, digits and underscores.
std::vector<std::string> QuotedResourceNames(const std::string& text, const std::set<std::string>& folders)
{
    std::vector<std::string> names;
    const auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    for (auto open = text.find('"'); open != std::string::npos;) {
        const auto close = text.find('"', open + 1);
        if (close == std::string::npos) {
            break;
        }
        const auto quoted = text.substr(open + 1, close - open - 1);
        const auto slash = quoted.find('/');
        if (slash != std::string::npos && folders.contains(quoted.substr(0, slash)) && slash + 1 < quoted.size()
            && std::all_of(quoted.begin() + static_cast<std::ptrdiff_t>(slash) + 1, quoted.end(), isNameChar)) {
            names.push_back(quoted);
        }
        open = text.find('"', close + 1);
    }
    return names;
}

TEST(ShippedAssetsTest, PicturesAndClipsNamedBySourcesAndLayoutsExist)
{
    std::set<std::string> folders;
    for (const auto& name : RequiredNames()) {
        folders.insert(name.substr(0, name.find('/')));
    }
    ASSERT_EQ(QuotedResourceNames(R"(Show("Ui/alert"); "x" "Ui/not a name" "Ui/" "Food/food_2")", folders),
        (std::vector<std::string> {"Ui/alert", "Food/food_2"}));
    for (const auto& name : QuotedResourceNames(SourcesAndLayouts(), folders)) {
        EXPECT_TRUE(fs::is_regular_file(FileOf(name))) << name << " is named in the code or a layout but does not ship";
    }
}

// The licences that the fonts and the emoji icons ask to travel with them.
TEST(ShippedAssetsTest, LicencesAndAttributionShip)
{
    for (const char* file : {"LICENSES/Apache-2.0.txt", "LICENSES/OFL-1.1-JetBrains-Mono.txt",
             "LICENSES/MIT-Fluent-Emoji.txt", "ATTRIBUTION.md"}) {
        EXPECT_GT(ReadFile(AssetsDir / file).size(), 500u) << file;
    }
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
