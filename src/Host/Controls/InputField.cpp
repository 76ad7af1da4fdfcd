#include "Host/Controls/InputField.h"

#include "Host/Engine.h"
#include "Host/Input/PointerRouter.h"
#include "Host/Utf8.h"

namespace Quorvane::Kestravon::Host::Controls {

namespace {
// Keeps printable characters only and at most limit code points (limit <= 0: no limit).
std::string Clean(std::string_view text, int limit, std::size_t already)
{
    std::string kept;
    std::size_t count = already;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = Utf8::CodePointLength(text, i);
        auto first = static_cast<unsigned char>(text[i]);
        bool control = length == 1 && (first < 0x20 || first == 0x7F);
        if (!control) {
            if (limit > 0 && count >= static_cast<std::size_t>(limit)) {
                break;
            }
            kept.append(text.substr(i, length));
            ++count;
        }
        i += length;
    }
    return kept;
}
} // namespace

void InputField::SetText(std::string text)
{
    text_ = Clean(text, characterLimit, 0);
    Show();
}

void InputField::Select()
{
    if (!Acts()) {
        return;
    }
    focused_ = true;
    GetEngine().Pointer().SetKeyboardFocus(this);
}

void InputField::OnCreate()
{
    Selectable::OnCreate();
    if (textComponent != nullptr) {
        textComponent->EditStyle().richText = false;
    }
    Show();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    if (focused_) {
        GetEngine().Pointer().SetKeyboardFocus(nullptr);
    }
}

void InputField::OnPointerClick(const Input::PointerEventData&)
{
    Select();
}

void InputField::OnTextTyped(std::string_view utf8)
{
    if (!focused_) {
        return;
    }
    std::string added = Clean(utf8, characterLimit, Utf8::CountCodePoints(text_));
    if (added.empty()) {
        return;
    }
    text_ += added;
    Show();
    OnValueChanged(text_);
}

void InputField::OnKeyDown(Input::Key key)
{
    if (!focused_) {
        return;
    }
    if (key == Input::Key::Backspace && !text_.empty()) {
        Utf8::PopBack(text_);
        Show();
        OnValueChanged(text_);
    } else if (key == Input::Key::Enter) {
        GetEngine().Pointer().SetKeyboardFocus(nullptr);
    }
}

void InputField::OnFocusTaken()
{
    EndEdit();
}

void InputField::EndEdit()
{
    if (!focused_) {
        return;
    }
    focused_ = false;
    OnEndEdit(text_);
}

void InputField::Show()
{
    if (textComponent != nullptr) {
        textComponent->SetText(text_);
    }
    if (placeholder != nullptr) {
        placeholder->SetEnabled(text_.empty());
    }
}

void InputField::Describe(Scene::TypeBuilder<InputField>& type)
{
    type.Name("InputField")
        .Field("interactable", &InputField::interactable_)
        .Field("targetGraphic", &InputField::targetGraphic)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Setter<std::string>("text", [](InputField& field, std::string text) { field.text_ = std::move(text); });
}

} // namespace Quorvane::Kestravon::Host::Controls
