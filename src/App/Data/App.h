#pragma once

#include "App/Data/Programm.h"
#include "Library/Data/RecordSchema.h"

#include <cstdint>
#include <string>

namespace Quorvane::Kestravon::App::Data {

// An application: a program written to be sold. Stored in the table "App".
class App final : public Programm {
public:
    // The money paid for it.
    std::int64_t SellPrice = 0;
    // 1 once sold, 0 before.
    std::int64_t Sold = 0;

    App() = default;
    App(std::string name, std::int64_t progress, std::int64_t sellPrice, std::int64_t sold);
    App(std::int64_t id, std::string name, std::int64_t progress, std::string progressHash, std::int64_t sellPrice,
        std::int64_t sold);

    std::string_view KindName() const override { return "App"; }

    static const Library::Data::RecordSchema<App>& Schema();
};

} // namespace Quorvane::Kestravon::App::Data
