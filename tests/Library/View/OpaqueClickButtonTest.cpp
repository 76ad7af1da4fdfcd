/*
 * Checks that a press on a mostly transparent part of a button's picture reaches the button behind
 * it. A stand-alone alpha function replaces real picture data, and two counters show which button
 * took the tap.
 */
#include "Library/View/OpaqueClickButton.h"

#include "Host/Controls/Button.h"
#include "Library/View/WidgetFixture.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

using OpaqueClickButtonTest = WidgetFixture;

TEST_F(OpaqueClickButtonTest, PressesOnTheClearPartsOfItsPicturePassThrough)
{
    // Behind: a full-screen button; in front: a button whose picture is nearly clear in the
    // middle (30 % opaque) and solid elsewhere.
    driver_.Backend().SetAlphaSource([](std::string_view, Host::Vector2 uv) -> std::optional<float> {
        // The clear band covers the middle fifth of the width, from 0.4 to 0.6, at every height.
        return uv.x > 0.4f && uv.x < 0.6f ? 0.3f : 1.0f;
    });
    Host::Scene::Node& root = Build({{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}},
        {"children",
            {{{"name", "Back"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}},
                 {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}},
                {{"name", "Shape"}, {"size", {200, 200}},
                    {"components",
                        {{{"type", "Image"}, {"picture", "Ui/button_big"}}, {{"type", "Button"}},
                            {{"type", "OpaqueClickButton"}}}}}}}});
    int back = 0;
    int shape = 0;
    root.Find("Back")->GetComponent<Host::Controls::Button>()->OnClick.Add([&] { ++back; });
    root.Find("Shape")->GetComponent<Host::Controls::Button>()->OnClick.Add([&] { ++shape; });
    // The tap falls in the clear band, where opacity is 0.3, so only the full-screen button behind
    // may count it.
    driver_.Tap("Canvas/Shape");
    EXPECT_EQ(back, 1);
    EXPECT_EQ(shape, 0);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
