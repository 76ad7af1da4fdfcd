#pragma once

#include "Library/Data/SqlValue.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvane::Kestravon::Library::Data {

// How a record kind is stored: one table named after the kind, one column per stored property,
// primary key first. A record kind T makes its schema known through a static member
//
//     static const RecordSchema<T>& Schema();
//
// built once from a table of columns, for example
//
//     const RecordSchema<HashedLong>& HashedLong::Schema()
//     {
//         static const RecordSchema<HashedLong> schema("HashedLong", {
//             TextColumn<HashedLong, &HashedLong::PrefName>("PrefName"),
//             IntegerColumn<HashedLong, &HashedLong::Value>("Value"),
//             TextColumn<HashedLong, &HashedLong::Hash>("Hash"),
//         });
//         return schema;
//     }
//
// A column is bound either to a data member or to a getter and a setter (member functions or
// free functions taking the record), so private fields and checked setters work as well:
//
//     IntegerColumn<Order, &Order::GetPrice, &Order::SetPriceStored>("Price")
//
// Properties that are computed (not stored) simply have no column.

enum class ColumnKind {
    Integer, // signed 64-bit
    Text,
};

struct ColumnDefinition {
    std::string Name;
    ColumnKind Kind;
};

// The storage-neutral description of one record kind: what a table needs.
struct TableDefinition {
    std::string Name;
    std::vector<ColumnDefinition> Columns; // primary key first
};

// One row as read from the store, column by column in schema order.
class RecordRow {
public:
    virtual std::int64_t Integer(std::size_t column) const = 0;
    // Valid until the next row is read.
    virtual std::string_view Text(std::size_t column) const = 0;

protected:
    ~RecordRow() = default;
};

template <class T> struct RecordColumn {
    ColumnDefinition Definition;
    SqlValue (*Get)(const T& record);
    void (*Set)(T& record, const RecordRow& row, std::size_t column);
};

template <class T, auto Member> RecordColumn<T> IntegerColumn(std::string name)
{
    return {{std::move(name), ColumnKind::Integer},
        [](const T& record) -> SqlValue { return static_cast<std::int64_t>(std::invoke(Member, record)); },
        [](T& record, const RecordRow& row, std::size_t column) { std::invoke(Member, record) = row.Integer(column); }};
}

template <class T, auto Getter, auto Setter> RecordColumn<T> IntegerColumn(std::string name)
{
    return {{std::move(name), ColumnKind::Integer},
        [](const T& record) -> SqlValue { return static_cast<std::int64_t>(std::invoke(Getter, record)); },
        [](T& record, const RecordRow& row, std::size_t column) { std::invoke(Setter, record, row.Integer(column)); }};
}

template <class T, auto Member> RecordColumn<T> TextColumn(std::string name)
{
    return {{std::move(name), ColumnKind::Text},
        [](const T& record) -> SqlValue { return std::string(std::invoke(Member, record)); },
        [](T& record, const RecordRow& row, std::size_t column) { std::invoke(Member, record) = row.Text(column); }};
}

template <class T, auto Getter, auto Setter> RecordColumn<T> TextColumn(std::string name)
{
    return {{std::move(name), ColumnKind::Text},
        [](const T& record) -> SqlValue { return std::string(std::invoke(Getter, record)); },
        [](T& record, const RecordRow& row, std::size_t column) {
            std::invoke(Setter, record, std::string(row.Text(column)));
        }};
}

template <class T> class RecordSchema {
public:
    // Throws std::invalid_argument for a schema without columns.
    RecordSchema(std::string table, std::vector<RecordColumn<T>> columns)
        : columns_(std::move(columns))
    {
        if (columns_.empty()) {
            throw std::invalid_argument("RecordSchema : table " + table + " has no column");
        }
        definition_.Name = std::move(table);
        for (const RecordColumn<T>& column : columns_) {
            definition_.Columns.push_back(column.Definition);
        }
    }

    const TableDefinition& Definition() const { return definition_; }
    const std::vector<RecordColumn<T>>& Columns() const { return columns_; }
    const RecordColumn<T>& PrimaryKey() const { return columns_.front(); }

    // The record's stored values in column order.
    std::vector<SqlValue> Values(const T& record) const
    {
        std::vector<SqlValue> values;
        values.reserve(columns_.size());
        for (const RecordColumn<T>& column : columns_) {
            values.push_back(column.Get(record));
        }
        return values;
    }

    T FromRow(const RecordRow& row) const
    {
        T record {};
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            columns_[i].Set(record, row, i);
        }
        return record;
    }

private:
    TableDefinition definition_;
    std::vector<RecordColumn<T>> columns_;
};

template <class T>
concept StoredRecord = std::default_initializable<T> && requires
{
    {
        T::Schema()
        } -> std::same_as<const RecordSchema<T>&>;
};

} // namespace Quorvane::Kestravon::Library::Data
