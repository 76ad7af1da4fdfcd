/*
 * Drives a text input through a headless engine and checks its text, caret offset, shown part and
 * caret bar after each simulated key, typed text or press. The fixture builds the scene once per
 * test. Tests then focus the field with driver.Type, which takes the node's path, while the
 * fixture's own Type and Press name no node and so rely on that focus. Caret positions are byte
 * offsets into UTF-8, while widths count characters, so a Cyrillic letter moves the caret by 2 and
 * the bar by 10 pixels.
 */
#include "Host/Controls/InputField.h"

#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Host/HeadlessDriver.h"
#include "Host/Input/PointerRouter.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Controls {
namespace {

using Input::Key;

// A name input 100 pixels wide at the canvas centre whose left-aligned text measures 10 pixels a
// character (the font-free measurer at size 20), so ten characters fill it.
class InputFieldTest : public ::testing::Test {
protected:
    InputFieldTest()
    {
        Scene::Node& canvas = engine.CreateNode("Canvas");
        canvas.AddComponent<Canvas>();
        Scene::Node& node = engine.CreateNode("Name", &canvas);
        node.SetSizeDelta({100.0f, 40.0f});
        node.AddComponent<Image>();
        Scene::Node& label = engine.CreateNode("Text", &node);
        label.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        label.SetSizeDelta({0.0f, 0.0f});
        text = &label.AddComponent<Text>();
        text->EditStyle().fontSize = 20;
        text->EditStyle().alignment = TextAlignment::MiddleLeft;
        // The node is inactive while the field is added, so textComponent is already set when the
        // node turns active.
        node.SetActive(false);
        input = &node.AddComponent<InputField>();
        input->textComponent = text;
        node.SetActive(true);
        driver.AdvanceFrames(1);
    }

    void Press(Key key) { driver.PressKey(key); }
    void Type(std::string_view typed)
    {
        // Queued input takes effect only when a frame runs, so the frame must follow before
        // anything is checked.
        driver.Backend().Queue(Input::TextTyped {std::string(typed)});
        driver.AdvanceFrames(1);
    }
    // The caret's centre, in pixels from the left edge of the text box.
    float CaretX() const
    {
        Scene::Node& bar = input->caret->GetNode();
        // Both values must be in the same local space: with a left edge at -50, a bar at -20 gives
        // 30.
        return bar.LocalPosition().x - text->GetNode().LocalRect().x;
    }

    HeadlessDriver driver;
    // Bound from driver, so it must stay declared after it: members are initialised in declaration
    // order.
    Engine& engine = driver.GetEngine();
    Text* text = nullptr;
    InputField* input = nullptr;
};

TEST_F(InputFieldTest, EditsAtTheCaretOneWholeCharacterAtATime)
{
    driver.Type("Canvas/Name", "Иван");
    struct Step {
        std::function<void()> act;
        const char* text;
        std::size_t caret;
    };
    // The rows are one continuous session: each starts from the text and caret the row before
    // left, beginning with 8 bytes and the caret at 8. Removing or reordering a row changes what
    // the later ones must expect. Keys pressed at either end of the text must change nothing.
    const Step steps[] = {
        {[&] { Press(Key::Left); }, "Иван", 6},
        {[&] { Press(Key::Left); }, "Иван", 4},
        {[&] { Type("x"); }, "Ивxан", 5},
        {[&] { Press(Key::Backspace); }, "Иван", 4},
        {[&] { Press(Key::Delete); }, "Ивн", 4},
        {[&] { Press(Key::Home); }, "Ивн", 0},
        {[&] { Press(Key::Backspace); }, "Ивн", 0},
        {[&] { Press(Key::Delete); }, "вн", 0},
        {[&] { Press(Key::Left); }, "вн", 0},
        {[&] { Press(Key::End); }, "вн", 4},
        {[&] { Press(Key::Delete); }, "вн", 4},
        {[&] { Press(Key::Right); }, "вн", 4},
        // A broken byte counts as one character.
        {[&] {
             Type("\xFF"
                  "é");
         },
            "вн\xFF"
            "é",
            7},
        {[&] { Press(Key::Left); },
            "вн\xFF"
            "é",
            5},
        {[&] { Press(Key::Backspace); },
            "вн"
            "é",
            4},
    };
    int row = 0;
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(input->GetText(), step.text) << "step " << row;
        EXPECT_EQ(input->CaretPosition(), step.caret) << "step " << row;
        ++row;
    }
}

