/*
 * Checks which addresses reach the browser, how a path is written as a file address, what sharing
 * leaves on disk, and which folder holds the saved data. The address and share tests run on a
 * HeadlessDriver, whose backend records opened addresses and can be told to refuse them or to fake
 * a screenshot. The data folder test needs no engine: it hands the resolver a lookup function in
 * place of the process environment.
 */
#include "Host/Services/Platform.h"
#include "Host/Services/DataFolder.h"

#include "Host/HeadlessDriver.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace Quorvane::Kestravon::Host::Services {
namespace {

TEST(PlatformTest, OnlyPlainWebAddressesAndTheGamesOwnFilesAreOpened)
{
    HeadlessDriver driver;
    Testing::LogCapture log;
    const std::filesystem::path game = std::filesystem::absolute(driver.Resources().Root()) / "..";
    const std::string readme = Platform::FileAddress(game / "README.md");
    std::string oddlyWritten = readme;
    // %52 is the escaped form of R, so this names the same existing README.md in another spelling.
    // The table expects false for it, so it is not enough that the file exists: the spelling
    // counts too.
    oddlyWritten.replace(oddlyWritten.rfind("README"), 1, "%52");
    const std::pair<std::string, bool> cases[] = {
        {"https://example.org/game", true},
        {"http://example.org", true},
        {readme, true},
        {"file:///etc/passwd", false},
        {Platform::FileAddress(game / "no-such-file.md"), false},
        {Platform::FileAddress(game / "assets"), false},
        {oddlyWritten, false},
        {"file://README.md", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"https://", false},
        {"-https://example.org", false},
    };
    for (const auto& [url, opened] : cases) {
        EXPECT_EQ(Platform::OpenUrl(driver.GetEngine(), url).get(), opened) << url;
    }
    // Compares content and order, so no refused address got through to the backend and the three
    // accepted ones arrived unchanged.
    EXPECT_EQ(driver.Backend().OpenedUrls(),
        (std::vector<std::string> {"https://example.org/game", "http://example.org", readme}));
    EXPECT_TRUE(log.HasLineStartingWith("[Platform] OpenUrl : refused \"file:///etc/passwd\""));
}

TEST(PlatformTest, AFileAddressWritesWhatIsNotPlainAsBytes)
{
    // The two bytes C3 BC are escaped one by one. A bare # would start a fragment and cut the path
    // short, so it becomes %23.
    EXPECT_EQ(Platform::FileAddress("/tmp/a b/\xC3\xBC#1.md"), "file:///tmp/a%20b/%C3%BC%231.md");
    EXPECT_EQ(Platform::FileAddress("/tmp/x/../y.md"), "file:///tmp/y.md");
}

TEST(PlatformTest, AnAddressNoBrowserTakesIsAnsweredFalse)
{
    HeadlessDriver driver;
    // The address is of an accepted kind, so the false has to come from the backend failing to
    // open it.
    driver.Backend().SetUrlsOpen(false);
    EXPECT_FALSE(Platform::OpenUrl(driver.GetEngine(), "https://example.org").get());
}

TEST(PlatformTest, ShareSavesTheTextAndThePictureInTheDataFolder)
{
    Testing::TempDir dir;
    HeadlessDriver driver;
    driver.GetEngine().SetDataFolder(dir.Path());
    // Writes a few bytes at the requested path and reports success, so Share can finish without a
    // picture being drawn.
    driver.Backend().SetScreenshotRenderer([](const Render::DrawList&, const std::filesystem::path& path) {
        std::ofstream(path) << "png";
        return true;
    });
    Testing::LogCapture log;
    auto first = Platform::Share(driver.GetEngine(), "I reached level 5");
    // The second share must not overwrite the first: the number in the name goes from 1 to 2, and
    // a text file carries the number of its picture.
    auto second = Platform::Share(driver.GetEngine(), "again");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, dir.Path() / "Shared" / "share-1.png");
    EXPECT_EQ(*second, dir.Path() / "Shared" / "share-2.png");
    std::ifstream text(dir.Path() / "Shared" / "share-1.txt");
    std::string content((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "I reached level 5");
    EXPECT_TRUE(log.HasLineStartingWith("[Platform] Share : saved to " + first->string()));
}

TEST(DataFolderTest, OptionThenTheGamesVariableThenXdgThenHomeUnderTheGamesName)
{
    EngineOptions game;
    game.folderName = "tiles";
    game.dataFolderVariable = "TILES_DATA_DIR";
    struct Case {
        std::optional<std::filesystem::path> option;
        std::map<std::string, std::string> environment;
        std::filesystem::path expected;
    };
    // Rows run from the strongest source to the weakest. The option and the game's variable are
    // the whole folder, while folderName is added under the XDG and home ones, so /xdg becomes
    // /xdg/tiles. An empty variable counts as unset.
    const Case cases[] = {
        {"/opt/save", {{"TILES_DATA_DIR", "/env"}}, "/opt/save"},
        {std::nullopt, {{"TILES_DATA_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}}, "/env"},
        {std::nullopt, {{"TILES_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}}, "/xdg/tiles"},
        {std::nullopt, {{"OTHER_DATA_DIR", "/other"}, {"HOME", "/home/p"}}, "/home/p/.local/share/tiles"},
        {std::nullopt, {}, "tiles-data"},
    };
    for (const Case& row : cases) {
        // Keeps an unset variable (nullopt) apart from one set to an empty string, which the third
        // row depends on.
        auto environment = [&row](const char* name) -> std::optional<std::string> {
            auto found = row.environment.find(name);
            return found == row.environment.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
        EXPECT_EQ(DataFolder::Resolve(row.option, game, environment), row.expected);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Services
