/*
 * Checks that a bar which resizes its fill image shrinks it towards the named edge and restores it
 * when full. One test walks the four directions through the layout library; the other sets a bad
 * direction from code.
 */
#include "Library/View/ResizeProgressBar.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Host/Controls/Controls.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/View/Widgets.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

TEST(ResizeProgressBarTest, EachDirectionKeepsItsEdgeInPlace)
{
    Host::Controls::RegisterControls();
    RegisterWidgets();
    // The centre has to move so that the named edge stays put. For "Left" the edge is at 10 - 200
    // = -190, and a width of 100 puts the centre at -190 + 50 = -140. For "Top" the edge is at 20
    // + 20 = 40, and a height of 10 puts it at 40 - 5 = 35.
    struct Case {
        const char* direction;
        Host::Vector2 size;
        Host::Vector2 position;
    };
    // A 400 x 40 fill centred at (10, 20), at a quarter.
    const Case cases[] = {
        {"Left", {100, 40}, {-140, 20}},
        {"Right", {100, 40}, {160, 20}},
        {"Top", {400, 10}, {10, 35}},
        {"Bot", {400, 10}, {10, 5}},
    };
    Host::HeadlessDriver driver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Host::Scene::Node& bar = driver.GetEngine().Layouts().InstantiateDocument(
            {{"name", "Bar"}, {"size", {400, 40}},
                {"components",
                    {{{"type", "ResizeProgressBar"}, {"direction", c.direction}, {"backImage", ""},
                         {"progressImage", "Fill"}},
                        {{"type", "Image"}}}},
                {"children",
                    {{{"name", "Fill"}, {"size", {400, 40}}, {"position", {10, 20}},
                        {"components", {{{"type", "Image"}}}}}}}},
            "test bar", nullptr);
        auto& resize = *bar.GetComponent<ResizeProgressBar>();
        Host::Scene::Node& fill = *bar.Find("Fill");
        resize.SetProgress(0.25f);
        EXPECT_EQ(fill.Size(), c.size);
        EXPECT_EQ(fill.LocalPosition(), c.position);
        // Progress above 1 counts as full. Size and position must return exactly, so they derive
        // from the original fill, not from its shrunken state.
        resize.SetProgress(7.0f);
        EXPECT_EQ(fill.Size(), (Host::Vector2 {400, 40}));
        EXPECT_EQ(fill.LocalPosition(), (Host::Vector2 {10, 20}));
    }
}

TEST(ResizeProgressBarTest, ADirectionOutsideTheFourIsRefused)
{
    Host::HeadlessDriver driver;
    auto& bar = driver.GetEngine().CreateNode("Bar").AddComponent<ResizeProgressBar>();
    // The setter accepts the value; the refusal comes when the direction is first used.
    bar.SetDirection(static_cast<ResizeProgressBar::Direction>(7));
    EXPECT_THROW(bar.SetProgress(0.5f), std::out_of_range);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
