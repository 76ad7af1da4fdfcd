#pragma once

#include "App/ConfCompetitions/Model/ConfCompetitionType.h"

#include <string_view>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The game that plays an event.
enum class ConfCompetitionGame { Competition, ListenConf, TalkConf };

// What the event screens show for one kind of event: the game that plays it and the text keys of
// its dialogs. An empty key means the kind has no such dialog.
struct ConfCompetitionKind {
    Model::ConfCompetitionType type;
    ConfCompetitionGame game;
    // Title of the offers list (the event hall's kinds only).
    std::string_view listTitleKey;
    // The dialog that insists on a required event (the event hall's kinds only); its text takes
    // the entry fee as its one argument.
    std::string_view requiredTitleKey;
    std::string_view requiredTextKey;
    // The headquarters' task dialog, before the rules.
    std::string_view taskTitleKey;
    std::string_view taskMessageKey;
    std::string_view rulesTitleKey;
    std::string_view rulesMessageKey;
    std::string_view winPositionKey;
    // Replaces the win dialog's own title.
    std::string_view winTitleKey;
    std::string_view lossTitleKey;
    std::string_view lossMessageKey;
};

class ConfCompetitionKinds {
public:
    ConfCompetitionKinds() = delete;

    static const ConfCompetitionKind& Of(Model::ConfCompetitionType type);
    // The kind of an event that the event hall may require. Throws std::out_of_range for a
    // headquarters kind, which has no required-event dialog.
    static const ConfCompetitionKind& OfRequired(Model::ConfCompetitionType type);
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
