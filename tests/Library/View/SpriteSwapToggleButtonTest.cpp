/*
 * Checks that a button press flips a toggle between its checked and unchecked pictures on the same
 * node and reports each new state to listeners.
 */
#include "Library/View/SpriteSwapToggleButton.h"

#include <vector>

#include "Host/Controls/Button.h"
#include "Host/Controls/Image.h"
#include "Library/View/WidgetFixture.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

using SpriteSwapToggleButtonTest = WidgetFixture;

TEST_F(SpriteSwapToggleButtonTest, ThePressSwapsThePictureOfItsImage)
{
    Host::Scene::Node& node = Build({{"name", "Sound"},
        {"components",
            {{{"type", "Image"}}, {{"type", "Button"}},
                {{"type", "SpriteSwapToggleButton"}, {"checkedSprite", "Ui/icon_sound_on"},
                    {"uncheckedSprite", "Ui/icon_sound_off"}}}}});
    auto& toggle = *node.GetComponent<SpriteSwapToggleButton>();
    std::vector<bool> reported;
    // Added after the build, so the list holds just the changes made by the two clicks.
    toggle.OnCheckChanged.Add([&](bool checked) { reported.push_back(checked); });
    auto& image = *node.GetComponent<Host::Controls::Image>();
    // The layout gives the image no picture of its own; this one comes from the toggle, which
    // starts unchecked.
    EXPECT_EQ(image.picture, "Ui/icon_sound_off");
    node.GetComponent<Host::Controls::Button>()->Click();
    EXPECT_EQ(image.picture, "Ui/icon_sound_on");
    node.GetComponent<Host::Controls::Button>()->Click();
    EXPECT_EQ(image.picture, "Ui/icon_sound_off");
    EXPECT_EQ(reported, std::vector<bool>({true, false}));
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
