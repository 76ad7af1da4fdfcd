/*
 * Joins a count view to a digit keyboard and keeps a blinking caret beside the count. Key presses
 * arrive through the keyboard's callback and go through SetCount; the keyboard's visibility
 * reports start and stop the blink routine. UpdateView moves the caret to the end of the text. The
 * caret's first position is remembered because its height is reused at each placement.
 */
#include "Library/View/KeyboardChooseCountView.h"

#include "Host/Controls/Text.h"
#include "Library/Dialogs/CountSteps.h"
#include "Library/Utils/TextViewUtils.h"

#include <algorithm>

namespace Quorvane::Kestravon::Library::View {

void KeyboardChooseCountView::Describe(Host::Scene::TypeBuilder<KeyboardChooseCountView>& type)
{
    DescribeView(type.Name("KeyboardChooseCountView"))
        .Field("keyboardButton", &KeyboardChooseCountView::keyboardButton_)
        .Field("keyboard", &KeyboardChooseCountView::keyboard_)
        .Field("caretObject", &KeyboardChooseCountView::caretObject_);
}

void KeyboardChooseCountView::RememberCaretPosition()
{
    if (!caretPositionKnown_ && caretObject_ != nullptr) {
        caretPositionKnown_ = true;
        caretInitPosition_ = caretObject_->Position();
    }
}

void KeyboardChooseCountView::OnCreate()
{
    RememberCaretPosition();
    ShowCaret(false);
    ChooseCountView::OnCreate();
    if (keyboardButton_ != nullptr) {
        keyboardButton_->OnClick.Add(
            [this] {
                if (keyboard_ != nullptr) {
                    keyboard_->Show();
                }
            },
            LifeToken());
    }
    if (keyboard_ != nullptr) {
        keyboard_->SetCallback(this, LifeToken());
        // Comes after SetCallback so that this view hears of the hiding. A keyboard counts as
        // visible at first, so this call does move it, and it records its visible position itself
        // if its OnCreate has not run yet.
        keyboard_->HideImmediately();
    }
}

void KeyboardChooseCountView::SetKeyboard(View::Keyboard* keyboard)
{
    // The old keyboard is released only while it still reports here; if another view has taken it
    // over, that view's callback must stay.
    if (keyboard_ != nullptr && keyboard_ != keyboard && keyboard_->Callback() == this) {
        keyboard_->SetCallback(nullptr);
    }
    keyboard_ = keyboard;
    if (keyboard_ == nullptr) {
        OnVisibilityChanged(false);
        return;
    }
    keyboard_->SetCallback(this, LifeToken());
    // The keyboard reports changes only, so its present state is passed on by hand.
    OnVisibilityChanged(keyboard_->Visible());
}

void KeyboardChooseCountView::OnNumberInput(int number)
{
    SetCount(Dialogs::CountSteps::AppendDigit(Count(), number));
}

void KeyboardChooseCountView::OnDeleteNumber()
{
    SetCount(Dialogs::CountSteps::DeleteDigit(Count()));
}

void KeyboardChooseCountView::OnVisibilityChanged(bool visible)
{
    // The running blink is stopped first; otherwise a second report of visibility would leave two
    // routines toggling the same caret.
    StopRoutine(caretBlink_);
    caretBlink_ = {};
    if (!visible || caretObject_ == nullptr || !IsActiveAndEnabled()) {
        ShowCaret(false);
        return;
    }
    ShowCaret(false);
    caretBlink_ = StartRoutine(Host::Scene::Routine::Loop([this] {
        // The caret was hidden just before, so the first pass shows it for 0.3 seconds, the next
        // hides it for 0.2, and so on in real time.
        const bool shown = !caretObject_->ActiveSelf();
        ShowCaret(shown);
        return Host::Scene::Wait::RealSeconds(shown ? CaretShownSeconds : CaretHiddenSeconds);
    }));
}

void KeyboardChooseCountView::ShowCaret(bool shown)
{
    if (caretObject_ != nullptr) {
        caretObject_->SetActive(shown);
    }
}

void KeyboardChooseCountView::UpdateView()
{
    ChooseCountView::UpdateView();
    // Comes after the base update because the caret's place depends on the text's current width.
    PlaceCaret();
}

// Right after the count text, which is centred in its rectangle: half the width the text takes
// on one line (never more than the rectangle's) to the right of the rectangle's centre.
void KeyboardChooseCountView::PlaceCaret()
{
    RememberCaretPosition();
    if (caretObject_ == nullptr) {
        return;
    }
    Host::Scene::Node& textNode = CountText()->GetNode();
    auto* text = textNode.GetComponent<Host::Controls::Text>();
    if (text == nullptr) {
        return;
    }
    const Host::Rect box = textNode.LocalRect();
    // In a box with x -50 and width 100, a text 60 wide puts the caret at local x 0 + 30 = 30; a
    // text 140 wide is cut to 100, which puts it at 50, the box's right edge.
    const float halfWidth = std::min(Utils::TextViewUtils::GetOneLineTextWidth(*text), box.width) * 0.5f;
    const Host::Vector2 centre {box.x + box.width * 0.5f, box.y + box.height * 0.5f};
    const float worldX = textNode.LocalToWorld().Apply({centre.x + halfWidth, centre.y}).x;
    // Only x follows the text; the height stays as the layout gave it.
    caretObject_->SetPosition({worldX, caretInitPosition_.y});
}

} // namespace Quorvane::Kestravon::Library::View
