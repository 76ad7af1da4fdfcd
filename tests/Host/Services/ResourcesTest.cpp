/*
 * Checks how assets are found by short name, that names pointing outside the root folder find
 * nothing, and that release listeners are called until removed. The lookup tests write a small
 * tree into a temporary folder and then build Resources on it.
 */
#include "Host/Services/Resources.h"

#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Services {
namespace {

namespace fs = std::filesystem;

// The parent folders come first because an ofstream does not create them. Binary mode keeps the
// content byte for byte on every platform.
void WriteFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

TEST(ResourcesTest, FindsEachKindByNameAndListsFolders)
{
    Testing::TempDir dir;
    WriteFile(dir.Path() / "Icons" / "coin.png", "png");
    WriteFile(dir.Path() / "Fonts" / "Main.ttf", "ttf");
    WriteFile(dir.Path() / "Sounds" / "ui_buy.wav", "wav");
    WriteFile(dir.Path() / "Music" / "devtheme.ogg", "ogg");
    WriteFile(dir.Path() / "Layouts" / "Dialog.json", "{}");
    WriteFile(dir.Path() / "Layouts" / "Dialogs" / "Message.json", "{}");
    WriteFile(dir.Path() / "Languages" / "en.properties", "a=b");
    WriteFile(dir.Path() / "Codebase" / "b.txt", "two");
    WriteFile(dir.Path() / "Codebase" / "a.txt", "one");
    Resources resources(dir.Path());

    EXPECT_EQ(resources.PicturePath("Icons/coin"), dir.Path() / "Icons" / "coin.png");
    EXPECT_EQ(resources.FontPath("Main"), dir.Path() / "Fonts" / "Main.ttf");
    EXPECT_EQ(resources.SoundPath("ui_buy"), dir.Path() / "Sounds" / "ui_buy.wav");
    // Sound names cover two folders: devtheme exists only under Music, yet the same call finds it.
    EXPECT_EQ(resources.SoundPath("devtheme"), dir.Path() / "Music" / "devtheme.ogg");
    EXPECT_EQ(resources.LayoutPath("Dialog"), dir.Path() / "Layouts" / "Dialog.json");
    // A text is found without its extension, as here, or with it, as on the next line.
    EXPECT_EQ(resources.ReadText("Languages/en"), "a=b");
    EXPECT_EQ(resources.ReadText("Codebase/a.txt"), "one");
    // b.txt was written before a.txt, so the expected order is by name and not by creation.
    EXPECT_EQ(resources.ListTexts("Codebase"), (std::vector<std::string> {"Codebase/a", "Codebase/b"}));
    EXPECT_EQ(resources.ListLayouts(), (std::vector<std::string> {"Dialog", "Dialogs/Message"}));
    EXPECT_FALSE(resources.PicturePath("Icons/missing"));
    EXPECT_TRUE(resources.ListTexts("Nothing").empty());
}

TEST(ResourcesTest, NamesThatLeaveTheAssetsFolderFindNothing)
{
    Testing::TempDir dir;
    WriteFile(dir.Path() / "assets" / "a.txt", "inside");
    WriteFile(dir.Path() / "secret.txt", "outside");
    Resources resources(dir.Path() / "assets");
    Testing::LogCapture log;
    // secret.txt does exist one level above the root, so merely joining the paths would find it.
    // The name a/../../secret starts inside and climbs out later, which a check of the first
    // characters alone would miss.
    for (const char* name : {"../secret", "../secret.txt", "/etc/passwd", "a/../../secret", "", "a\\b"}) {
        EXPECT_FALSE(resources.ReadText(name)) << name;
    }
    EXPECT_TRUE(log.HasLineStartingWith("[Resources] Find : refused name \"../secret\""));
    EXPECT_TRUE(resources.ListTexts("..").empty());
    EXPECT_EQ(resources.ReadText("a"), "inside");
}

TEST(ResourcesTest, ReleaseUnusedTellsEveryListener)
{
    // No asset is read here, so the root need not exist.
    Resources resources(fs::path("/nonexistent"));
    int calls = 0;
    int id = resources.AddReleaseListener([&] { ++calls; });
    resources.ReleaseUnused();
    // The count stays at 1 only if this id takes the listener out before the second release.
    resources.RemoveReleaseListener(id);
    resources.ReleaseUnused();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Services
