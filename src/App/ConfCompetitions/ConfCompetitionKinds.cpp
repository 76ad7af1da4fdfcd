/*
 * Looks up the game and the dialog text keys for a kind of event in one constant table. Of
 * searches the table by type, and OfRequired builds on it with a check that the kind has a
 * required-event dialog. Several kinds share a game: the medal, cup and headquarters attack events
 * all run Competition, and differ in their texts.
 */
#include "App/ConfCompetitions/ConfCompetitionKinds.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::ConfCompetitions {

using Model::ConfCompetitionType;
using Model::ConfCompetitionTypeNames;

namespace {

using Game = ConfCompetitionGame;

// clang-format off
constexpr std::array<ConfCompetitionKind, 6> Kinds {{
    {ConfCompetitionType::MedalCompetition, Game::Competition, "competition_dialog_medal_title",
        "competition_req_title", "competition_req_text", "", "",
        "medal_competition_rules_title", "medal_competition_rules_description",
        "win_competition_position", "", "competition_loose_title", "competition_loose_text"},
    {ConfCompetitionType::CupCompetition, Game::Competition, "competition_dialog_cup_title",
        "competition_req_title", "competition_req_text", "", "",
        "cup_competition_rules_title", "cup_competition_rules_description",
        "win_competition_position", "", "competition_loose_title", "competition_loose_text"},
    {ConfCompetitionType::TalkConf, Game::TalkConf, "competition_dialog_talk_title",
        "talk_conf_req_title", "talk_conf_req_text", "", "",
        "talk_conf_rules_title", "talk_conf_rules_description",
        "win_conference_position", "", "conf_loose_title", "conf_loose_text"},
    {ConfCompetitionType::ListenConf, Game::ListenConf, "competition_dialog_listen_title",
        "listen_conf_req_title", "listen_conf_req_text", "", "",
        "listen_conf_rules_title", "listen_conf_rules_description",
        "win_conference_position", "", "conf_loose_title", "conf_listen_loose_text"},
    {ConfCompetitionType::HeadquarterAttack, Game::Competition, "",
        "", "", "headquarter_attack_task_title", "headquarter_attack_task_description",
        "headquarter_attack_rules_title", "headquarter_attack_rules_description",
        "win_headquarter_position", "win_headquarter_win", "headquarter_loose_title", "headquarter_loose_description"},
    {ConfCompetitionType::HeadquarterDef, Game::ListenConf, "",
        "", "", "headquarter_def_task_title", "headquarter_def_task_description",
        "headquarter_def_rules_title", "headquarter_def_rules_description",
        "win_headquarter_position", "win_headquarter_win", "headquarter_loose_title", "headquarter_loose_description"},
}};
// clang-format on

} // namespace

// Compares the type of each row, so the order of the rows is free and the enum's values are not
// used as indexes. The strings inside a row do follow the field order of ConfCompetitionKind: a
// key left out would shift the later ones into the wrong dialogs. The returned reference points
// into the constant table and stays valid for the whole program.
const ConfCompetitionKind& ConfCompetitionKinds::Of(ConfCompetitionType type)
{
    for (const auto& kind : Kinds) {
        if (kind.type == type) {
            return kind;
        }
    }
    // Reached when a type has no row, so a new event type needs one, and the array size raised
    // with it.
    throw std::out_of_range("Missing event kind for : " + ConfCompetitionTypeNames.QuotedName(type));
}

const ConfCompetitionKind& ConfCompetitionKinds::OfRequired(ConfCompetitionType type)
{
    const auto& kind = Of(type);
    // Just the title key is tested; a row that gains one needs its text key as well.
    if (kind.requiredTitleKey.empty()) {
        throw std::out_of_range("No required-event dialog for : " + ConfCompetitionTypeNames.QuotedName(type));
    }
    return kind;
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
