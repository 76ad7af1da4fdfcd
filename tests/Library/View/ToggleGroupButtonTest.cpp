/*
 * Checks that a picture on a child node is visible only while the toggle on its parent is off,
 * following each change of that toggle.
 */
#include "Library/View/ToggleGroupButton.h"

#include "Host/Controls/Image.h"
#include "Host/Controls/Toggle.h"
#include "Library/View/WidgetFixture.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

using ToggleGroupButtonTest = WidgetFixture;

TEST_F(ToggleGroupButtonTest, TheUnpressedLookShowsWhileTheTabsToggleIsOff)
{
    Host::Scene::Node& tab = Build({{"name", "Tab"}, {"components", {{{"type", "Toggle"}}}},
        {"children",
            {{{"name", "Look"},
                {"components", {{{"type", "Image"}, {"picture", "Ui/tab_off"}}, {{"type", "ToggleGroupButton"}}}}}}}});
    auto& look = *tab.Find("Look")->GetComponent<Host::Controls::Image>();
    auto& toggle = *tab.GetComponent<Host::Controls::Toggle>();
    // The toggle starts off, so the look must be right before any change event has occurred.
    EXPECT_TRUE(look.Enabled());
    toggle.SetIsOn(true);
    EXPECT_FALSE(look.Enabled());
    toggle.SetIsOn(false);
    EXPECT_TRUE(look.Enabled());
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
