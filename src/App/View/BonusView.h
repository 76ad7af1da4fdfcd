#pragma once

#include "App/PlayerState/Bonus/Bonus.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Host/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::View {

// A badge with the value of one bonus ("+5"); hidden while it has none. A value too long for
// the badge's layout width ("+10000") widens the badge rather than shrinking the digits.
class BonusView : public Host::Scene::ComponentOf<BonusView> {
public:
    // With sumUp the value is shown as an addition ("+5").
    void SetBonusData(std::optional<PlayerState::Bonus::Bonus> value, bool sumUp);
    // The display value in decimal, "" without a bonus.
    std::string BonusText() const;
    // The badge's width in its layout, before any value widened it.
    float LayoutWidth() const;

    static void Describe(Host::Scene::TypeBuilder<BonusView>& type);

private:
    void FitWidthToValue();

    Host::Controls::Text* bonusValueText_ = nullptr;
    // The layout's widths of the badge and its value, taken before the first change.
    std::optional<Host::Vector2> badgeSize_;
    std::optional<Host::Vector2> valueSize_;
    // The layout positions of the badge's parts by child index (a copied badge keeps them).
    std::vector<Host::Vector2> partPositions_;
    std::optional<PlayerState::Bonus::Bonus> bonusData_;
};

} // namespace Quorvane::Kestravon::App::View
