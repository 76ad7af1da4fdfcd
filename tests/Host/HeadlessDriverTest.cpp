/*
 * Drives a small hand-built scene through the headless driver, naming nodes by slash-separated
 * paths from the top node. It taps a label lying on a button and reads back texts, pictures and
 * visibility, then asks for things the scene can't give and expects std::invalid_argument instead
 * of a silent miss.
 */
#include "Host/HeadlessDriver.h"

#include "Host/Controls/Button.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host {
namespace {

TEST(HeadlessDriverTest, ReadsTheScreenAndRefusesWhatIsNotThere)
{
    HeadlessDriver driver;
    Engine& engine = driver.GetEngine();
    Scene::Node& canvas = engine.CreateNode("Canvas");
    canvas.AddComponent<Controls::Canvas>();
    Scene::Node& ok = engine.CreateNode("Ok", &canvas);
    ok.AddComponent<Controls::Image>().picture = "Ui/button";
    int clicks = 0;
    ok.AddComponent<Controls::Button>().OnClick.Add([&] { ++clicks; });
    Scene::Node& label = engine.CreateNode("Label", &ok);
    label.AddComponent<Controls::Text>().SetText("OK");
    Scene::Node& hidden = engine.CreateNode("Hidden", &canvas);
    hidden.SetActive(false);

    driver.Tap("Canvas/Ok/Label"); // the label covers the button and passes the press up
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(driver.TextOf("Canvas/Ok/Label"), "OK");
    EXPECT_EQ(driver.PictureOf("Canvas/Ok"), "Ui/button");
    EXPECT_TRUE(driver.IsVisible("Canvas/Ok"));
    EXPECT_FALSE(driver.IsVisible("Canvas/Hidden"));
    // The dump indents two spaces for each level below the top and leaves out the inactive Hidden
    // node.
    EXPECT_EQ(driver.DumpTree(), "Canvas\n  Ok picture=\"Ui/button\"\n    Label text=\"OK\"\n");

    EXPECT_THROW(driver.Tap("Canvas/Hidden"), std::invalid_argument);
    EXPECT_THROW(driver.Tap("Canvas/Missing"), std::invalid_argument);
    EXPECT_THROW(driver.TextOf("Canvas/Ok"), std::invalid_argument);
    EXPECT_THROW(driver.Type("Canvas/Ok", "x"), std::invalid_argument);
    EXPECT_FALSE(driver.RenderPng("unused.png")) << "no software renderer installed";
    // Still one: the refused taps above pressed nothing on their way to throwing.
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Quorvane::Kestravon::Host
