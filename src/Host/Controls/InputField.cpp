/*
 * Edits one line of UTF-8 text and shows the part of it that fits. text_ holds the whole text,
 * while caret_ and scrollStart_ are byte offsets into it that must stay on character boundaries.
 * Typing and key presses change these, then Show moves the visible window to the caret, hands that
 * slice to textComponent and places the caret bar. Input counts only while focused_ is set, from
 * Select until EndEdit.
 */
#include "Host/Controls/InputField.h"

#include "Host/Controls/Image.h"
#include "Host/Engine.h"
#include "Host/Input/PointerRouter.h"
#include "Host/Utf8.h"

#include <cmath>

namespace Quorvane::Kestravon::Host::Controls {

namespace {
// Keeps printable characters only and at most limit code points (limit <= 0: no limit).
std::string Clean(std::string_view text, int limit, std::size_t already)
{
    // The count starts at the characters the field already holds. With limit 5 and already 3,
    // "abc" is cut to "ab"; dropped control characters use up none of the limit.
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

std::size_t NextBoundary(std::string_view text, std::size_t offset)
{
    // Stays at the end of the text, so loops that step with it stop there.
    return offset < text.size() ? offset + Utf8::CodePointLength(text, offset) : text.size();
}

// Walks from the start, so that broken bytes step exactly as they do forwards.
std::size_t PreviousBoundary(std::string_view text, std::size_t offset)
{
    std::size_t previous = 0;
    for (std::size_t at = 0; at < offset && at < text.size(); at = NextBoundary(text, at)) {
        previous = at;
    }
    return previous;
}

// The start of the character that holds offset.
std::size_t BoundaryAtOrBefore(std::string_view text, std::size_t offset)
{
    // In a text of "a" and a two-byte character, offset 2 falls inside the second one and gives 1.
    // An offset at or past the end gives the text's size.
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t next = NextBoundary(text, at);
        if (next > offset) {
            break;
        }
        at = next;
    }
    return std::min(at, offset);
}

bool IsHorizontalCentre(TextAlignment alignment)
{
    return alignment == TextAlignment::UpperCenter || alignment == TextAlignment::MiddleCenter
        || alignment == TextAlignment::LowerCenter;
}

bool IsRight(TextAlignment alignment)
{
    return alignment == TextAlignment::UpperRight || alignment == TextAlignment::MiddleRight
        || alignment == TextAlignment::LowerRight;
}
} // namespace

void InputField::SetText(std::string text)
{
    // Code that sets the text this way gets no OnValueChanged; that event is for edits by typing
    // and keys.
    text_ = Clean(text, characterLimit, 0);
    caret_ = text_.size();
    scrollStart_ = 0;
    Show();
}

void InputField::SetCaretPosition(std::size_t offset)
{
    caret_ = BoundaryAtOrBefore(text_, std::min(offset, text_.size()));
    RestartBlink();
    Show();
}

const std::string& InputField::ShownText() const
{
    // With a text component this is only the visible slice, not the whole text.
    return textComponent != nullptr ? textComponent->GetText() : text_;
}

bool InputField::CaretVisible() const
{
    return caret != nullptr && caret->Enabled() && caret->IsActiveAndEnabled();
}

void InputField::Select()
{
    if (!Acts()) {
        return;
    }
    // Typed text and keys are ignored until this is set, so it goes together with the router's
    // focus.
    focused_ = true;
    GetEngine().Pointer().SetKeyboardFocus(this);
    RestartBlink();
    Show();
}

void InputField::OnCreate()
{
    Selectable::OnCreate();
    if (textComponent != nullptr) {
        TextStyle& style = textComponent->EditStyle();
        // Markup and line breaks would make the drawn text differ from the plain single line that
        // Measure and the caret rely on.
        style.richText = false;
        style.wrap = false;
        if (caret == nullptr) {
            // The bar is a child of the text's node because PlaceCaret positions it in that node's
            // rectangle. It is no raycast target, so it does not take presses meant for the field.
            Scene::Node& bar = GetEngine().CreateNode("Caret", &textComponent->GetNode());
            auto& image = bar.AddComponent<Image>();
            image.color = textComponent->color;
            image.raycastTarget = false;
            caret = &image;
        }
    }
    caret_ = std::min(caret_, text_.size());
    Show();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    if (focused_) {
        // focused_ is not cleared here; that happens in EndEdit, which OnFocusTaken calls.
        GetEngine().Pointer().SetKeyboardFocus(nullptr);
    }
}

void InputField::Update()
{
    if (!focused_ || caret == nullptr) {
        return;
    }
    blinkClock_ += GetEngine().Time().UnscaledDeltaTime();
    // Lit for the first half of each period of two CaretBlinkSeconds. RestartBlink sets the clock
    // to 0, so the caret is lit right after an edit or move.
    bool on = std::fmod(blinkClock_, 2.0f * CaretBlinkSeconds) < CaretBlinkSeconds;
    caret->SetEnabled(on);
}

void InputField::OnPointerClick(const Input::PointerEventData& data)
{
    Select();
    // Select leaves the field unfocused when it does not act, and the caret then stays where it
    // was.
    if (focused_) {
        PlaceCaretAt(data.position);
    }
}

void InputField::OnTextTyped(std::string_view utf8)
{
    if (!focused_) {
        return;
    }
    // Cleaned against the length of the whole text, so a full field or a lone control character
    // adds nothing and raises no event.
    std::string added = Clean(utf8, characterLimit, Utf8::CountCodePoints(text_));
    if (added.empty()) {
        return;
    }
    text_.insert(caret_, added);
    caret_ += added.size();
    Changed();
}

void InputField::OnKeyDown(Input::Key key)
{
    if (!focused_) {
        return;
    }
    switch (key) {
    case Input::Key::Backspace:
        if (caret_ > 0) {
            // Removes the whole character before the caret, however many bytes it has.
            std::size_t from = PreviousBoundary(text_, caret_);
            text_.erase(from, caret_ - from);
            caret_ = from;
            Changed();
        }
        break;
    case Input::Key::Delete:
        if (caret_ < text_.size()) {
            text_.erase(caret_, NextBoundary(text_, caret_) - caret_);
            Changed();
        }
        break;
    case Input::Key::Left:
        SetCaretPosition(PreviousBoundary(text_, caret_));
        break;
    case Input::Key::Right:
        SetCaretPosition(NextBoundary(text_, caret_));
        break;
    case Input::Key::Home:
        SetCaretPosition(0);
        break;
    case Input::Key::End:
        SetCaretPosition(text_.size());
        break;
    case Input::Key::Enter:
        // Enter only gives up the focus; OnEndEdit comes from EndEdit.
        GetEngine().Pointer().SetKeyboardFocus(nullptr);
        break;
    default:
        break;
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
    // Cleared before the event, so a handler that leads back here does not raise OnEndEdit twice.
    focused_ = false;
    Show();
    OnEndEdit(text_);
}

void InputField::Changed()
{
    RestartBlink();
    // The display is brought up to date before handlers run, so they find the new text already
    // shown.
    Show();
    OnValueChanged(text_);
}

void InputField::RestartBlink()
{
    blinkClock_ = 0.0f;
}

int InputField::MeasuredSize() const
{
    // With best fit the text is never drawn smaller than minSize, so what fits at that size fits.
    const TextStyle& style = textComponent->Style();
    return style.bestFit ? style.minSize : style.fontSize;
}

float InputField::Measure(std::size_t from, std::size_t to) const
{
    const TextStyle& style = textComponent->Style();
    std::string_view part = std::string_view(text_).substr(from, to - from);
    return GetEngine().Backend().Measurer().Width(style.font, MeasuredSize(), part);
}

void InputField::ScrollToCaret()
{
    float width = textComponent->GetNode().Size().x;
    // The text may have changed since the last call, so the old start is first moved back to a
    // boundary not past the caret.
    scrollStart_ = std::min(BoundaryAtOrBefore(text_, scrollStart_), caret_);
    // With characters 10 wide, a width of 50 and the caret after 8 characters, the start moves
    // from 0 to 3. If two are then deleted at the end, the loop below takes it back to 1, where
    // the remaining 5 fill the width.
    while (scrollStart_ < caret_ && Measure(scrollStart_, caret_) > width) {
        scrollStart_ = NextBoundary(text_, scrollStart_);
    }
    // After a deletion, show as much of the text before the window as now fits.
    while (scrollStart_ > 0 && Measure(PreviousBoundary(text_, scrollStart_), text_.size()) <= width) {
        scrollStart_ = PreviousBoundary(text_, scrollStart_);
    }
}

void InputField::Show()
{
    if (textComponent != nullptr) {
        ScrollToCaret();
        float width = textComponent->GetNode().Size().x;
        std::size_t end = scrollStart_;
        // Takes whole characters from the window's start for as long as they fit.
        while (end < text_.size() && Measure(scrollStart_, NextBoundary(text_, end)) <= width) {
            end = NextBoundary(text_, end);
        }
        textComponent->SetText(text_.substr(scrollStart_, end - scrollStart_));
        PlaceCaret();
    }
    if (placeholder != nullptr) {
        placeholder->SetEnabled(text_.empty());
    }
}

float InputField::LineStart()
{
    const LaidOutText& laidOut = textComponent->Layout();
    // The laid-out line knows its real start. An empty text has no run to ask, so the alignment
    // alone decides: left edge, middle or right edge.
    if (!laidOut.lines.empty() && !laidOut.lines[0].runs.empty()) {
        return laidOut.lines[0].runs[0].x;
    }
    TextAlignment alignment = textComponent->Style().alignment;
    float width = textComponent->GetNode().Size().x;
    return IsRight(alignment) ? width : IsHorizontalCentre(alignment) ? width * 0.5f : 0.0f;
}

void InputField::PlaceCaret()
{
    if (caret == nullptr) {
        return;
    }
    caret->SetEnabled(focused_);
    // A caret that a layout put under another node is switched on and off but never moved.
    if (!focused_ || caret->GetNode().Parent() != &textComponent->GetNode()) {
        return;
    }
    const LaidOutText& laidOut = textComponent->Layout();
    const TextStyle& style = textComponent->Style();
    Render::TextMeasurer& measurer = GetEngine().Backend().Measurer();
    int size = laidOut.fontSize > 0 ? laidOut.fontSize : style.fontSize;
    float lineHeight = measurer.LineHeight(style.font, size);
    float height = textComponent->GetNode().Size().y;
    float lineTop = (height - lineHeight) * 0.5f;
    if (!laidOut.lines.empty()) {
        lineTop = laidOut.lines[0].top;
    } else if (style.alignment <= TextAlignment::UpperRight) {
        lineTop = 0.0f;
    } else if (style.alignment >= TextAlignment::LowerLeft) {
        lineTop = height - lineHeight;
    }
    std::string_view before = std::string_view(text_).substr(scrollStart_, caret_ - scrollStart_);
    float x = LineStart() + measurer.Width(style.font, size, before);
    Scene::Node& bar = caret->GetNode();
    bar.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    bar.SetPivot({0.5f, 0.5f});
    bar.SetSizeDelta({CaretWidth, lineHeight * 0.9f});
    // Anchored to the top left with y pointing up, so going down is negative: a line top of 10 and
    // a line height of 20 put the bar's centre at -20.
    bar.SetAnchoredPosition({x, -(lineTop + lineHeight * 0.5f)});
}

void InputField::PlaceCaretAt(Vector2 canvasPoint)
{
    if (textComponent == nullptr) {
        return;
    }
    Scene::Node& node = textComponent->GetNode();
    Vector2 world = GetEngine().Camera().CanvasToWorld(canvasPoint);
    Vector2 local = node.LocalToWorld().Inverse().Apply(world);
    // The point goes from canvas to scene to the text's own coordinates, and x is then counted
    // from where the line starts.
    float x = local.x - node.LocalRect().x - LineStart();
    const TextStyle& style = textComponent->Style();
    int size = textComponent->Layout().fontSize > 0 ? textComponent->Layout().fontSize : style.fontSize;
    Render::TextMeasurer& measurer = GetEngine().Backend().Measurer();
    std::size_t shownEnd = scrollStart_ + ShownText().size();
    std::size_t best = scrollStart_;
    float bestDistance = std::fabs(x);
    for (std::size_t at = scrollStart_; at < shownEnd;) {
        at = NextBoundary(text_, at);
        std::string_view before = std::string_view(text_).substr(scrollStart_, at - scrollStart_);
        float distance = std::fabs(measurer.Width(style.font, size, before) - x);
        // Picks the nearest gap between characters; a tie keeps the earlier one. With characters
        // 10 wide and x at 14, the distances are 14, 4 and 6, so the caret lands after the first.
        if (distance < bestDistance) {
            best = at;
            bestDistance = distance;
        }
    }
    SetCaretPosition(best);
}

void InputField::Describe(Scene::TypeBuilder<InputField>& type)
{
    type.Name("InputField")
        .Field("interactable", &InputField::interactable_)
        .Field("targetGraphic", &InputField::targetGraphic)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("caret", &InputField::caret)
        .Field("characterLimit", &InputField::characterLimit)
        .Setter<std::string>("text", [](InputField& field, std::string text) {
            // Only stores the text and puts the caret at its end; it appears with the next Show,
            // such as the one in OnCreate.
            field.text_ = std::move(text);
            field.caret_ = field.text_.size();
        });
}

} // namespace Quorvane::Kestravon::Host::Controls
