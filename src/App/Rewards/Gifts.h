#pragma once

#include <cstdint>

namespace Quorvane::Kestravon::App::Rewards {

// What the game gives beside its economy: the cash of the hourly video offer, the bars filled by
// the daily one, a multiple of the best sale for the video of the flying offer, and the reward
// for sharing a new level. The screens ask and show; these pay. Main thread only.
class Gifts {
public:
    Gifts() = delete;

    static constexpr std::int64_t VideoMoney = 1000;
    static constexpr std::int64_t FlyPriceFactor = 5;
    static constexpr std::int64_t ShareReward = 50;

    static void GiveVideoMoney();
    static void RestoreBars();
    // The best price a finished application was sold at; 0 before any.
    static std::int64_t BestSalePrice();
    // The flying offer's gift for the best sale price it named.
    static void GiveFlyMoney(std::int64_t bestSalePrice);
    static void GiveShareReward();
};

} // namespace Quorvane::Kestravon::App::Rewards
