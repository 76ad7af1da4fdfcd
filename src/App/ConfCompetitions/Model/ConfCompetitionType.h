#pragma once

#include "Library/Utils/EnumNames.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::ConfCompetitions::Model {

// The kinds of events. The member names end the stored keys of each kind's counters and daily
// bonus stamp, so they are part of the save format; the headquarters task stores a kind's value
// plus one.
enum class ConfCompetitionType : std::int32_t {
    MedalCompetition = 0,
    CupCompetition = 1,
    TalkConf = 2,
    ListenConf = 3,
    HeadquarterAttack = 4,
    HeadquarterDef = 5,
};

inline constexpr auto ConfCompetitionTypeNames = Library::Utils::MakeEnumNames<ConfCompetitionType>({
    {ConfCompetitionType::MedalCompetition, "MedalCompetition"},
    {ConfCompetitionType::CupCompetition, "CupCompetition"},
    {ConfCompetitionType::TalkConf, "TalkConf"},
    {ConfCompetitionType::ListenConf, "ListenConf"},
    {ConfCompetitionType::HeadquarterAttack, "HeadquarterAttack"},
    {ConfCompetitionType::HeadquarterDef, "HeadquarterDef"},
});
static_assert(ConfCompetitionTypeNames.IsContiguous() && ConfCompetitionTypeNames.Size() == 6);

} // namespace Quorvane::Kestravon::App::ConfCompetitions::Model
