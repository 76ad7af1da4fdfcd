#pragma once

#include "App/PlayerState/Bonus/Bonus.h"
#include "Host/Scene/ComponentRegistry.h"

#include <optional>
#include <string>

namespace Quorvane::Kestravon::Host::Controls {
class Text;
}

namespace Quorvane::Kestravon::App::View {

// A badge with the value of one bonus ("+5"); hidden while it has none.
class BonusView : public Host::Scene::ComponentOf<BonusView> {
public:
    // With sumUp the value is shown as an addition ("+5").
    void SetBonusData(std::optional<PlayerState::Bonus::Bonus> value, bool sumUp);
    // The display value in decimal, "" without a bonus.
    std::string BonusText() const;

    static void Describe(Host::Scene::TypeBuilder<BonusView>& type);

private:
    Host::Controls::Text* bonusValueText_ = nullptr;
    std::optional<PlayerState::Bonus::Bonus> bonusData_;
};

} // namespace Quorvane::Kestravon::App::View
