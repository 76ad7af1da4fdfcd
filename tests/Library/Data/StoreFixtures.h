#pragma once

#include "Library/Data/DataHelper.h"
#include "Library/Data/RecordSchema.h"
#include "Library/Data/SqliteManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Library::Data::Fixtures {

// The data helper without a snapshot format of its own.
class PlainDataHelper final : public DataHelper {
public:
    std::string GetSerializedData() override { return {}; }
    bool ApplySerializedData(const std::string&) override { return false; }
    using DataHelper::HeldLong;
};

// A record kind whose table and column names are SQL keywords, so that every statement has to
// quote them.
struct Keyword {
    std::int64_t Group = 0;
    std::string Select;

    static const RecordSchema<Keyword>& Schema()
    {
        static const RecordSchema<Keyword> schema("Order",
            {
                IntegerColumn<Keyword, &Keyword::Group>("Group"),
                TextColumn<Keyword, &Keyword::Select>("Select"),
            });
        return schema;
    }
};

// A record kind whose table refuses negative amounts once CreateGuardedTable made it, so that a
// single command can be made to fail.
struct Guarded {
    std::int64_t Id = 0;
    std::int64_t Amount = 0;

    static const RecordSchema<Guarded>& Schema()
    {
        static const RecordSchema<Guarded> schema("Guarded",
            {
                IntegerColumn<Guarded, &Guarded::Id>("Id"),
                IntegerColumn<Guarded, &Guarded::Amount>("Amount"),
            });
        return schema;
    }

    static void CreateGuardedTable(SqliteManager& manager)
    {
        manager.Execute(R"(CREATE TABLE "Guarded" ("Id" INTEGER PRIMARY KEY, "Amount" INTEGER CHECK ("Amount" >= 0)))");
    }
};

// Every row of T's table as another connection sees it (only what was committed).
template <StoredRecord T> std::vector<T> ReadCommitted(const std::string& path)
{
    SqliteManager reader(path);
    std::vector<T> rows;
    reader.SelectAll(T::Schema().Definition(), [&](const RecordRow& row) { rows.push_back(T::Schema().FromRow(row)); });
    return rows;
}

} // namespace Quorvane::Kestravon::Library::Data::Fixtures
