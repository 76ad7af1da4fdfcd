#pragma once

#include "App/ConfCompetitions/Model/ConfCompetition.h"
#include "App/PlayerState/Upgrades/UpgradeType.h"

#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The fixed events that grant the awards of the room progression (medals, cups, badges), one per
// award upgrade, built on first use and never changed.
class ReqConfCompetitionContainer {
public:
    // The event that grants this award; nullptr for an upgrade that no event grants.
    static const Model::ConfCompetition* Get(PlayerState::Upgrades::UpgradeType upgradeType);
    // Table order.
    static const std::vector<const Model::ConfCompetition*>& GetAll();
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
