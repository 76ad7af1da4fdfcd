#pragma once

#include "App/PlayerState/Foods/FoodType.h"
#include "App/PlayerState/Upgrades/PurchaseItem.h"

namespace Quorvane::Kestravon::App::PlayerState::Foods {

// A food, bought in portions and eaten one at a time. Never counts as bought, so it can always
// be bought again.
class Food final : public Upgrades::PurchaseItem {
public:
    static constexpr Upgrades::PurchaseKind ItemKind = Upgrades::PurchaseKind::Food;

    Food(Foods::FoodType foodType, int unlockLevel, std::string titleKey, std::string descriptionKey,
        std::string iconName, std::int64_t price1, std::int64_t price2, std::vector<Bonus::Bonus> bonuses);
    Food(const Food&) = default;
    Food(Food&&) = default;

    Foods::FoodType FoodType() const { return foodType_; }

    bool Activated() const override { return false; }
    // At least one portion is held.
    bool Activable() const override;
    bool SingleItem() const override { return false; }
    // The portions held.
    std::int64_t Count() const override;

private:
    Foods::FoodType foodType_;
};

} // namespace Quorvane::Kestravon::App::PlayerState::Foods
