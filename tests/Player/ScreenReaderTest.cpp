/*
 * Builds small scenes of buttons on one canvas and checks which of them ScreenReader::Controls
 * reports, at what point and with what texts and pictures. The scenes run in a headless driver,
 * and a frame is advanced after the buttons are made and before they are read.
 */
#include "Player/ScreenReader.h"

#include "Host/Controls/Button.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Host/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Quorvane::Kestravon::Player {
namespace {

using Host::Scene::Node;

class ScreenReaderTest : public ::testing::Test {
protected:
    ScreenReaderTest() { canvas.AddComponent<Host::Controls::Canvas>(); }

    // Buttons become siblings under the canvas in the order of the calls, and a later one is drawn
    // over an earlier one. The picture name is built from the button's name, so "Sell" shows
    // "Ui/Sell".
    Host::Controls::Button& MakeButton(const char* name, Host::Vector2 position, Host::Vector2 size)
    {
        Node& node = engine.CreateNode(name, &canvas);
        node.SetAnchoredPosition(position);
        node.SetSizeDelta(size);
        node.AddComponent<Host::Controls::Image>().picture = std::string("Ui/") + name;
        return node.AddComponent<Host::Controls::Button>();
    }

    std::vector<std::string> Names()
    {
        driver.AdvanceFrames(1);
        std::vector<std::string> names;
        for (const auto& control : ScreenReader::Controls(engine)) {
            names.push_back(control.Name());
        }
        return names;
    }

    // The order of these members matters: engine refers to what driver owns, and canvas is a node
    // of that engine.
    Host::HeadlessDriver driver;
    Host::Engine& engine = driver.GetEngine();
    Node& canvas = engine.CreateNode("Canvas");
};

TEST_F(ScreenReaderTest, SeesOnlyWhatAFingerCanReach)
{
    MakeButton("Open", {-200.0f, 0.0f}, {100.0f, 100.0f});
    MakeButton("Covered", {200.0f, 0.0f}, {100.0f, 100.0f});
    MakeButton("Hidden", {0.0f, 300.0f}, {100.0f, 100.0f}).GetNode().SetActive(false);
    MakeButton("OffScreen", {2000.0f, 0.0f}, {100.0f, 100.0f});
    // Drawn after "Covered" and over all of it.
    MakeButton("Cover", {200.0f, 0.0f}, {300.0f, 300.0f});
    EXPECT_EQ(Names(), (std::vector<std::string> {"Open", "Cover"}));
}

TEST_F(ScreenReaderTest, APartlyCoveredControlIsPressedWhereItShows)
{
    auto& half = MakeButton("Half", {0.0f, 0.0f}, {200.0f, 100.0f});
    // Both buttons are 200 wide and lie 100 apart, so this one covers the left half of "Half". The
    // middle of "Half" is then right on the edge of the cover, and the point to press has to be
    // further right.
    MakeButton("Left", {-100.0f, 0.0f}, {200.0f, 100.0f});
    driver.AdvanceFrames(1);
    int clicks = 0;
    half.OnClick.Add([&clicks] { ++clicks; });
    const auto controls = ScreenReader::Controls(engine);
    const auto found = std::find_if(
        controls.begin(), controls.end(), [](const VisibleControl& control) { return control.Name() == "Half"; });
    ASSERT_NE(found, controls.end());
    // Press and release go to the point the reader gave. The click count shows that this point
    // really reaches "Half" and not the button over it.
    driver.Backend().Queue(Host::Input::PointerDown {found->point, 0});
    driver.Backend().Queue(Host::Input::PointerUp {found->point, 0});
    driver.AdvanceFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenReaderTest, AControlReadsItsTextsAndPicturesAndWhetherItIsGreyed)
{
    auto& button = MakeButton("Sell", {0.0f, 0.0f}, {200.0f, 100.0f});
    Node& label = engine.CreateNode("Label", &button.GetNode());
    label.AddComponent<Host::Controls::Text>().SetText("Sell for 42$");
    button.SetInteractable(false);
    driver.AdvanceFrames(1);
    const auto controls = ScreenReader::Controls(engine);
    // The label is a node of its own but not a control: its text is listed under the button. A
    // greyed button is still reported, only marked as not interactable.
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].path, "Canvas/Sell");
    EXPECT_EQ(controls[0].texts, std::vector<std::string> {"Sell for 42$"});
    EXPECT_EQ(controls[0].pictures, std::vector<std::string> {"Ui/Sell"});
    EXPECT_FALSE(controls[0].interactable);
    EXPECT_TRUE(controls[0].EndsWith("Sell"));
    EXPECT_FALSE(controls[0].EndsWith("ell")) << "a tail is whole names";
}

} // namespace
} // namespace Quorvane::Kestravon::Player
