/*
 * Checks that a key press on the real keyboard clicks the button carrying TypedKeysPress, and when
 * it must not. Clicks are counted in taps through the button's OnClick, so the tests see the
 * result of a whole simulated press.
 */
#include "Host/Controls/TypedKeysPress.h"

#include "Host/Controls/Button.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/InputField.h"
#include "Host/HeadlessDriver.h"
#include "Host/Input/PointerRouter.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Controls {
namespace {

using Input::Key;

// An on-screen keyboard at the canvas centre that the real keyboard presses.
class TypedKeysPressTest : public ::testing::Test {
protected:
    TypedKeysPressTest()
    {
        canvas.AddComponent<Canvas>();
        keyboard = &MakeButton("Keyboard", {600.0f, 220.0f});
        keyboard->GetNode().AddComponent<TypedKeysPress>();
        keyboard->OnClick.Add([this] { ++taps; });
        driver.AdvanceFrames(1);
    }
    Button& MakeButton(const char* name, Vector2 size)
    {
        // Every button lands at the canvas centre, so one made later covers the middle of an
        // earlier one.
        Scene::Node& node = engine.CreateNode(name, &canvas);
        node.SetSizeDelta(size);
        node.AddComponent<Image>();
        return node.AddComponent<Button>();
    }

    HeadlessDriver driver;
    Engine& engine = driver.GetEngine();
    Scene::Node& canvas = engine.CreateNode("Canvas");
    Button* keyboard = nullptr;
    int taps = 0;
};

TEST_F(TypedKeysPressTest, EveryKeyButBackTapsTheKeyboardOnScreen)
{
    for (Key key : {Key::Other, Key::Space, Key::Enter, Key::Other}) {
        driver.PressKey(key);
    }
    EXPECT_EQ(taps, 4);
    driver.PressKey(Key::Back);
    EXPECT_EQ(taps, 4) << "the back key goes back";
}

TEST_F(TypedKeysPressTest, NothingIsTappedUnderADialogOrWhileAFieldIsEdited)
{
    Button& cover = MakeButton("Dialog", {200.0f, 200.0f});
    driver.AdvanceFrames(1);
    driver.PressKey(Key::Other);
    EXPECT_EQ(taps, 0) << "a dialog over the keyboard's centre";
    // Once the cover is inactive, it can no longer be the reason that a tap is missing.
    cover.GetNode().SetActive(false);

    Scene::Node& field = engine.CreateNode("Name", &canvas);
    // The field spans 370 to 430 from the centre and the keyboard only reaches 110, so the field
    // cannot block the tap by covering it.
    field.SetAnchoredPosition({0.0f, 400.0f});
    field.SetSizeDelta({200.0f, 60.0f});
    field.AddComponent<Image>();
    field.AddComponent<InputField>();
    driver.AdvanceFrames(1);
    driver.Tap("Canvas/Name");
    driver.PressKey(Key::Other);
    EXPECT_EQ(taps, 0) << "typing into the field";

    // Dropping the focus is the only change, so the tap that follows shows that the focus alone
    // held it back.
    engine.Pointer().SetKeyboardFocus(nullptr);
    driver.PressKey(Key::Other);
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Controls
