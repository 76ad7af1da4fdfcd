/*
 * Checks the half height computed for a screen size, given directly or read from the host's
 * screen, and the click sound attached to a button.
 */
#include "Library/View/ViewUtils.h"

#include <gtest/gtest.h>

#include "Host/Controls/Button.h"
#include "Host/HeadlessDriver.h"
#include "Library/Common/Context.h"
#include "Library/Common/SoundPlayer.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

TEST(ViewUtilsTest, ScreenHalfHeightFollowsTheAspectAndNeverFallsBelowTheLandscapeValue)
{
    struct Case {
        int width;
        int height;
        float expected;
    };
    // The expected value is 6.4 times height over width, with 3.6 as the floor: 1080 x 1920 gives
    // 6.4 * 1.7778 = 11.3778, while 2400 x 1080 would give 2.88 and is raised to 3.6. A 0 x 0
    // screen gets the floor too.
    const Case cases[] = {
        {1080, 1920, 11.377778f},
        {720, 1280, 11.377778f},
        {1080, 2400, 14.222222f},
        {1920, 1080, 3.6f},
        {2400, 1080, 3.6f},
        {1000, 1000, 6.4f},
        {0, 0, 3.6f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ViewUtils::GetScreenHalfHeight(c.width, c.height), c.expected, 1e-4f)
            << c.width << " x " << c.height;
    }
    Host::HeadlessDriver driver;
    driver.Backend().SetScreen({1080, 1920, {}});
    EXPECT_NEAR(ViewUtils::GetScreenHalfHeight(), 11.377778f, 1e-4f);
}

TEST(ViewUtilsTest, ASoundButtonClicksOncePerPress)
{
    Host::HeadlessDriver driver;
    driver.Backend().Audio().AddClip("ui_click1");
    auto& player = driver.GetEngine().CreateNode("Context").AddComponent<Common::SoundPlayer>();
    Common::Context::InstallHelpers({.soundPlayer = &player});
    auto& button = driver.GetEngine().CreateNode("Ok").AddComponent<Host::Controls::Button>();
    ViewUtils::SetupSoundButton(button);
    button.Click();
    button.Click();
    // The helpers were given a pointer to a player in this test's engine, so they are cleared
    // before the ASSERT below, which can leave the test early.
    Common::Context::InstallHelpers({});
    ASSERT_EQ(driver.Backend().Audio().Played().size(), 2U);
    EXPECT_EQ(driver.Backend().Audio().Played()[0].clip, "ui_click1");
    EXPECT_EQ(driver.Backend().Audio().Played()[0].volume, 1.0f);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
