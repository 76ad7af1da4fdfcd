/*
 * Defines a purchase item that adds a recreation type to what its base holds.
 */
#pragma once

#include "App/PlayerState/Recreations/RecreationType.h"
#include "App/PlayerState/Upgrades/PurchaseItem.h"

namespace Quorvane::Kestravon::App::PlayerState::Recreations {

// Rest or treatment, paid for at the moment of use and never owned.
class Recreation final : public Upgrades::PurchaseItem {
public:
    static constexpr Upgrades::PurchaseKind ItemKind = Upgrades::PurchaseKind::Recreation;

    Recreation(RecreationType type, int unlockLevel, std::string titleKey, std::string descriptionKey,
        std::string iconName, std::int64_t price1, std::int64_t price2, std::vector<Bonus::Bonus> bonuses);
    // Copying is needed to fill a vector from an initializer list. As only constructors are
    // declared, one recreation cannot be assigned over another.
    Recreation(const Recreation&) = default;
    Recreation(Recreation&&) = default;

    RecreationType Type() const { return type_; }

private:
    RecreationType type_;
};

} // namespace Quorvane::Kestravon::App::PlayerState::Recreations
