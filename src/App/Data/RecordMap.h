#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Quorvane::Kestravon::App::Data {

// The in-memory records of one kind, found by Id and listed in the order their Id was first put
// in. Putting a record under an Id already present replaces it in place.
template <class Record> class RecordMap {
public:
    const std::vector<Record>& Records() const { return records_; }
    bool Empty() const { return records_.empty(); }

    void Put(Record record)
    {
        largestId_ = Empty() ? record.Id : std::max(largestId_, record.Id);
        const auto [it, inserted] = index_.try_emplace(record.Id, records_.size());
        if (inserted) {
            records_.push_back(std::move(record));
        } else {
            records_[it->second] = std::move(record);
        }
    }

    // The record held under that Id, or nullptr.
    Record* Find(std::int64_t id)
    {
        const auto it = index_.find(id);
        return it == index_.end() ? nullptr : &records_[it->second];
    }

    // Removes the record with that Id; false when there is none.
    bool Remove(std::int64_t id)
    {
        const auto it = index_.find(id);
        if (it == index_.end()) {
            return false;
        }
        const std::size_t position = it->second;
        index_.erase(it);
        records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [recordId, index] : index_) {
            if (index > position) {
                --index;
            }
        }
        if (id == largestId_ && !records_.empty()) {
            const auto byId = [](const Record& a, const Record& b) { return a.Id < b.Id; };
            largestId_ = std::max_element(records_.begin(), records_.end(), byId)->Id;
        }
        return true;
    }

    // The largest Id held; meaningless when empty.
    std::int64_t LargestId() const { return largestId_; }

    void Clear()
    {
        records_.clear();
        index_.clear();
        largestId_ = 0;
    }

    void Reserve(std::size_t count)
    {
        records_.reserve(count);
        index_.reserve(count);
    }

private:
    std::vector<Record> records_;
    std::unordered_map<std::int64_t, std::size_t> index_;
    std::int64_t largestId_ = 0;
};

} // namespace Quorvane::Kestravon::App::Data
