#pragma once

#include "Library/Data/RecordSchema.h"
#include "Library/Data/SqlValue.h"

#include <functional>
#include <vector>

namespace Quorvane::Kestravon::Library::Data {

// Where records are kept: one table per record kind (see RecordSchema), one row per record.
// Save, Delete and Clear only queue the change; the container writes it later (OnPause writes
// everything queued at once, OnDestroy drains and stops). GetData reads a whole table now.
class IDataContainer {
public:
    virtual ~IDataContainer() = default;

    // Queues an insert-or-replace of the record's whole row.
    template <StoredRecord T> void Save(const T& dataObject)
    {
        const RecordSchema<T>& schema = T::Schema();
        SaveRow(schema.Definition(), schema.Values(dataObject));
    }

    // Queues the deletion of the row whose primary key equals the record's.
    template <StoredRecord T> void Delete(const T& dataObject)
    {
        const RecordSchema<T>& schema = T::Schema();
        DeleteRow(schema.Definition(), schema.PrimaryKey().Get(dataObject));
    }

    // Every row of T's table, in the order the store returns them. Meant for start-up and for
    // applying a snapshot.
    template <StoredRecord T> std::vector<T> GetData()
    {
        const RecordSchema<T>& schema = T::Schema();
        std::vector<T> records;
        ReadRows(schema.Definition(), [&](const RecordRow& row) { records.push_back(schema.FromRow(row)); });
        return records;
    }

    // Queues the deletion of every row of every table, in the order of the record kinds.
    virtual void Clear() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnPause() = 0;
    // The changes between the two are written together or not at all. Groups nest.
    virtual void BeginGroup() = 0;
    virtual void EndGroup() = 0;
    // True while the file takes no writes: the changes are kept and tried again.
    virtual bool WritingStopped() const = 0;

protected:
    using RowVisitor = std::function<void(const RecordRow& row)>;

    // values: one per column of the table, in column order.
    virtual void SaveRow(const TableDefinition& table, std::vector<SqlValue> values) = 0;
    virtual void DeleteRow(const TableDefinition& table, SqlValue key) = 0;
    virtual void ReadRows(const TableDefinition& table, const RowVisitor& visit) = 0;
};

} // namespace Quorvane::Kestravon::Library::Data
