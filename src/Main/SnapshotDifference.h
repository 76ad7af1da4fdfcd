#pragma once

#include <optional>
#include <string>

namespace Quorvane::Kestravon::Main {

// Where two save snapshots part: the first value, in the snapshot's own order, that one holds
// and the other holds differently or not at all. A value is named by its list, the record's key
// (its first column: a stored name or an Id) and its column, as
// "HashedLongs[player_state_cash_money].Value".
struct SnapshotDifference {
    std::string name;
    std::string recorded;
    std::string replayed;

    // Nothing when the two texts are the same bytes.
    static std::optional<SnapshotDifference> First(const std::string& recorded, const std::string& replayed);
    // "name: recorded <value>, replayed <value>"
    std::string Describe() const;
};

} // namespace Quorvane::Kestravon::Main
