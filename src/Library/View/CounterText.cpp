/*
 * Runs a displayed number towards a target and reports the way there. SetRealValue stores the
 * target and a speed, Update moves the displayed value by that speed, and both paths end in
 * Redraw, which writes the text and calls the handlers. The handlers are called even when the
 * object has no text view.
 */
#include "Library/View/CounterText.h"

#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Library/L10n/TextFormat.h"
#include "Library/Utils/MathA.h"

namespace Quorvane::Kestravon::Library::View {

void CounterText::OnCreate()
{
    TextView();
}

Host::Controls::Text* CounterText::TextView()
{
    // Taken on first use as well, so a screen may set a value before this object was created.
    if (text_ == nullptr) {
        text_ = GetNode().GetComponent<Host::Controls::Text>();
    }
    return text_;
}

void CounterText::SetRealValue(std::int64_t realValue, bool animated)
{
    completeHandled_ = false;
    if (animated) {
        realValue_ = realValue;
        const double speed = (static_cast<double>(realValue) - static_cast<double>(displayedValue_)) / Time;
        // Rounded away from zero, so a difference of 5 gives 2.5 and then 3 a second, and -5 gives
        // -3. Only equal values leave a speed of 0, and those are applied at once below.
        changeSpeed_ = speed > 0.0 ? Utils::MathA::Ceil(speed) : Utils::MathA::Floor(speed);
        if (changeSpeed_ != 0) {
            return;
        }
    }
    ApplyRealValue(realValue);
}

void CounterText::ApplyRealValue(std::int64_t value)
{
    changeSpeed_ = 0;
    realValue_ = value;
    displayedValue_ = value;
    Redraw();
}

void CounterText::Update()
{
    // This comparison ends the run; changeSpeed_ keeps its value after the target is reached.
    if (displayedValue_ == realValue_) {
        return;
    }
    float step = static_cast<float>(changeSpeed_) * GetEngine().Time().DeltaTime();
    if (changeSpeed_ > 0) {
        // The cast below drops fractions: 50 a second over a frame of 0.016 s is 0.8, which would
        // become 0 and never arrive.
        step = step < 1.0f ? 1.0f : step;
    } else {
        step = step > -1.0f ? -1.0f : step;
    }
    const auto next = displayedValue_ + static_cast<std::int64_t>(step);
    const bool rising = realValue_ > displayedValue_;
    // The last step is cut at the target, so the value cannot run past it.
    displayedValue_ = rising ? (next > realValue_ ? realValue_ : next) : (next < realValue_ ? realValue_ : next);
    Redraw();
}

void CounterText::Redraw()
{
    if (Host::Controls::Text* view = TextView()) {
        view->SetText(format_ ? L10n::TextFormat::Fill(*format_, {displayedValue_}) : std::to_string(displayedValue_));
    }
    if (displayedValue_ != prevDisplayedValue_) {
        prevDisplayedValue_ = displayedValue_;
        if (changeHandler_) {
            changeHandler_(displayedValue_);
        }
    }
    if (displayedValue_ == realValue_ && !completeHandled_) {
        // Marked before the call, so that a handler may set a new value, which clears the mark
        // again for its own completion.
        completeHandled_ = true;
        if (completeHandler_) {
            completeHandler_();
        }
    }
}

void CounterText::Describe(Host::Scene::TypeBuilder<CounterText>& type)
{
    type.Name("CounterText").Setter<std::string>("format", [](CounterText& counter, std::string format) {
        counter.format_ = std::move(format);
    });
}

} // namespace Quorvane::Kestravon::Library::View
