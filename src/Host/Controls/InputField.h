#pragma once

#include "Host/Controls/Selectable.h"
#include "Host/Controls/Text.h"
#include "Host/Event.h"
#include "Host/Scene/ComponentRegistry.h"

#include <string>

namespace Quorvane::Kestravon::Host::Controls {

// A single-line text input. A press gives it the keyboard; typed text is appended (control
// characters and line breaks are dropped, at most characterLimit characters when above 0),
// Backspace removes the last character, Enter or a press elsewhere ends the editing. Its text
// shows in textComponent (mark-up is shown as typed); placeholder shows while the text is empty.
class InputField : public Scene::ComponentOf<InputField, Selectable>, public Input::KeyboardHandler {
public:
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    int characterLimit = 0;
    Event<const std::string&> OnValueChanged;
    // Raised when the editing ends (Enter, focus taken), with the text.
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return text_; }
    // Sets the text (cut to the limit) without raising OnValueChanged.
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }
    // Gives the input the keyboard, as a press would.
    void Select();

    void OnCreate() override;
    void OnDisable() override;
    void OnPointerClick(const Input::PointerEventData& data) override;
    void OnTextTyped(std::string_view utf8) override;
    void OnKeyDown(Input::Key key) override;
    void OnFocusTaken() override;

    static void Describe(Scene::TypeBuilder<InputField>& type);

private:
    void Show();
    void EndEdit();

    std::string text_;
    bool focused_ = false;
};

} // namespace Quorvane::Kestravon::Host::Controls
