/*
 * Checks how save files are found, named and read from disk. ShownName makes a file name fit for
 * display, Read gives the content or nothing, and List gives the entries or a text saying why it
 * failed. Start picks the folder to begin in from a preferred path and a fallback.
 */
#include "App/Data/SaveFolder.h"

#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quorvane::Kestravon::App::Data {
namespace {

TEST(SaveFolderTest, ANameIsShownAsValidTextOnOneLine)
{
    // A bad byte becomes one U+FFFD each, so the overlong pair shows two and the encoded surrogate
    // three. A line feed is replaced too, though it is valid UTF-8.
    const std::pair<std::string, std::string> cases[] = {
        {"save.ksave", "save.ksave"},
        {"\xd0\xb8\xd0\xb3\xd1\x80\xd0\xb0", "\xd0\xb8\xd0\xb3\xd1\x80\xd0\xb0"},
        {"two\nlines", "two\xEF\xBF\xBDlines"},
        {"bad\xff byte", "bad\xEF\xBF\xBD byte"},
        {"cut \xd0", "cut \xEF\xBF\xBD"},
        {"overlong \xc0\xaf", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate \xed\xa0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(SaveFolder::ShownName(name), shown) << name;
    }
}

TEST(SaveFolderTest, AFileTooBigOrMissingIsNotRead)
{
    Testing::TempDir folder;
    std::ofstream(folder.Path() / "small.ksave") << "code";
    {
        std::ofstream big(folder.Path() / "big.ksave", std::ios::binary);
        // Seeking to the limit and writing one byte makes the file one byte too long without
        // writing the rest. The enclosing block closes it before it is read.
        big.seekp(static_cast<std::streamoff>(SaveFolder::MaxSaveFileBytes));
        big.put('x');
    }
    EXPECT_EQ(SaveFolder::Read(folder.Path() / "small.ksave"), "code");
    EXPECT_FALSE(SaveFolder::Read(folder.Path() / "big.ksave"));
    EXPECT_FALSE(SaveFolder::Read(folder.Path() / "missing.ksave"));
    EXPECT_FALSE(SaveFolder::Read(folder.Path()));
}

TEST(SaveFolderTest, AFolderThatCannotBeReadSaysWhy)
{
    Testing::TempDir folder;
    const auto listed = SaveFolder::List(folder.Path() / "missing");
    ASSERT_TRUE(std::holds_alternative<std::string>(listed));
    EXPECT_FALSE(std::get<std::string>(listed).empty());
    // A null or missing preferred folder gives the fallback; an existing one wins.
    EXPECT_EQ(SaveFolder::Start(nullptr, folder.Path()), folder.Path());
    EXPECT_EQ(SaveFolder::Start("/no/such/home", folder.Path()), folder.Path());
    EXPECT_EQ(SaveFolder::Start(folder.Path().c_str(), "/elsewhere"), folder.Path());
}

} // namespace
} // namespace Quorvane::Kestravon::App::Data
