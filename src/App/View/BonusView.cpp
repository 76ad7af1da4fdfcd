/*
 * Shows a bonus on a badge and makes room for long values. Each new value is measured from the
 * layout's own sizes and positions, saved at the first fit, so widening never builds up from one
 * value to the next.
 */
#include "App/View/BonusView.h"

#include "Host/Controls/Text.h"
#include "Host/Engine.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Kestravon::App::View {

void BonusView::SetBonusData(std::optional<PlayerState::Bonus::Bonus> value, bool sumUp)
{
    bonusData_ = value;
    if (!value) {
        GetNode().SetActive(false);
        return;
    }
    if (bonusValueText_ != nullptr) {
        // The text has to be set before the fit, which measures what the control now holds.
        bonusValueText_->SetText((sumUp ? "+" : "") + BonusText());
        FitWidthToValue();
    }
    GetNode().SetActive(true);
}

void BonusView::FitWidthToValue()
{
    Host::Scene::Node& badge = GetNode();
    Host::Scene::Node& value = bonusValueText_->GetNode();
    if (!badgeSize_) {
        badgeSize_ = badge.SizeDelta();
        valueSize_ = value.SizeDelta();
        for (std::size_t i = 0; i < badge.ChildCount(); ++i) {
            partPositions_.push_back(badge.Child(i).AnchoredPosition());
        }
    }
    badge.SetSizeDelta(*badgeSize_);
    value.SetSizeDelta(*valueSize_);
    // Children added since the first fit have no saved position and stay where they are; if some
    // were removed, the smaller count keeps the index in range.
    const std::size_t parts = std::min(partPositions_.size(), badge.ChildCount());
    for (std::size_t i = 0; i < parts; ++i) {
        badge.Child(i).SetAnchoredPosition(partPositions_[i]);
    }
    const Host::Controls::TextStyle& style = bonusValueText_->Style();
    // A best-fit text is measured at its largest size, so the badge widens before the digits would
    // have to shrink.
    const int setSize = style.bestFit ? style.maxSize : style.fontSize;
    const float width = GetEngine().Backend().Measurer().Width(
        style.font, setSize, Host::Controls::StripMarkup(bonusValueText_->GetText(), style.richText));
    // Rounded up to whole units: a text 70.2 wide in a value 60 wide gives 11, so the badge and
    // value grow by 11 and the other parts move 5.5 to the left. Zero or less means the text fits,
    // and the layout just restored stands.
    const float extra = std::ceil(width - value.Size().x);
    if (extra <= 0.0f) {
        return;
    }
    // Badge and value grow about their centres; the icon moves out with the badge's left edge.
    badge.SetSizeDelta({badgeSize_->x + extra, badgeSize_->y});
    value.SetSizeDelta({valueSize_->x + extra, valueSize_->y});
    for (std::size_t i = 0; i < parts; ++i) {
        if (&badge.Child(i) != &value) {
            badge.Child(i).SetAnchoredPosition({partPositions_[i].x - extra * 0.5f, partPositions_[i].y});
        }
    }
}

float BonusView::LayoutWidth() const
{
    return badgeSize_ ? badgeSize_->x : GetNode().Size().x;
}

std::string BonusView::BonusText() const
{
    return bonusData_ ? std::to_string(bonusData_->GetDisplayValue()) : std::string();
}

void BonusView::Describe(Host::Scene::TypeBuilder<BonusView>& type)
{
    type.Name("BonusView").Field("bonusValueText", &BonusView::bonusValueText_);
}

} // namespace Quorvane::Kestravon::App::View
