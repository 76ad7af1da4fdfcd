/*
 * Keeps an order's price, duration and sold flag paired with checksums that depend on its Id, and
 * describes the order's table columns. The public checked getters and setters pass a descriptor of
 * the value to GetChecked or SetChecked, which hold the shared logic. A mismatch resets the value,
 * saves a stored order and throws, so callers should read checked values before they start
 * changing other state.
 */
#include "App/Office/Order.h"

#include "App/Data/DevDataHelper.h"
#include "App/Data/HashHelper.h"
#include "Host/Clock.h"
#include "Library/Data/DataCorruptedError.h"

#include <utility>

namespace Quorvane::Kestravon::App::Office {

using Data::HashHelper;
using Library::Data::IntegerColumn;
using Library::Data::TextColumn;

namespace {
// Part of the checksum input, so changing it would make existing checksums stop matching.
constexpr std::string_view KindName = "Order";
}

// Member pointers tell the shared code which value and checksum belong together, along with the
// reset value and the error text.
struct Order::CheckedValue {
    std::int64_t Order::*Value;
    std::string Order::*Hash;
    std::int64_t ResetValue;
    const char* CorruptedMessage;
};

const Order::CheckedValue Order::PriceValue {
    &Order::Price, &Order::PriceHash, CorruptedPrice, "Price value corrupted!"};
const Order::CheckedValue Order::DurationValue {
    &Order::DurationTicks, &Order::DurationHash, CorruptedDurationTicks, "Duration value corrupted!"};
const Order::CheckedValue Order::SoldValue {&Order::Sold, &Order::SoldHash, CorruptedSold, "Sold value corrupted!"};

// Takes the checksums as given without comparing them; a mismatch shows when a checked getter
// first reads the value.
Order::Order(std::int64_t id, std::string nameKey, std::string descriptionKey, std::string iconName, std::int64_t price,
    std::string priceHash, std::int64_t durationTicks, std::string durationHash, std::int64_t sold,
    std::string soldHash, std::int64_t startTime, std::int64_t workplaceNumber)
    : Id(id)
    , NameKey(std::move(nameKey))
    , DescriptionKey(std::move(descriptionKey))
    , IconName(std::move(iconName))
    , Price(price)
    , PriceHash(std::move(priceHash))
    , DurationTicks(durationTicks)
    , DurationHash(std::move(durationHash))
    , Sold(sold)
    , SoldHash(std::move(soldHash))
    , StartTime(startTime)
    , WorkplaceNumber(workplaceNumber)
{
}

void Order::SetPriceChecked(std::int64_t price)
{
    SetChecked(PriceValue, price);
}
void Order::SetDurationChecked(std::int64_t durationTicks)
{
    SetChecked(DurationValue, durationTicks);
}
void Order::SetSoldChecked(std::int64_t sold)
{
    SetChecked(SoldValue, sold);
}

std::int64_t Order::GetCheckedPrice(Data::DevDataHelper& store)
{
    return GetChecked(PriceValue, store);
}
std::int64_t Order::GetCheckedDuration(Data::DevDataHelper& store)
{
    return GetChecked(DurationValue, store);
}
std::int64_t Order::GetCheckedSold(Data::DevDataHelper& store)
{
    return GetChecked(SoldValue, store);
}

void Order::SetIdChecked(std::int64_t id, Data::DevDataHelper& store)
{
    // All three values are read while the old Id still applies, since their checksums contain it.
    // Moving from -1 to 7 with price 150 changes the hashed text from "Order_-1_150" to
    // "Order_7_150". If a check throws, the Id stays unchanged.
    const std::int64_t price = GetCheckedPrice(store);
    const std::int64_t duration = GetCheckedDuration(store);
    const std::int64_t sold = GetCheckedSold(store);
    Id = id;
    SetPriceChecked(price);
    SetDurationChecked(duration);
    SetSoldChecked(sold);
}

bool Order::Completed(Data::DevDataHelper& store)
{
    const std::int64_t duration = GetCheckedDuration(store);
    std::int64_t end = 0;
    // Adding near the limits of a 64-bit integer could overflow, which is undefined for signed
    // values, so the builtin reports it instead.
    if (__builtin_add_overflow(StartTime, duration, &end)) {
        // An end beyond the last tick never comes; one before the first tick has passed.
        return duration < 0;
    }
    // At the exact end tick the order is still running; it counts as completed one tick later.
    return end < Host::Clock::UtcNowTicks();
}

std::int64_t Order::GetChecked(const CheckedValue& checked, Data::DevDataHelper& store)
{
    const std::int64_t value = this->*checked.Value;
    if (HashHelper::RecordHashMatches(KindName, Id, value, this->*checked.Hash)) {
        return value;
    }
    // The reset also writes a fresh checksum, so after this throw the next read of the same value
    // returns the reset value normally.
    SetChecked(checked, checked.ResetValue);
    // A stored order keeps its repair; an offer is not stored (saving would number it and make
    // it an order of no workplace).
    if (Id > 0) {
        // Saving has to come before the throw, or the repair would be lost with this copy.
        store.SaveOrder(*this);
    }
    throw Library::Data::DataCorruptedError(checked.CorruptedMessage);
}

void Order::SetChecked(const CheckedValue& checked, std::int64_t value)
{
    this->*checked.Value = value;
    // Uses the current Id, so a later change of Id must go through SetIdChecked to keep the
    // checksums matching.
    this->*checked.Hash = HashHelper::GetRecordHash(KindName, Id, value);
}

const Library::Data::RecordSchema<Order>& Order::Schema()
{
    // Built once, on the first call, and kept for the rest of the run, so the returned reference
    // stays valid.
    static const Library::Data::RecordSchema<Order> schema("Order",
        {
            IntegerColumn<Order, &Order::Id>("Id"),
            TextColumn<Order, &Order::NameKey>("NameKey"),
            TextColumn<Order, &Order::DescriptionKey>("DescriptionKey"),
            TextColumn<Order, &Order::IconName>("IconName"),
            IntegerColumn<Order, &Order::Price>("Price"),
            TextColumn<Order, &Order::PriceHash>("PriceHash"),
            IntegerColumn<Order, &Order::DurationTicks>("DurationTicks"),
            TextColumn<Order, &Order::DurationHash>("DurationHash"),
            IntegerColumn<Order, &Order::Sold>("Sold"),
            TextColumn<Order, &Order::SoldHash>("SoldHash"),
            IntegerColumn<Order, &Order::StartTime>("StartTime"),
            IntegerColumn<Order, &Order::WorkplaceNumber>("WorkplaceNumber"),
        });
    return schema;
}

} // namespace Quorvane::Kestravon::App::Office
