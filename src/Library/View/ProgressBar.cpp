/*
 * Turns a ratio, a value or a current/max pair into a fill and a text. Each SetProgress overload
 * goes through ShowFill, which finds the child views on first use and stores the progress, and
 * then through ShowText. That order matters: ShowText does not look for the text view itself, and
 * the percentage is read back from the stored progress.
 */
#include "Library/View/ProgressBar.h"

#include "Host/Controls/Text.h"
#include "Library/Utils/MathA.h"
#include "Library/View/Fraction.h"
#include "Library/View/ProgressBarImage.h"

namespace Quorvane::Kestravon::Library::View {

using Inactive = Host::Scene::Node::Inactive;

// progressBarImage_ and partsTaken_ keep their defaults here, which is what makes the copy search
// its own children on first use.
ProgressBar::ProgressBar(const ProgressBar& other)
    : ComponentOf(other)
    , prefix_(other.prefix_)
    , divider_(other.divider_)
    , suffix_(other.suffix_)
    , text_(other.text_)
    , progress_(other.progress_)
{
}

void ProgressBar::OnCreate()
{
    TakeParts();
}

void ProgressBar::TakeParts()
{
    // Also on first use, so a screen may set the bar before this object was created.
    if (partsTaken_) {
        return;
    }
    // Set before the search, so a part that is missing now is not looked for again on later calls.
    partsTaken_ = true;
    // A text view assigned through the layout field takes precedence over a search of the
    // children.
    if (text_ == nullptr) {
        text_ = GetNode().GetComponentInChildren<Host::Controls::Text>(Inactive::Include);
    }
    progressBarImage_ = GetNode().GetComponentInChildren<ProgressBarImage>(Inactive::Include);
}

void ProgressBar::SetProgress(float progress)
{
    ShowFill(Fraction::HeldToUnit(progress));
    // Uses the held value ShowFill has just stored, so 1.7 shows as 100. Rounding up turns 0.361
    // into 37 and keeps a small fill from reading as 0.
    ShowText(prefix_ + std::to_string(Utils::MathA::Ceil(progress_ * 100.0f)) + suffix_);
}

void ProgressBar::SetProgress(float progress, std::int64_t currentValue)
{
    ShowFill(Fraction::HeldToUnit(progress));
    ShowText(prefix_ + std::to_string(currentValue) + suffix_);
}

void ProgressBar::SetProgress(std::int64_t currentValue, std::int64_t maxValue, bool showPercents)
{
    // With the default texts, 3 of 4 fills 0.75 either way and reads "75%" with percents, "3/4"
    // without.
    if (showPercents) {
        SetProgress(Fraction::Ratio(currentValue, maxValue));
        return;
    }
    ShowFill(Fraction::HeldToUnit(Fraction::Ratio(currentValue, maxValue)));
    ShowText(std::to_string(currentValue) + divider_ + std::to_string(maxValue));
}

void ProgressBar::SetProgress(float progress, std::int64_t currentValue, std::int64_t maxValue)
{
    // Not held here, so 1.5 fills the bar completely while GetProgress returns 1.5.
    ShowFill(progress);
    ShowText(std::to_string(currentValue) + divider_ + std::to_string(maxValue));
}

void ProgressBar::ShowFill(float progress)
{
    TakeParts();
    progress_ = progress;
    if (progressBarImage_ != nullptr) {
        progressBarImage_->SetProgress(progress);
    }
}

void ProgressBar::ShowText(const std::string& text)
{
    if (text_ != nullptr) {
        text_->SetText(text);
    }
}

void ProgressBar::Describe(Host::Scene::TypeBuilder<ProgressBar>& type)
{
    type.Name("ProgressBar")
        .Field("text", &ProgressBar::text_)
        .Field("prefix", &ProgressBar::prefix_)
        .Field("divider", &ProgressBar::divider_)
        .Field("suffix", &ProgressBar::suffix_);
}

} // namespace Quorvane::Kestravon::Library::View
