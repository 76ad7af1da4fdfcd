/*
 * Holds a count within its bounds and redraws it. The buttons go through StepUp or StepDown to
 * SetCount, which clamps, refreshes the texts and then raises OnCountChanged; Setup ends with the
 * same two steps, so listeners find the view up to date. Until Setup runs both bounds are 0, which
 * pins the count to 0.
 */
#include "Library/Dialogs/ChooseCountView.h"

#include "Host/Log.h"
#include "Library/Dialogs/CountSteps.h"
#include "Library/Dialogs/DialogLayoutError.h"
#include "Library/Utils/MathA.h"

namespace Quorvane::Kestravon::Library::Dialogs {
void ChooseCountView::CheckLayout() const
{
    RequireLayoutPart(*this, countText_, "countText");
    RequireLayoutPart(*this, lessButton_, "lessButton");
    RequireLayoutPart(*this, moreButton_, "moreButton");
}

void ChooseCountView::OnCreate()
{
    CheckLayout();
    lessButton_->OnClick.Add([this] { StepDown(); }, LifeToken());
    moreButton_->OnClick.Add([this] { StepUp(); }, LifeToken());
}

void ChooseCountView::Setup(
    std::int64_t rate, std::int64_t minCount, std::int64_t maxCount, ResultValueCalculator calcResultValue)
{
    CheckLayout();
    rate_ = rate;
    if (rateText_ != nullptr) {
        rateText_->SetText(rateTextKey_, {rate_});
    }
    calcResultValue_ = std::move(calcResultValue);
    minCount_ = minCount;
    maxCount_ = maxCount;
    // Clamping the maximum itself matters when the bounds cross: with a min of 5 and a max of 3
    // the count starts at 5.
    count_ = Utils::MathA::Clamp(maxCount_, minCount_, maxCount_);
    UpdateView();
    OnCountChanged(count_, rate_);
}

void ChooseCountView::SetCount(std::int64_t count)
{
    count_ = Utils::MathA::Clamp(count, minCount_, maxCount_);
    UpdateView();
    OnCountChanged(count_, rate_);
}

void ChooseCountView::StepUp()
{
    // The step ignores the bounds and SetCount applies them: from 100 with a maximum of 150, the
    // step gives 200 and the count becomes 150.
    SetCount(CountSteps::StepUp(count_));
}

void ChooseCountView::StepDown()
{
    SetCount(CountSteps::StepDown(count_));
}

void ChooseCountView::UpdateView()
{
    CheckLayout();
    countText_->SetText(countTextKey_, {count_});
    const std::int64_t product = CountSteps::Product(rate_, count_);
    Host::Log::Write("[CCV] UpdateView : " + std::to_string(count_) + "; "
        + Host::Log::Flag(resultValueText_ != nullptr) + "; " + Host::Log::Flag(!calcResultValue_) + "; "
        + std::to_string(product) + "; ");
    if (resultValueText_ != nullptr) {
        // Without a calculator the held product is the result.
        resultValueText_->SetText(resultTextKey_, {calcResultValue_ ? calcResultValue_(rate_, count_) : product});
    }
}

} // namespace Quorvane::Kestravon::Library::Dialogs
