#pragma once

#include "Library/Dialogs/ChooseCountView.h"
#include "Library/View/Keyboard.h"

namespace Quorvane::Kestravon::Library::View {

// A count view whose count can also be typed on a digit keyboard: a button shows the keyboard,
// digits are appended to the count and deletes drop its last digit (both held to the bounds),
// and while the keyboard is visible a caret blinks right after the count text.
class KeyboardChooseCountView : public Host::Scene::ComponentOf<KeyboardChooseCountView, Dialogs::ChooseCountView>,
                                public Keyboard::ICallback {
public:
    static constexpr float CaretShownSeconds = 0.3f;
    static constexpr float CaretHiddenSeconds = 0.2f;

    View::Keyboard* GetKeyboard() const { return keyboard_; }
    // Attaches the keyboard (this view becomes its callback) and lets the caret follow its
    // visibility; with no keyboard the caret is hidden.
    void SetKeyboard(View::Keyboard* keyboard);

    void OnNumberInput(int number) override;
    void OnDeleteNumber() override;
    void OnVisibilityChanged(bool visible) override;

    void UpdateView() override;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<KeyboardChooseCountView>& type);

private:
    void RememberCaretPosition();
    void PlaceCaret();
    void ShowCaret(bool shown);

    Host::Controls::Button* keyboardButton_ = nullptr;
    View::Keyboard* keyboard_ = nullptr;
    Host::Scene::Node* caretObject_ = nullptr;
    Host::Vector2 caretInitPosition_;
    bool caretPositionKnown_ = false;
    Host::Scene::RoutineHandle caretBlink_;
};

} // namespace Quorvane::Kestravon::Library::View
