#include "Library/Platform/StandInScreens.h"

#include "App/ScreenFixture.h"
#include "Library/Platform/StandInScreen.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Library::Platform {
namespace {

// The stand-in services' screens among a scene's dialogs.
class StandInScreensTest : public Testing::ScreenFixture {
protected:
    StandInScreen& ShowScreen()
    {
        ScreenContent content;
        content.title = {"services_achievements_title", {}};
        content.rows = {{{"services_achievement_open_office", {}}, {"services_achievement_steps", {0, 1}}}};
        // The callback counts instead of setting a flag, so that being called twice would show.
        return StandInScreens::Show(engine, "GamesServicesScreen", content, [this] { ++closings; });
    }

    int closings = 0;
};

TEST_F(StandInScreensTest, AScreenIsTheScenesTopDialogAndClosesOnceHoweverItGoes)
{
    struct Case {
        const char* how;
        std::function<void(StandInScreen&, Dialogs::DialogController&)> close;
    };
    const Case cases[] = {
        {"its close button", [this](StandInScreen& screen, auto&) { Press(screen.GetNode(), "Panel/Close"); }},
        {"the top dialog closed (the back key)", [](StandInScreen&, auto& controller) { controller.CloseTopDialog(); }},
        {"taken away with its scene", [](StandInScreen& screen, auto&) { screen.GetNode().Destroy(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.how);
        // The three cases share one fixture, so the count of the case before must not carry over.
        closings = 0;
        StandInScreen& screen = ShowScreen();
        host.AdvanceFrames(1);
        Dialogs::DialogController& controller = dialogs->Controller();
        // Compares node addresses. It is fatal because closing the top dialog would otherwise hit
        // some other dialog.
        ASSERT_EQ(controller.TopDialog(), &screen.GetNode()) << "the scene's pop-ups wait for it";
        EXPECT_EQ(TextAt(screen.GetNode(), "Panel/Rows/Row1/Name"), TextOf("services_achievement_open_office"));
        each.close(screen, controller);
        // Waits two frames before counting, so a second call made during the removal that follows
        // would also be seen.
        host.AdvanceFrames(2);
        EXPECT_EQ(closings, 1);
        EXPECT_FALSE(engine.Find(StandInScreens::OwnCanvasName)) << "a scene's dialogs were there to take it";
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Platform