TEST_F(InputFieldTest, TheLimitHoldsWhenTypingInTheMiddle)
{
    input->characterLimit = 5;
    driver.Type("Canvas/Name", "abcd");
    Press(Key::Home);
    Type("XYZ");
    // Four characters leave room for one more, so X goes in at the caret and Y and Z are dropped.
    EXPECT_EQ(input->GetText(), "Xabcd");
    EXPECT_EQ(input->CaretPosition(), 1u);
}

TEST_F(InputFieldTest, TheCaretBlinksAtTheEditingPositionWhileTheInputHasTheKeyboard)
{
    EXPECT_FALSE(input->CaretVisible());
    driver.Type("Canvas/Name", "abc");
    EXPECT_TRUE(input->CaretVisible());
    EXPECT_FLOAT_EQ(CaretX(), 30.0f);
    Press(Key::Left);
    EXPECT_FLOAT_EQ(CaretX(), 20.0f);

    driver.AdvanceSeconds(0.6f);
    EXPECT_FALSE(input->CaretVisible());
    driver.AdvanceSeconds(0.5f);
    EXPECT_TRUE(input->CaretVisible());
    // By the rhythm seen above, the caret would be hidden again 1.6 seconds in, so only the edit
    // can explain that it shows.
    driver.AdvanceSeconds(0.5f);
    Type("d");
    EXPECT_TRUE(input->CaretVisible()) << "an edit shows the caret at once";

    Press(Key::Enter);
    EXPECT_FALSE(input->CaretVisible());
}

TEST_F(InputFieldTest, APressPutsTheCaretAtTheNearestCharacterBoundary)
{
    driver.Type("Canvas/Name", "abcdef");
    Vector2 left = driver.CanvasCentreOf("Canvas/Name") - Vector2 {50.0f, 0.0f};
    // At 10 pixels a character, 24 rounds to boundary 2 and 26 to boundary 3. The text ends at 60,
    // so a press at 95 lands behind its last character.
    for (auto [offset, caret] : {std::pair {24.0f, 2u}, {26.0f, 3u}, {3.0f, 0u}, {95.0f, 6u}}) {
        driver.Backend().Queue(Input::PointerDown {left + Vector2 {offset, 0.0f}, 0});
        driver.Backend().Queue(Input::PointerUp {left + Vector2 {offset, 0.0f}, 0});
        driver.AdvanceFrames(1);
        EXPECT_EQ(input->CaretPosition(), caret) << "at " << offset;
    }
    EXPECT_TRUE(input->IsFocused());
}

TEST_F(InputFieldTest, ATextLongerThanTheFieldShowsThePartAroundTheCaret)
{
    driver.Type("Canvas/Name", "abcdefghijklmno");
    EXPECT_EQ(input->GetText(), "abcdefghijklmno");
    // With the caret at 15 and room for ten characters, the shown part starts at character 5.
    EXPECT_EQ(input->ShownText(), "fghijklmno");
    EXPECT_FLOAT_EQ(CaretX(), 100.0f);

    Press(Key::Home);
    EXPECT_EQ(input->ShownText(), "abcdefghij");
    EXPECT_FLOAT_EQ(CaretX(), 0.0f);
    // Ten steps reach the right edge without scrolling; the eleventh moves the shown part on by
    // one character.
    for (int i = 0; i < 11; ++i) {
        Press(Key::Right);
    }
    EXPECT_EQ(input->ShownText(), "bcdefghijk");
    EXPECT_FLOAT_EQ(CaretX(), 100.0f);

    // Deleting brings the hidden start back into view.
    Press(Key::End);
    for (int i = 0; i < 6; ++i) {
        Press(Key::Backspace);
    }
    EXPECT_EQ(input->ShownText(), "abcdefghi");
    EXPECT_FLOAT_EQ(CaretX(), 90.0f);
}

TEST_F(InputFieldTest, SettingTheTextPutsTheCaretAtItsEndWithoutReportingAChange)
{
    int changes = 0;
    input->OnValueChanged.Add([&](const std::string&) { ++changes; });
    input->SetText("Grace");
    EXPECT_EQ(input->CaretPosition(), 5u);
    input->SetCaretPosition(100);
    EXPECT_EQ(input->CaretPosition(), 5u);
    input->SetText("Ива");
    // Each letter takes two bytes, so offset 3 falls inside the second one.
    input->SetCaretPosition(3);
    EXPECT_EQ(input->CaretPosition(), 2u) << "moved back to the start of a character";
    EXPECT_EQ(changes, 0);
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Controls
