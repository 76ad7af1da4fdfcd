/*
 * Exercises the host's controls through a headless driver: each test builds nodes under one
 * canvas, sends typing or taps or advances frames, and then reads the controls' state or the
 * engine's last draw list. Changes to the scene reach the draw list only with a frame, so tests
 * advance one before reading it. Scene coordinates start at the canvas centre with y up, while
 * drawn rectangles start at the top left with y down.
 */
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/InputField.h"
#include "Host/Controls/Text.h"
#include "Host/Controls/Toggle.h"
#include "Host/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Quorvane::Kestravon::Host::Controls {
namespace {

using Scene::Node;

class ControlsTest : public ::testing::Test {
protected:
    Node& Child(const char* name, Vector2 position = {}, Vector2 size = {200.0f, 60.0f})
    {
        Node& node = engine.CreateNode(name, &canvas);
        node.SetAnchoredPosition(position);
        node.SetSizeDelta(size);
        return node;
    }

    // The order of these members matters: engine comes from driver, and the canvas initialiser
    // uses engine.
    HeadlessDriver driver;
    Engine& engine = driver.GetEngine();
    Node& canvas = [this]() -> Node& {
        Node& node = engine.CreateNode("Canvas");
        node.AddComponent<Canvas>();
        return node;
    }();
};

TEST_F(ControlsTest, TextInputTakesTypedTextWithinItsLimitAndEndsOnEnter)
{
    Node& node = Child("Name");
    node.AddComponent<Image>();
    Node& label = engine.CreateNode("Text", &node);
    auto& text = label.AddComponent<Text>();
    Node& hint = engine.CreateNode("Hint", &node);
    auto& placeholder = hint.AddComponent<Text>();
    // Inactive while the input is put together, so that its text, placeholder and limit are in
    // place when it becomes active.
    node.SetActive(false);
    auto& input = node.AddComponent<InputField>();
    input.textComponent = &text;
    input.placeholder = &placeholder;
    input.characterLimit = 5;
    node.SetActive(true);
    std::vector<std::string> ended;
    input.OnEndEdit.Add([&](const std::string& value) { ended.push_back(value); });

    EXPECT_TRUE(placeholder.Enabled());
    // The control character is dropped and does not use up the limit. The limit counts characters,
    // not bytes: "Иван-" is five characters but nine bytes in UTF-8.
    driver.Type("Canvas/Name", "Ива\x01н-Петров");
    EXPECT_EQ(driver.TextOf("Canvas/Name"), "Иван-");
    EXPECT_EQ(text.GetText(), "Иван-");
    EXPECT_FALSE(placeholder.Enabled());
    EXPECT_TRUE(driver.Backend().TextInputActive());
    driver.PressKey(Input::Key::Backspace);
    EXPECT_EQ(input.GetText(), "Иван");
    driver.PressKey(Input::Key::Enter);
    EXPECT_EQ(ended, std::vector<std::string> {"Иван"});
    EXPECT_FALSE(input.IsFocused());
    EXPECT_FALSE(driver.Backend().TextInputActive());
    // Queued straight into the backend, so the text arrives while no field has the focus.
    driver.Backend().Queue(Input::TextTyped {"x"});
    driver.AdvanceFrames(1);
    EXPECT_EQ(input.GetText(), "Иван") << "no typing without focus";
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndReportsEveryChange)
{
    Node& groupNode = Child("Tabs");
    auto& group = groupNode.AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    std::vector<Toggle*> toggles;
    for (const char* name : {"A", "B", "C"}) {
        Node& node = engine.CreateNode(name, &groupNode);
        node.SetSizeDelta({50.0f, 50.0f});
        // Puts the toggles at x -60, 0 and 60; at 50 wide they leave gaps of 10, so a tap hits
        // just one.
        node.SetAnchoredPosition({static_cast<float>(toggles.size()) * 60.0f - 60.0f, 0.0f});
        node.AddComponent<Image>();
        Toggle& toggle = node.AddComponent<Toggle>();
        toggle.SetGroup(&group);
        toggle.OnValueChanged.Add(
            [&changes, name](bool on) { changes.push_back(std::string(name) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    driver.AdvanceFrames(1);
    driver.Tap("Canvas/Tabs/A");
    driver.Tap("Canvas/Tabs/C");
    driver.Tap("Canvas/Tabs/C"); // the one that is on: stays on
    // The old toggle reports its switch-off before the new one reports its switch-on, and the
    // second tap on C reports nothing.
    EXPECT_EQ(changes, (std::vector<std::string> {"A+", "A-", "C+"}));
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*> {toggles[2]});
    group.allowSwitchOff = true;
    driver.Tap("Canvas/Tabs/C");
    EXPECT_FALSE(group.AnyTogglesOn());

    // A group destroyed on its own leaves free toggles behind.
    group.Destroy();
    // After this frame the toggles no longer point to the destroyed group, so A and B can both be
    // on.
    driver.AdvanceFrames(1);
    EXPECT_EQ(toggles[0]->Group(), nullptr);
    driver.Tap("Canvas/Tabs/A");
    driver.Tap("Canvas/Tabs/B");
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
}

TEST_F(ControlsTest, DrawListHoldsImagesAndLaidOutTextsInTreeOrderWithClips)
{
    Node& panel = Child("Panel", {0.0f, 0.0f}, {300.0f, 200.0f});
    auto& image = panel.AddComponent<Image>();
    image.picture = "Ui/panel";
    image.fillMethod = Render::FillMethod::Horizontal;
    // Above the full amount on purpose: it has to be drawn as 1.
    image.SetFillAmount(1.5f);
    panel.AddComponent<Mask>();
    Node& label = engine.CreateNode("Label", &panel);
    label.SetSizeDelta({100.0f, 50.0f});
    auto& text = label.AddComponent<Text>();
    text.SetText("Hi");
    text.SetFontSize(20);
    driver.AdvanceFrames(1);

    const auto& commands = engine.LastDrawList().commands;
    // The image, the clip its mask opens, the child's text inside that clip, and the end of the
    // clip.
    ASSERT_EQ(commands.size(), 4u);
    const auto& drawn = std::get<Render::DrawImage>(commands[0]);
    EXPECT_EQ(drawn.picture, "Ui/panel");
    // Centred on the 720 by 1280 canvas: (720 - 300) / 2 = 210 and (1280 - 200) / 2 = 540.
    EXPECT_EQ(drawn.rect, (Rect {210.0f, 540.0f, 300.0f, 200.0f}));
    EXPECT_FLOAT_EQ(drawn.fillAmount, 1.0f);
    EXPECT_EQ(std::get<Render::ClipPush>(commands[1]).rect, (Rect {210.0f, 540.0f, 300.0f, 200.0f}));
    const auto& words = std::get<Render::DrawText>(commands[2]);
    EXPECT_EQ(words.fontSize, 20);
    ASSERT_EQ(words.lines.size(), 1u);
    // The label is 100 by 50 around the canvas centre at 360, 640, so its text starts at y 615 and
    // x 310.
    EXPECT_FLOAT_EQ(words.lines[0].top, 615.0f);
    EXPECT_FLOAT_EQ(words.lines[0].runs[0].x, 310.0f);
    EXPECT_TRUE(std::holds_alternative<Render::ClipPop>(commands[3]));
    EXPECT_FLOAT_EQ(text.OneLineWidth(), 20.0f);

    // Rotated a quarter turn counter-clockwise in the scene: clockwise -90 on the canvas.
    panel.SetLocalRotation(90.0f);
    driver.AdvanceFrames(1);
    EXPECT_NEAR(std::get<Render::DrawImage>(engine.LastDrawList().commands[0]).rotationDegrees, -90.0f, 1e-3f);
}

TEST_F(ControlsTest, AnImageMirroredLeftToRightIsDrawnFlippedNotTurned)
{
    struct Case {
        Vector2 scale;
        float rotation;
        bool mirrored;
        float drawnRotation;
    };
    Node& node = Child("Face", {}, {100.0f, 50.0f});
    node.AddComponent<Image>().picture = "Ui/panel";
    // A top-to-bottom flip equals a left-to-right mirror plus a half turn, and flipping both ways
    // is a half turn alone. The last case adds a scale of 2 and a quarter turn, whose sign changes
    // on the canvas.
    for (const Case& c : {Case {{-1.0f, 1.0f}, 0.0f, true, 0.0f}, Case {{1.0f, -1.0f}, 0.0f, true, 180.0f},
             Case {{-1.0f, -1.0f}, 0.0f, false, 180.0f}, Case {{-2.0f, 1.0f}, 90.0f, true, -90.0f}}) {
        node.SetLocalScale(c.scale);
        node.SetLocalRotation(c.rotation);
        driver.AdvanceFrames(1);
        const auto& drawn = std::get<Render::DrawImage>(engine.LastDrawList().commands[0]);
        SCOPED_TRACE(testing::Message() << c.scale.x << ", " << c.scale.y << " turned " << c.rotation);
        EXPECT_EQ(drawn.mirrored, c.mirrored);
        // Compares angles modulo a full turn, so -180 passes for 180.
        EXPECT_NEAR(std::fabs(std::remainder(drawn.rotationDegrees - c.drawnRotation, 360.0f)), 0.0f, 1e-3f);
        // The drawn width stays positive under a negative scale: -2 gives 200.
        EXPECT_NEAR(drawn.rect.width, 100.0f * std::fabs(c.scale.x), 1e-3f);
    }
}

TEST_F(ControlsTest, LinesPastTheBottomOfATextsBoxAreNotDrawn)
{
    // Ten pixels a character and 25 a line at size 20: "aaa bbb ccc ddd eee" wraps to five
    // lines in 60 pixels, and a box 60 high holds two of them.
    struct Case {
        TextAlignment alignment;
        float boxHeight;
        std::size_t drawn;
        float firstTop; // below the box's top edge
    };
    Node& node = Child("Note", {}, {60.0f, 60.0f});
    auto& text = node.AddComponent<Text>();
    text.SetText("aaa bbb ccc ddd eee");
    // Two lines take 50 of the 60 pixels, and the spare 10 go above them: none for upper, 5 for
    // middle, 10 for lower. A box of 10 cannot hold even one line, yet the first is drawn, centred
    // at (10 - 25) / 2 = -7.5.
    for (const Case& c : {Case {TextAlignment::UpperLeft, 60.0f, 2, 0.0f},
             Case {TextAlignment::MiddleLeft, 60.0f, 2, 5.0f}, Case {TextAlignment::LowerLeft, 60.0f, 2, 10.0f},
             Case {TextAlignment::UpperLeft, 125.0f, 5, 0.0f}, Case {TextAlignment::MiddleLeft, 10.0f, 1, -7.5f}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.alignment) << " in " << c.boxHeight);
        // Starts from a fresh style, so nothing carries over from the case before.
        text.EditStyle() = TextStyle {};
        text.EditStyle().fontSize = 20;
        text.EditStyle().alignment = c.alignment;
        node.SetSizeDelta({60.0f, c.boxHeight});
        driver.AdvanceFrames(1);
        const auto& drawn = std::get<Render::DrawText>(engine.LastDrawList().commands[0]);
        ASSERT_EQ(drawn.lines.size(), c.drawn);
        EXPECT_EQ(drawn.lines[0].runs[0].text, "aaa");
        EXPECT_NEAR(drawn.lines[0].top - drawn.rect.y, c.firstTop, 1e-3f);
        // The whole text still counts for whoever sizes the box to it.
        EXPECT_FLOAT_EQ(text.PreferredHeight(), 125.0f);
    }
}

TEST_F(ControlsTest, LayoutFollowsAnchorsPivotAndOffsets)
{
    Node& bar = Child("Bar");
    bar.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bar.SetPivot({0.5f, 1.0f});
    bar.SetSizeDelta({-40.0f, 100.0f});
    bar.SetAnchoredPosition({0.0f, -20.0f});
    // The anchors span the canvas width, so the size is added to it: 720 - 40 = 680. Vertically
    // they coincide, and the height is the plain 100.
    EXPECT_EQ(bar.Size(), (Vector2 {680.0f, 100.0f}));
    // The pivot is the bar's top edge, 20 below the canvas top at 640.
    EXPECT_EQ(bar.LocalPosition(), (Vector2 {0.0f, 620.0f}));
    // Measured from the lower left anchor: 20 in from the left, and 20 + 100 below the top.
    EXPECT_EQ(bar.OffsetMin(), (Vector2 {20.0f, -120.0f}));
    EXPECT_EQ(bar.OffsetMax(), (Vector2 {-20.0f, -20.0f}));
    // Moves the lower left corner only; the upper right one stays, so the size becomes 720 - 10 -
    // 20 = 690 by 220 - 20 = 200.
    bar.SetOffsetMin({10.0f, -220.0f});
    EXPECT_EQ(bar.Size(), (Vector2 {690.0f, 200.0f}));
    EXPECT_EQ(bar.OffsetMax(), (Vector2 {-20.0f, -20.0f}));

    // World units: the canvas fills 9.6 units across, so 75 canvas pixels make one unit.
    Node& spot = Child("Spot", {150.0f, 75.0f});
    EXPECT_NEAR(spot.Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(spot.Position().y, 1.0f, 1e-4f);
    // The way back: -1 unit is -75 canvas pixels.
    spot.SetPosition({-1.0f, 0.0f});
    EXPECT_NEAR(spot.AnchoredPosition().x, -75.0f, 1e-3f);
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Controls
