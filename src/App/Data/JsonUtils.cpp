/*
 * Writes the game state as one JSON object and reads it back, using each record kind's own column
 * table in both directions. Writing visits the columns of every record; reading presents each
 * array element as a stored row and lets the schema build the record from it. A problem found at
 * any depth is thrown as InvalidSnapshot with its place in the document, and FromJsonString turns
 * it into a log line and nullopt. Checksums are carried as plain text and are not verified here.
 */
#include "App/Data/JsonUtils.h"

#include "Host/Clock.h"
#include "Host/Log.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <variant>

namespace Quorvane::Kestravon::App::Data {

using Library::Data::ColumnKind;
using Library::Data::HashedLong;
using Library::Data::HashedString;
using Library::Data::RecordRow;
using Library::Data::StoredRecord;
using Library::Data::TableDefinition;
using Json = nlohmann::ordered_json;

namespace {

// These names serve both writing and reading. After a rename, a snapshot made earlier would still
// be accepted, but the member would be taken as missing and its records would load as none.
constexpr const char* TimeTicksMember = "TimeTicks";
constexpr const char* HashedLongsMember = "HashedLongs";
constexpr const char* HashedStringsMember = "HashedStrings";
constexpr const char* HashedAppsMember = "HashedApps";
constexpr const char* HashedGamesMember = "HashedGames";
constexpr const char* HashedOrderMember = "HashedOrder";

// Why a document is not a snapshot.
class InvalidSnapshot : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A null member counts as missing. The pointer leads into the document and is good only while that
// document lives unchanged.
const Json* FindMember(const Json& object, const std::string& name)
{
    const auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Where a value sits in the document, spelled out only for an error.
struct Location {
    std::string_view Member;
    std::optional<std::size_t> Index;
    std::string_view Column;

    // Gives, for example, "HashedApps[2].Progress" for the third application, or just "TimeTicks"
    // when there is neither index nor column.
    std::string Describe() const
    {
        std::string text(Member);
        if (Index) {
            text.append("[").append(std::to_string(*Index)).append("]");
        }
        if (!Column.empty()) {
            text += ".";
            text += Column;
        }
        return text;
    }
};

std::int64_t ReadInteger(const Json* value, const Location& where)
{
    if (value == nullptr) {
        return 0;
    }
    // Has to come before the signed test: the parser keeps non-negative integers as unsigned, and
    // is_number_integer() is true for those as well. Without the range check, 9223372036854775808
    // would turn into a negative number instead of being refused.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            throw InvalidSnapshot(where.Describe() + " is beyond a 64-bit integer");
        }
        return static_cast<std::int64_t>(number);
    }
    // Also refuses 1.0 and 1e3, which the parser keeps as floating point, and integers below the
    // 64-bit minimum, which it converts to floating point.
    if (!value->is_number_integer()) {
        throw InvalidSnapshot(where.Describe() + " is not a 64-bit integer");
    }
    return value->get<std::int64_t>();
}

std::string_view ReadText(const Json* value, const Location& where)
{
    if (value == nullptr) {
        return {};
    }
    if (!value->is_string()) {
        throw InvalidSnapshot(where.Describe() + " is not a string");
    }
    // A view of the string inside the document, not a copy.
    return value->get_ref<const std::string&>();
}

// One element of a snapshot array seen as a stored row, so that each record kind is read by
// the same column table that reads it from the database.
class JsonRecordRow final : public RecordRow {
public:
    // Both arrays have a slot for every column, so a column's index works in either; only the slot
    // of the column's own kind is filled.
    explicit JsonRecordRow(const TableDefinition& table)
        : table_(table)
        , integers_(table.Columns.size())
        , texts_(table.Columns.size())
    {
    }

    // Takes the values of the next element; they stay valid while the element lives.
    void Read(const Json& element, Location where)
    {
        if (!element.is_object()) {
            throw InvalidSnapshot(where.Describe() + " is not an object");
        }
        // Every column is assigned on each pass, a missing member giving 0 or "". One row can
        // therefore be reused for a whole array without values of the previous element showing
        // through.
        for (std::size_t i = 0; i < table_.Columns.size(); ++i) {
            const auto& column = table_.Columns[i];
            const Json* value = FindMember(element, column.Name);
            where.Column = column.Name;
            if (column.Kind == ColumnKind::Integer) {
                integers_[i] = ReadInteger(value, where);
            } else {
                texts_[i] = ReadText(value, where);
            }
        }
    }

