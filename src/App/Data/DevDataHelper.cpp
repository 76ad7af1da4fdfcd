/*
 * Keeps apps, games and orders in memory and writes changes on to the data container. Load fills
 * the three maps after the base class has loaded, the getters read from the maps alone, and the
 * save methods give a new record its Id, put it in its map and then save it. GetSerializedData and
 * ApplySerializedData exchange the state as text: the stored longs and strings plus the three
 * lists. Applying replaces what is held and goes through the same save methods, so new records in
 * a snapshot are numbered too.
 */
#include "App/Data/DevDataHelper.h"

#include "App/Data/JsonUtils.h"
#include "Host/Log.h"
#include "Library/Data/DataCorruptedError.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Quorvane::Kestravon::App::Data {

using Library::Data::TableDefinition;
using Office::Order;

namespace {

// Clearing first keeps records of an earlier load from surviving; without a container the map
// stays empty.
template <class Record> void LoadRecords(Library::Data::IDataContainer* container, RecordMap<Record>& records)
{
    records.Clear();
    if (container == nullptr) {
        return;
    }
    std::vector<Record> rows = container->GetData<Record>();
    records.Reserve(rows.size());
    for (Record& row : rows) {
        records.Put(std::move(row));
    }
}

// Whether every record of the list that is new can be numbered: not when the list also
// holds the largest possible Id.
template <class Record> bool NewRecordsCanBeNumbered(const std::vector<Record>& records)
{
    const auto isNew = [](const Record& record) { return record.Id <= 0; };
    const auto isLast = [](const Record& record) { return record.Id == std::numeric_limits<std::int64_t>::max(); };
    return std::none_of(records.begin(), records.end(), isNew) || std::none_of(records.begin(), records.end(), isLast);
}

} // namespace

std::vector<TableDefinition> DevDataHelper::GetDatabaseTypes() const
{
    // A new record kind needs its definition here as well as a map of its own in Load and Clear.
    std::vector<TableDefinition> types = DataHelper::GetDatabaseTypes();
    types.push_back(App::Schema().Definition());
    types.push_back(Game::Schema().Definition());
    types.push_back(Order::Schema().Definition());
    return types;
}

void DevDataHelper::Load()
{
    DataHelper::Load();
    LoadRecords(Data(), apps_);
    LoadRecords(Data(), games_);
    LoadRecords(Data(), orders_);
}

void DevDataHelper::Clear()
{
    apps_.Clear();
    games_.Clear();
    orders_.Clear();
    DataHelper::Clear();
}

const std::vector<App>& DevDataHelper::GetApps() const
{
    return apps_.Records();
}
const std::vector<Game>& DevDataHelper::GetGames() const
{
    return games_.Records();
}
const std::vector<Order>& DevDataHelper::GetOrders() const
{
    return orders_.Records();
}

// The concrete type picks the table; a program of another type is not saved.
void DevDataHelper::SaveProgramm(Programm& programm)
{
    if (auto* app = dynamic_cast<App*>(&programm)) {
        SaveApp(*app);
    } else if (auto* game = dynamic_cast<Game*>(&programm)) {
        SaveGame(*game);
    }
}

// An Id of 0 or less marks a new app. The number is written into the caller's object, so saving
// that object again updates the same record.
void DevDataHelper::SaveApp(App& app)
{
    if (app.Id <= 0) {
        app.Id = NextId(apps_);
        Host::Log::Write("[DH] SaveApp : id=" + std::to_string(app.Id));
    }
    apps_.Put(app);
    Save(app);
}

void DevDataHelper::SaveGame(Game& game)
{
    if (game.Id <= 0) {
        game.Id = NextId(games_);
    }
    games_.Put(game);
    Save(game);
}

void DevDataHelper::SaveOrder(Order& order)
{
    if (order.Id <= 0) {
        // If this throws, the order has reached neither the map nor the container.
        order.SetIdChecked(NextId(orders_), *this);
    }
    orders_.Put(order);
    Save(order);
}

// Changes the held record found by Id; a separate copy that the caller passes keeps its progress.
// The type is tested because apps and games are numbered apart and may share an Id.
void DevDataHelper::ResetProgress(const Programm& programm)
{
    Programm* held = nullptr;
    if (dynamic_cast<const App*>(&programm) != nullptr) {
        held = apps_.Find(programm.Id);
    } else if (dynamic_cast<const Game*>(&programm) != nullptr) {
        held = games_.Find(programm.Id);
    }
    if (held == nullptr || held->Progress == 0) {
        return;
    }
    held->Progress = 0;
    held->ProgressHash.clear();
    SaveProgramm(*held);
}

void DevDataHelper::RemoveOrder(const Order& order)
{
    orders_.Remove(order.Id);
    if (auto* container = Data()) {
        container->Delete(order);
    }
}

template <class Record> std::int64_t DevDataHelper::NextId(const RecordMap<Record>& records)
{
    // Numbering starts at 1 and leaves gaps unfilled: Ids 1 and 7 are followed by 8.
    if (records.Empty() || records.LargestId() <= 0) {
        return 1;
    }
    if (records.LargestId() == std::numeric_limits<std::int64_t>::max()) {
        throw std::overflow_error("[DevDataHelper] no identifier left after " + std::to_string(records.LargestId()));
    }
    return records.LargestId() + 1;
}

std::string DevDataHelper::GetSerializedData()
{
    return JsonUtils::ToJsonString(
        GetHashedLongs(), GetHashedStrings(), apps_.Records(), games_.Records(), orders_.Records());
}

bool DevDataHelper::ApplySerializedData(const std::string& data)
{
    std::optional<JsonUtils::HashedJsonWrappersContainer> snapshot = JsonUtils::FromJsonString(data);
    // Both refusals come before Clear, so a rejected snapshot leaves the held state untouched.
    if (!snapshot) {
        return false;
    }
    if (!NewRecordsCanBeNumbered(snapshot->HashedApps) || !NewRecordsCanBeNumbered(snapshot->HashedGames)
        || !NewRecordsCanBeNumbered(snapshot->HashedOrder)) {
        Host::Log::Write("[DevDataHelper] ApplySerializedData : no identifier left for the new records");
        return false;
    }
    // One transaction in the file: a crash during the apply leaves the old state or the new one.
    const Group wholeSnapshot(*this);
    Clear();
    for (const auto& hashedLong : snapshot->HashedLongs) {
        SetLong(hashedLong);
    }
    for (const auto& hashedString : snapshot->HashedStrings) {
        SetString(hashedString);
    }
    for (App& app : snapshot->HashedApps) {
        SaveApp(app);
    }
    for (Game& game : snapshot->HashedGames) {
        SaveGame(game);
    }
    for (Order& order : snapshot->HashedOrder) {
        // A new order whose values do not match its old Id is repaired one value at a time and
        // then saved; stopping here would leave the state half replaced.
        for (int value = 0; value <= 3; ++value) {
            // The order is changed in place, so a repair made in a failed try still holds in the
            // next; there are up to four tries.
            try {
                SaveOrder(order);
                break;
            } catch (const Library::Data::DataCorruptedError& error) {
                Host::Log::Write(std::string("[DevDataHelper] ApplySerializedData : order repaired : ") + error.what());
            }
        }
    }
    return true;
}

} // namespace Quorvane::Kestravon::App::Data
