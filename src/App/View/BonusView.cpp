#include "App/View/BonusView.h"

#include "Host/Controls/Text.h"

namespace Quorvane::Kestravon::App::View {

void BonusView::SetBonusData(std::optional<PlayerState::Bonus::Bonus> value, bool sumUp)
{
    bonusData_ = value;
    if (!value) {
        GetNode().SetActive(false);
        return;
    }
    if (bonusValueText_ != nullptr) {
        bonusValueText_->SetText((sumUp ? "+" : "") + BonusText());
    }
    GetNode().SetActive(true);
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
