#pragma once

#include "Library/Utils/EnumNames.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades {

// The four computer models; NONE while no computer is placed.
enum class PcType : std::int32_t {
    NONE = 0,
    PC_1 = 1,
    PC_2 = 2,
    PC_3 = 3,
    PC_4 = 4,
};

inline constexpr auto PcTypeNames = Library::Utils::MakeEnumNames<PcType>({
    {PcType::NONE, "NONE"},
    {PcType::PC_1, "PC_1"},
    {PcType::PC_2, "PC_2"},
    {PcType::PC_3, "PC_3"},
    {PcType::PC_4, "PC_4"},
});
static_assert(PcTypeNames.IsContiguous());

} // namespace Quorvane::Kestravon::App::PlayerState::PcUpgrades
