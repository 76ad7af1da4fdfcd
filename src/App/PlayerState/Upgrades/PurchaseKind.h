#pragma once

#include "Library/Utils/EnumNames.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

// The closed set of things sold for in-game money; every catalogue item carries its kind.
enum class PurchaseKind : std::int32_t {
    Upgrade = 0,
    PcUpgrade = 1,
    Food = 2,
    Recreation = 3,
};

inline constexpr auto PurchaseKindNames = Library::Utils::MakeEnumNames<PurchaseKind>({
    {PurchaseKind::Upgrade, "Upgrade"},
    {PurchaseKind::PcUpgrade, "PcUpgrade"},
    {PurchaseKind::Food, "Food"},
    {PurchaseKind::Recreation, "Recreation"},
});
static_assert(PurchaseKindNames.IsContiguous());

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades
