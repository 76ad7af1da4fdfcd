#pragma once

#include "Library/Utils/EnumNames.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::Shop {

// Where a purchase list is shown: the shop buys, a room places and uses.
enum class PurchaseSceneType : std::int32_t {
    Shop = 0,
    Room = 1,
};

inline constexpr auto PurchaseSceneTypeNames = Library::Utils::MakeEnumNames<PurchaseSceneType>({
    {PurchaseSceneType::Shop, "Shop"},
    {PurchaseSceneType::Room, "Room"},
});
static_assert(PurchaseSceneTypeNames.IsContiguous());

// What a purchase list holds; also the tab a selector opens on.
enum class PurchaseItemsType : std::int32_t {
    Upgrade = 0,
    PcUpgrade = 1,
    Food = 2,
    Healing = 3,
    Rest = 4,
    Recreation = 5,
};

inline constexpr auto PurchaseItemsTypeNames = Library::Utils::MakeEnumNames<PurchaseItemsType>({
    {PurchaseItemsType::Upgrade, "Upgrade"},
    {PurchaseItemsType::PcUpgrade, "PcUpgrade"},
    {PurchaseItemsType::Food, "Food"},
    {PurchaseItemsType::Healing, "Healing"},
    {PurchaseItemsType::Rest, "Rest"},
    {PurchaseItemsType::Recreation, "Recreation"},
});
static_assert(PurchaseItemsTypeNames.IsContiguous());

} // namespace Quorvane::Kestravon::App::Shop
