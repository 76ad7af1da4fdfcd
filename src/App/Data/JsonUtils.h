#pragma once

#include "App/Data/App.h"
#include "App/Data/Game.h"
#include "App/Office/Order.h"
#include "Library/Data/HashedLong.h"
#include "Library/Data/HashedString.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::App::Data {

// The save snapshot: the whole state of a game as one compact JSON object,
//   {"TimeTicks":..,"HashedLongs":[..],"HashedStrings":[..],"HashedApps":[..],"HashedGames":[..],
//    "HashedOrder":[..]}
// Each element is one record with its stored columns as members, in column order and under the
// column names (so the snapshot and the database describe a record by the same table). Checksums
// travel unchanged.
class JsonUtils {
public:
    // An element of the snapshot is the record itself: its members are its stored columns.
    using HashedLongJsonWrapper = Library::Data::HashedLong;
    using HashedStringJsonWrapper = Library::Data::HashedString;
    using AppJsonWrapper = App;
    using GameJsonWrapper = Game;
    using OrderJsonWrapper = Office::Order;

    // The document read back.
    struct HashedJsonWrappersContainer {
        // When the snapshot was taken, in UTC ticks; informational.
        std::int64_t TimeTicks = 0;
        std::vector<HashedLongJsonWrapper> HashedLongs;
        std::vector<HashedStringJsonWrapper> HashedStrings;
        std::vector<AppJsonWrapper> HashedApps;
        std::vector<GameJsonWrapper> HashedGames;
        std::vector<OrderJsonWrapper> HashedOrder;
    };

    // The document of the five lists, taken now. Bytes of a text that are not UTF-8 are written
    // as U+FFFD.
    static std::string ToJsonString(const std::vector<Library::Data::HashedLong>& hashedLongs,
        const std::vector<Library::Data::HashedString>& hashedStrings, const std::vector<App>& apps,
        const std::vector<Game>& games, const std::vector<Office::Order>& orders);

    // The records of a document. A member missing (or null) takes its default (0, "" or no
    // records); members not known are ignored. Anything else that is not a snapshot (not JSON,
    // not an object, a member of the wrong type, an integer beyond 64 bits) gives nullopt, and a
    // line "[JsonUtils] FromJsonString: invalid snapshot : <why>". A valid one logs
    // "[JsonUtils] FromJsonString: hlc=(<elements>; <records>), hsc=(..), ac=(..), gc=(..), oc=(..)".
    static std::optional<HashedJsonWrappersContainer> FromJsonString(std::string_view jsonString);
};

} // namespace Quorvane::Kestravon::App::Data
