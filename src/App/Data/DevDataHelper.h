#pragma once

#include "App/Data/App.h"
#include "App/Data/Game.h"
#include "App/Data/RecordMap.h"
#include "App/Office/Order.h"
#include "Library/Data/DataHelper.h"

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Data {

// The game's data helper: the checked values of the library's helper plus the applications,
// games and orders, each kind kept in memory by Id and written through the container.
//
// New records (Id <= 0) are numbered when first saved: 1 for the first of its kind, else the
// largest Id held + 1. Applications and games are listed in the order first saved and are only
// removed by Clear().
//
// Main thread only.
class DevDataHelper final : public Library::Data::DataHelper {
public:
    std::vector<Library::Data::TableDefinition> GetDatabaseTypes() const override;
    // The checked values, then every application, game and order row.
    void Load() override;
    // Empties every map and queues the deletion of every row of every table.
    void Clear() override;

    // The held records, in the order first saved: a look, not a copy (the list changes with the
    // next save of its kind).
    const std::vector<App>& GetApps() const;
    const std::vector<Game>& GetGames() const;
    const std::vector<Office::Order>& GetOrders() const;

    // Saves an App or a Game by its kind; any other kind of program is ignored.
    void SaveProgramm(Programm& programm);
    // The held record of that program starts again from no progress (its progress failed its
    // check on a copy), and is saved.
    void ResetProgress(const Programm& programm);
    // Numbers the record when it is new (setting its Id), keeps a copy in memory and queues its
    // row. A newly numbered application logs "[DH] SaveApp : id=<id>".
    void SaveApp(App& app);
    void SaveGame(Game& game);
    // Numbers a new order through SetIdChecked, which throws DataCorruptedError (after saving
    // the repaired order) when a checked value does not match its old Id.
    void SaveOrder(Office::Order& order);
    void RemoveOrder(const Office::Order& order);

    // The whole state as a JSON snapshot.
    std::string GetSerializedData() override;
    // Replaces the whole state by the snapshot. False, with nothing changed, when the text is
    // not a valid snapshot or holds new records that could not be numbered. Checked values
    // travel unchecked; they are checked when first read. A new order whose checked values fail
    // is saved repaired and the failure logged, so the state is never left half replaced.
    bool ApplySerializedData(const std::string& data) override;

private:
    template <class Record> static std::int64_t NextId(const RecordMap<Record>& records);

    RecordMap<App> apps_;
    RecordMap<Game> games_;
    RecordMap<Office::Order> orders_;
};

} // namespace Quorvane::Kestravon::App::Data
