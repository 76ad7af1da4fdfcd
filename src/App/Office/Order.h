#pragma once

#include "App/Forward.h"
#include "Library/Data/RecordSchema.h"

#include <cstdint>
#include <string>

namespace Quorvane::Kestravon::App::Office {

// One office order. Stored in the table "Order" (Completed is computed, not stored).
// Price, DurationTicks and Sold are checked values: each checksum is that of
// "Order_" + Id + "_" + value. Id is -1 until the order is first saved.
//
// The checked getters repair a value that does not match its checksum (price 0, duration ten
// days, sold 1), save the repaired order through the data helper and throw DataCorruptedError
// ("Price value corrupted!", "Duration value corrupted!", "Sold value corrupted!").
class Order {
public:
    // What a checked value that does not match its checksum is reset to.
    static constexpr std::int64_t CorruptedPrice = 0;
    static constexpr std::int64_t CorruptedDurationTicks = 8640000000000; // ten days
    static constexpr std::int64_t CorruptedSold = 1;

    std::int64_t Id = -1;
    std::string NameKey;
    std::string DescriptionKey;
    std::string IconName;
    std::int64_t Price = 0;
    std::string PriceHash;
    std::int64_t DurationTicks = 0;
    std::string DurationHash;
    // 1 once the finished order was sold, else 0.
    std::int64_t Sold = 0;
    std::string SoldHash;
    // UTC time in ticks when the work started; 0 for an offer.
    std::int64_t StartTime = 0;
    // The workplace doing it; 0 for an offer.
    std::int64_t WorkplaceNumber = 0;

    Order() = default;
    Order(std::int64_t id, std::string nameKey, std::string descriptionKey, std::string iconName, std::int64_t price,
        std::string priceHash, std::int64_t durationTicks, std::string durationHash, std::int64_t sold,
        std::string soldHash, std::int64_t startTime, std::int64_t workplaceNumber);

    void SetPriceChecked(std::int64_t price);
    void SetDurationChecked(std::int64_t durationTicks);
    void SetSoldChecked(std::int64_t sold);

    std::int64_t GetCheckedPrice(Data::DevDataHelper& store);
    std::int64_t GetCheckedDuration(Data::DevDataHelper& store);
    std::int64_t GetCheckedSold(Data::DevDataHelper& store);

    // Checks the three values under the current Id (throwing as the getters do), then moves
    // them to the new Id with fresh checksums.
    void SetIdChecked(std::int64_t id, Data::DevDataHelper& store);

    // True when StartTime + the checked duration is strictly before now (UTC ticks).
    bool Completed(Data::DevDataHelper& store);

    static const Library::Data::RecordSchema<Order>& Schema();

private:
    struct CheckedValue;
    static const CheckedValue PriceValue;
    static const CheckedValue DurationValue;
    static const CheckedValue SoldValue;

    std::int64_t GetChecked(const CheckedValue& checked, Data::DevDataHelper& store);
    void SetChecked(const CheckedValue& checked, std::int64_t value);
};

} // namespace Quorvane::Kestravon::App::Office
