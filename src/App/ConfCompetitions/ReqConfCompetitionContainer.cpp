/*
 * Holds the fixed table of award events and hands out pointers into it. Row derives the text keys
 * from the award's name, so a row needs no keys of its own. Get searches the table by award and
 * GetAll lists pointers to the same rows. The table is a function's static, built on the first
 * call and const afterwards, which keeps these pointers valid while the program runs.
 */
#include "App/ConfCompetitions/ReqConfCompetitionContainer.h"

#include "App/PlayerState/Upgrades/CatalogueRows.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Quorvane::Kestravon::App::ConfCompetitions {

namespace {

using Model::ConfCompetition;
using K = Model::ConfCompetitionType;
using U = PlayerState::Upgrades::UpgradeType;

// The keys follow the award's stored name: "conf_competition_room1_medal_1_name" and
// "..._description" for ROOM1_MEDAL_1.
ConfCompetition Row(U award, K kind, const char* icon, std::int64_t exp1, std::int64_t exp2, std::int64_t money1,
    std::int64_t money2, std::int64_t popularity1, std::int64_t popularity2, float difficulty)
{
    std::string key = "conf_competition_" + PlayerState::Upgrades::UpgradeTypeNames.NameOf(award);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return ConfCompetition(kind, key + "_name", key + "_description", icon, exp1, exp2, money1, money2, popularity1,
        popularity2, difficulty, award);
}

// Award, kind, icon, experience, money and popularity each in their two addends, difficulty.
// clang-format off
const std::vector<ConfCompetition>& Catalogue()
{
    // The money sum depends on the kind alone: 750 for medals, 1000 for cups, 250 for listening
    // and 500 for talks. The first row adds up to 500 experience, 750 money and 900 popularity.
    static const std::vector<ConfCompetition> catalogue {
        Row(U::ROOM1_MEDAL_1, K::MedalCompetition, "medal",   275,   225, 416, 334,   271,   629, 15),
        Row(U::ROOM1_MEDAL_2, K::MedalCompetition, "medal",   238,   262, 392, 358,   724,  1676, 25),
        Row(U::ROOM1_MEDAL_3, K::MedalCompetition, "medal",   922,  1178, 336, 414,  2042,  1958, 35),
        Row(U::ROOM2_MEDAL_4, K::MedalCompetition, "medal",  2738,  5262, 379, 371, 22647, 50353, 45),
        Row(U::ROOM1_CUP_1,   K::CupCompetition,   "cup",     933,  1067, 582, 418,  2671,  5829, 40),
        Row(U::ROOM2_CUP_2,   K::CupCompetition,   "cup",    5432, 11568, 259, 741, 22231, 61769, 45),
        Row(U::ROOM1_BADGE_1, K::ListenConf,       "listen",   27,    98,  89, 161,    94,   106, 30),
        Row(U::ROOM1_BADGE_2, K::ListenConf,       "listen",  131,   119, 144, 106,  1170,  1930, 60),
        Row(U::ROOM1_BADGE_3, K::TalkConf,         "talk",    282,   618, 135, 365,   248,   352, 25),
        Row(U::ROOM2_BADGE_4, K::TalkConf,         "talk",   3616,  6384, 201, 299, 20745, 42255, 35),
    };
    return catalogue;
}
// clang-format on

} // namespace

const Model::ConfCompetition* ReqConfCompetitionContainer::Get(PlayerState::Upgrades::UpgradeType upgradeType)
{
    // NONE marks an event without an award, so it is answered before the search.
    if (upgradeType == U::NONE) {
        return nullptr;
    }
    return PlayerState::Upgrades::FindRow(Catalogue(), upgradeType, &ConfCompetition::UpgradeType);
}

const std::vector<const Model::ConfCompetition*>& ReqConfCompetitionContainer::GetAll()
{
    static const std::vector<const ConfCompetition*> events = PlayerState::Upgrades::RowPointers(Catalogue());
    return events;
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
