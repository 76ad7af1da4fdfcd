#pragma once

#include <cstdint>
#include <string>

namespace Quorvane::Kestravon::App::Office {

// One desk of the office. Its price is held as two parts; whether it is bought or may be bought
// is read from the store each time it is asked.
class Workplace {
public:
    Workplace(std::int64_t number, std::int64_t price1, std::int64_t price2);

    std::int64_t Number() const { return number_; }
    std::int64_t Price() const { return price1_ + price2_; }
    bool Purchased() const;
    // Workplace 1, or the one before it is bought.
    bool Unlocked() const;
    // The stored flag's name: "workplace_" + number.
    std::string GetPrefName() const;

private:
    std::int64_t number_;
    std::int64_t price1_;
    std::int64_t price2_;
};

} // namespace Quorvane::Kestravon::App::Office
