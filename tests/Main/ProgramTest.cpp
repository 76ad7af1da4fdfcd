/*
 * Runs the whole program inside the test process on temporary folders and judges it by its return
 * code, log file, screenshot and stderr output. Runs that work return 0, and the failing ones here
 * return 1. The tests set headless and a frame count so that a run ends by itself, except the
 * last, which asks for a window where there is no display.
 */
#include "Main/Program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Host/Render/PngHeader.h"
#include "Support/FileText.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Main {
namespace {

using Testing::FileText;

TEST(ProgramTest, AHeadlessRunPlaysItsFramesLogsAndWritesTheScreenshot)
{
    Testing::TempDir folder;
    ProgramOptions options;
    options.dataDir = folder.Path() / "data";
    options.headless = true;
    options.frames = 5;
    options.seed = 3;
    options.screenshot = folder.Path() / "shot.png";
    EXPECT_EQ(Program::Run(options), 0);
    const auto size = Host::Render::ReadPngSize(options.screenshot);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 720);
    const auto log = FileText(options.dataDir / "kestravon.log");
    EXPECT_NE(log.find("[Program] Run : data folder = "), std::string::npos) << log;
    EXPECT_NE(log.find("[Program] RunHeadless : 5 frames played"), std::string::npos) << log;
}

TEST(ProgramTest, TheGameStartsInThePlayersRoomUnlessAnotherSceneIsAsked)
{
    const std::pair<std::string, std::string> cases[] = {{"", "Room1"}, {"Bank", "Bank"}};
    for (const auto& [asked, loaded] : cases) {
        // A new folder for each case keeps the log and save of one run out of the next.
        Testing::TempDir folder;
        ProgramOptions options;
        options.dataDir = folder.Path();
        options.headless = true;
        options.frames = 2;
        options.scene = asked;
        EXPECT_EQ(Program::Run(options), 0);
        const auto log = FileText(options.dataDir / "kestravon.log");
        // The line break after the name makes the match exact: without it Room1 would also match a
        // name such as Room10.
        EXPECT_NE(log.find("[Engine] LoadScene : " + loaded + "\n"), std::string::npos) << log;
    }
}

TEST(ProgramTest, AnUnusableDataFolderOrScreenshotPathFails)
{
    Testing::TempDir folder;
    std::ofstream(folder.Path() / "file") << "x";
    ProgramOptions options;
    options.headless = true;
    options.frames = 1;
    // A plain file stands where the parent folder would be, so data cannot be created under it.
    options.dataDir = folder.Path() / "file" / "data";
    EXPECT_EQ(Program::Run(options), 1);
    options.dataDir = folder.Path() / "data";
    // The data folder is usable now, so the failure comes from the screenshot, whose folder does
    // not exist.
    options.screenshot = folder.Path() / "missing" / "shot.png";
    EXPECT_EQ(Program::Run(options), 1);
}

TEST(ProgramTest, MissingAssetsOrAFirstSceneThatCannotShowFailWithTheReason)
{
    Testing::TempDir folder;
    std::filesystem::create_directories(folder.Path() / "empty");
    std::filesystem::create_directories(folder.Path() / "damaged" / "Layouts" / "Scenes");
    // The layout breaks off in the middle of its JSON. The temporary stream closes at the end of
    // the statement, so the text is in the file before the run reads it.
    std::ofstream(folder.Path() / "damaged" / "Layouts" / "Scenes" / "Room1.json") << "{ \"name\": ";
    const std::pair<const char*, const char*> cases[] = {
        {"empty", "kestravon: no game assets in "},
        {"damaged", "kestravon: cannot show the first scene \"Room1\""},
    };
    for (const auto& [assets, message] : cases) {
        SCOPED_TRACE(assets);
        ProgramOptions options;
        options.dataDir = folder.Path() / "data";
        options.assetsDir = folder.Path() / assets;
        options.headless = true;
        options.frames = 2;
        testing::internal::CaptureStderr();
        // EXPECT and not ASSERT here, so that a failure still reaches the call below that ends the
        // capture.
        EXPECT_EQ(Program::Run(options), 1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(message), std::string::npos) << said;
    }
}

TEST(ProgramTest, WithoutADisplayTheWindowRunSaysSoAndFails)
{
    // DISPLAY and WAYLAND_DISPLAY lead SDL to an X11 or Wayland display, and SDL_VIDEODRIVER could
    // pick a driver that needs neither.
    const Testing::ScopedEnvironment display("DISPLAY", nullptr);
    const Testing::ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
    const Testing::ScopedEnvironment driver("SDL_VIDEODRIVER", nullptr);
    Testing::TempDir folder;
    ProgramOptions options;
    options.dataDir = folder.Path();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Program::Run(options), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("No display found"), std::string::npos) << said;
}

} // namespace
} // namespace Quorvane::Kestravon::Main