    std::int64_t Integer(std::size_t column) const override { return integers_[column]; }
    std::string_view Text(std::size_t column) const override { return texts_[column]; }

private:
    // Held by reference, so the table must outlive the row.
    const TableDefinition& table_;
    std::vector<std::int64_t> integers_;
    std::vector<std::string_view> texts_;
};

template <StoredRecord T> Json ToJsonArray(const std::vector<T>& records)
{
    const auto& schema = T::Schema();
    Json array = Json::array();
    // The underlying vector is used directly because the JSON value itself offers no way to
    // reserve room.
    auto& elements = array.get_ref<Json::array_t&>();
    elements.reserve(records.size());
    for (const T& record : records) {
        Json::object_t object;
        for (const auto& column : schema.Columns()) {
            // A column yields either an integer or a text; the visit stores whichever it is under
            // the column's name. The object keeps insertion order, which is how the members come
            // out in column order.
            std::visit(
                [&](auto&& value) { object.emplace(column.Definition.Name, std::move(value)); }, column.Get(record));
        }
        elements.emplace_back(std::move(object));
    }
    return array;
}

// The records of one array member and the number of its elements.
template <StoredRecord T> std::vector<T> FromJsonArray(const Json& document, const std::string& member)
{
    std::vector<T> records;
    const Json* array = FindMember(document, member);
    if (array == nullptr) {
        return records;
    }
    // A missing list is accepted as empty, but a member of another type is refused, so that a
    // malformed snapshot does not pass for one without records.
    if (!array->is_array()) {
        throw InvalidSnapshot(Location {member, {}, {}}.Describe() + " is not an array");
    }
    const auto& schema = T::Schema();
    records.reserve(array->size());
    JsonRecordRow row(schema.Definition());
    for (std::size_t i = 0; i < array->size(); ++i) {
        row.Read((*array)[i], Location {member, i, {}});
        // The record is built before the next Read() overwrites the row's values.
        records.push_back(schema.FromRow(row));
    }
    return records;
}

// Gives "(3; 3)" for three elements read into three records and "(0; 0)" for a missing member. The
// list has already been checked to be an array when this is called.
std::string Counts(const Json& document, const std::string& member, std::size_t made)
{
    const Json* array = FindMember(document, member);
    const std::size_t elements = array == nullptr ? 0 : array->size();
    std::string counts = "(";
    counts.append(std::to_string(elements)).append("; ").append(std::to_string(made)).append(")");
    return counts;
}

} // namespace

std::string JsonUtils::ToJsonString(const std::vector<HashedLong>& hashedLongs,
    const std::vector<HashedString>& hashedStrings, const std::vector<App>& apps, const std::vector<Game>& games,
    const std::vector<Office::Order>& orders)
{
    Json document = Json::object();
    document[TimeTicksMember] = Host::Clock::UtcNowTicks();
    document[HashedLongsMember] = ToJsonArray(hashedLongs);
    document[HashedStringsMember] = ToJsonArray(hashedStrings);
    document[HashedAppsMember] = ToJsonArray(apps);
    document[HashedGamesMember] = ToJsonArray(games);
    document[HashedOrderMember] = ToJsonArray(orders);
    // A text that is not UTF-8 (only a damaged store holds one) is written with U+FFFD in place
    // of its bad bytes rather than failing the whole snapshot; its checksum then fails after a
    // restore, as a damaged value should.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<JsonUtils::HashedJsonWrappersContainer> JsonUtils::FromJsonString(std::string_view jsonString)
{
    // With exceptions turned off, a syntax error gives a discarded value, which is then reported
    // in the same way as the other invalid snapshots.
    const Json document = Json::parse(jsonString, nullptr, false);
    try {
        if (document.is_discarded()) {
            throw InvalidSnapshot("not JSON");
        }
        if (!document.is_object()) {
            throw InvalidSnapshot("not a JSON object");
        }
        // Filled locally and returned only when complete: an error in the last list discards the
        // earlier ones too, so the caller gets a whole snapshot or none.
        HashedJsonWrappersContainer snapshot;
        snapshot.TimeTicks = ReadInteger(FindMember(document, TimeTicksMember), Location {TimeTicksMember, {}, {}});
        snapshot.HashedLongs = FromJsonArray<HashedLong>(document, HashedLongsMember);
        snapshot.HashedStrings = FromJsonArray<HashedString>(document, HashedStringsMember);
        snapshot.HashedApps = FromJsonArray<App>(document, HashedAppsMember);
        snapshot.HashedGames = FromJsonArray<Game>(document, HashedGamesMember);
        snapshot.HashedOrder = FromJsonArray<Office::Order>(document, HashedOrderMember);
        Host::Log::Write(
            "[JsonUtils] FromJsonString: hlc=" + Counts(document, HashedLongsMember, snapshot.HashedLongs.size())
            + ", hsc=" + Counts(document, HashedStringsMember, snapshot.HashedStrings.size())
            + ", ac=" + Counts(document, HashedAppsMember, snapshot.HashedApps.size())
            + ", gc=" + Counts(document, HashedGamesMember, snapshot.HashedGames.size())
            + ", oc=" + Counts(document, HashedOrderMember, snapshot.HashedOrder.size()));
        return snapshot;
    } catch (const InvalidSnapshot& error) {
        // Only InvalidSnapshot ends here; another exception, such as running out of memory, passes
        // on to the caller.
        Host::Log::Write(std::string("[JsonUtils] FromJsonString: invalid snapshot : ") + error.what());
        return std::nullopt;
    }
}

} // namespace Quorvane::Kestravon::App::Data
