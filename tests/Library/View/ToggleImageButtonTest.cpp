/*
 * Builds a node with a button and two child pictures from a layout, clicks it, and checks which
 * picture is active, what the change event reports and what is logged.
 */
#include "Library/View/ToggleImageButton.h"

#include <vector>

#include "Host/Controls/Button.h"
#include "Library/View/WidgetFixture.h"
#include "Support/LogCapture.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

using ToggleImageButtonTest = WidgetFixture;

TEST_F(ToggleImageButtonTest, ItsButtonFlipsThePicturesAndEachSetIsReportedAndLogged)
{
    Testing::LogCapture log;
    Host::Scene::Node& node = Build({{"name", "Music"},
        {"components",
            {{{"type", "Image"}}, {{"type", "Button"}},
                {{"type", "ToggleImageButton"}, {"button", ""}, {"checkedImage", "On"}, {"uncheckedImage", "Off"}}}},
        {"children", {{{"name", "On"}}, {{"name", "Off"}}}}});
    auto& toggle = *node.GetComponent<ToggleImageButton>();
    std::vector<bool> reported;
    // Subscribed after the build, so the starting state is checked through the pictures and not
    // through this list.
    toggle.CheckChanged.Add([&](bool checked) { reported.push_back(checked); });
    EXPECT_FALSE(node.Find("On")->ActiveSelf());
    EXPECT_TRUE(node.Find("Off")->ActiveSelf());

    node.GetComponent<Host::Controls::Button>()->Click();
    EXPECT_TRUE(toggle.IsChecked());
    EXPECT_TRUE(node.Find("On")->ActiveSelf());
    EXPECT_FALSE(node.Find("Off")->ActiveSelf());
    // The click has already checked the toggle, yet setting the same value reports again: one
    // entry from the click and one from here give {true, true}.
    toggle.SetIsChecked(true);
    EXPECT_EQ(reported, std::vector<bool>({true, true}));
    EXPECT_TRUE(log.HasLineStartingWith("[ToggleImageTextButton] Checked= True"));
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
