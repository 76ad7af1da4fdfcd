#pragma once

#include "Host/Controls/Selectable.h"
#include "Host/Controls/Text.h"
#include "Host/Event.h"
#include "Host/Scene/ComponentRegistry.h"

#include <string>

namespace Quorvane::Kestravon::Host::Controls {

// A single-line text input. A press gives it the keyboard and puts the editing position (the
// blinking caret) at the character boundary nearest the press. Typed text goes in at the caret
// (control characters and line breaks are dropped, at most characterLimit characters when above
// 0); Backspace and Delete remove the character before and after it; Left, Right, Home and End
// move it; Enter or a press elsewhere ends the editing. All of it works on whole UTF-8 characters.
//
// Its text shows in textComponent (on one line, mark-up shown as typed); a text wider than the
// field shows the part around the caret. placeholder shows while the text is empty. The caret is
// the layout's caret graphic, else a thin bar in the text's colour made on the text's node.
class InputField : public Scene::ComponentOf<InputField, Selectable>, public Input::KeyboardHandler {
public:
    static constexpr float CaretBlinkSeconds = 0.5f;
    static constexpr float CaretWidth = 3.0f;

    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    Graphic* caret = nullptr;
    int characterLimit = 0;
    Event<const std::string&> OnValueChanged;
    // Raised when the editing ends (Enter, focus taken), with the text.
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return text_; }
    // Sets the text (cut to the limit) without raising OnValueChanged; the caret goes to its end.
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }
    // Gives the input the keyboard, as a press would.
    void Select();
    // The editing position as a byte offset into GetText(), always at the start of a character.
    std::size_t CaretPosition() const { return caret_; }
    // Moves the caret (held to the text, moved back to the start of a character).
    void SetCaretPosition(std::size_t offset);
    // The part of the text the field shows.
    const std::string& ShownText() const;
    // Whether the caret is drawn at this moment (it blinks while the input has the keyboard).
    bool CaretVisible() const;

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerClick(const Input::PointerEventData& data) override;
    void OnTextTyped(std::string_view utf8) override;
    void OnKeyDown(Input::Key key) override;
    void OnFocusTaken() override;

    static void Describe(Scene::TypeBuilder<InputField>& type);

private:
    void Show();
    void Changed();
    void EndEdit();
    void ScrollToCaret();
    void PlaceCaret();
    void PlaceCaretAt(Vector2 canvasPoint);
    void RestartBlink();
    float Measure(std::size_t from, std::size_t to) const;
    int MeasuredSize() const;
    // Where the shown text starts, from the left of the text's box.
    float LineStart();

    std::string text_;
    std::size_t caret_ = 0;
    // The first byte of the text that is shown.
    std::size_t scrollStart_ = 0;
    float blinkClock_ = 0.0f;
    bool focused_ = false;
};

} // namespace Quorvane::Kestravon::Host::Controls
