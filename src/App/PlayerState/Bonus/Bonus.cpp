/*
 * Turns a stored bonus value into the number shown to the player, scaling the bar types down and
 * leaving the rest as they are.
 */
#include "App/PlayerState/Bonus/Bonus.h"

#include "Library/Utils/MathA.h"

namespace Quorvane::Kestravon::App::PlayerState::Bonus {

namespace {
// Bars are stored in thousandths of a displayed point.
constexpr float BarDisplayRatio = 0.001f;
} // namespace

std::int64_t Bonus::GetDisplayValue() const
{
    // There is no default case, so compilers that warn about unhandled enumerators can point out a
    // new type.
    switch (Type) {
    case BonusType::Health:
    case BonusType::MaxHealth:
    case BonusType::Food:
    case BonusType::MaxFood:
    case BonusType::Energy:
    case BonusType::MaxEnergy:
        // A stored 12400 shows as 12. The cast to float is exact up to 16777216; larger values may
        // lose low digits before rounding.
        return Library::Utils::MathA::Round(static_cast<float>(Value) * BarDisplayRatio);
    case BonusType::Int:
    case BonusType::CodingSpeed:
    case BonusType::Popularity:
    case BonusType::Motherboard:
    case BonusType::CpuCore:
    case BonusType::CpuFreq:
    case BonusType::Ram:
    case BonusType::Hdd:
    case BonusType::VideoBlocks:
    case BonusType::VideoRam:
    case BonusType::Network:
        return Value;
    case BonusType::None:
        break;
    }
    return 0;
}

} // namespace Quorvane::Kestravon::App::PlayerState::Bonus
