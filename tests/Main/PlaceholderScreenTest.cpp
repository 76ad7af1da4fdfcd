/*
 * Plays the placeholder screen on a headless host: each test starts the game, then sends input,
 * lets time pass or reloads the scene, and reads back labels, played sounds or the quit flag.
 */
#include "Main/PlaceholderScreen.h"

#include <gtest/gtest.h>

#include "Host/HeadlessDriver.h"
#include "Main/Program.h"

namespace Quorvane::Kestravon::Main {
namespace {

class PlaceholderScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clips are added before the game starts, because devtheme is expected as the first
        // sound played.
        driver.Backend().Audio().AddClip("ui_click1");
        driver.Backend().Audio().AddClip("devtheme");
        Program::StartGame(driver.GetEngine());
        driver.AdvanceFrames(1);
    }

    Host::HeadlessDriver driver;
};

TEST_F(PlaceholderScreenTest, TheButtonCountsTapsAndClicks)
{
    EXPECT_EQ(driver.TextOf("Placeholder/Taps"), "Taps: 0");
    driver.Tap("Placeholder/TapButton");
    driver.Tap("Placeholder/TapButton");
    EXPECT_EQ(driver.TextOf("Placeholder/Taps"), "Taps: 2");
    // back() needs a list that is not empty, so this check stops the test first.
    ASSERT_FALSE(driver.Backend().Audio().Played().empty());
    EXPECT_EQ(driver.Backend().Audio().Played().back().clip, "ui_click1");
}

TEST_F(PlaceholderScreenTest, TheInputGreetsWhenEditingEnds)
{
    driver.Type("Placeholder/NameInput", "Ада");
    // Typing alone leaves the greeting empty; Enter ends the edit and fills it.
    EXPECT_EQ(driver.TextOf("Placeholder/Greeting"), "");
    driver.PressKey(Host::Input::Key::Enter);
    EXPECT_EQ(driver.TextOf("Placeholder/Greeting"), "Hello, Ада!");
}

TEST_F(PlaceholderScreenTest, TheClockRunsAndTheListIsFilled)
{
    // The clock cuts off part of a second and does not round up: 2.5 s plus the one frame from
    // SetUp still reads as 2 s.
    driver.AdvanceSeconds(2.5F);
    EXPECT_EQ(driver.TextOf("Placeholder/Header/Clock"), "Running for 2 s");
    EXPECT_EQ(driver.TextOf("Placeholder/List/Content/Row/Label"), "Program 1");
    // The first row has no number in its name, so Row11 is the twelfth row and shows Program 12.
    EXPECT_EQ(driver.TextOf("Placeholder/List/Content/Row11/Label"), "Program 12");
}

TEST_F(PlaceholderScreenTest, TheBackKeyQuits)
{
    EXPECT_FALSE(driver.GetEngine().QuitRequested());
    driver.PressBack();
    EXPECT_TRUE(driver.GetEngine().QuitRequested());
}

TEST_F(PlaceholderScreenTest, TheMusicPlaysAndTheHostObjectSurvivesASceneChange)
{
    const auto& played = driver.Backend().Audio().Played();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front().clip, "devtheme");
    driver.GetEngine().LoadScene(PlaceholderScreen::SceneName);
    driver.AdvanceFrames(2);
    EXPECT_TRUE(driver.Exists("Context"));
    EXPECT_EQ(driver.TextOf("Placeholder/Taps"), "Taps: 0") << "a fresh screen";
}

} // namespace
} // namespace Quorvane::Kestravon::Main
