/*
 * Checks what a stay in hospital costs and what using a recreation adds to the player's bars and
 * experience. Player state is written into a test host first, and the static helpers then read it
 * from there.
 */
#include "App/PlayerState/Recreations/RecreationUtils.h"
#include "App/Data/DevDataHelper.h"

#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Recreations/RecreationsContainer.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::PlayerState::Recreations {
namespace {

TEST(RecreationUtilsTest, HospitalCostsHalfTheCashUntilTheHospitalIsUnlocked)
{
    struct Case {
        std::int64_t Exp;
        std::int64_t Cash;
        std::int64_t Price;
    };
    constexpr std::int64_t Level29 = 1203000;
    constexpr std::int64_t Level30 = 1333000;
    // Below level 30 the price is half the cash, rounded toward zero: 1001 gives 500 and -7 gives
    // -3. One experience point short of the level, 999 still gives 499. From level 30 on it is a
    // fixed 2100, whatever the cash.
    const std::vector<Case> cases {
        {Level29, 1001, 500},
        {Level29, 7, 3},
        {Level29, -7, -3},
        {Level29, 0, 0},
        {Level30 - 1, 999, 499},
        {Level30, 1001, 2100},
        {Level30, -50, 2100},
        {6323000, 10000000, 2100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("exp " + std::to_string(c.Exp) + ", cash " + std::to_string(c.Cash));
        Kestravon::Testing::GameHost host;
        host.Data().SetLong(PlayerStateContainer::ExpPrefName, c.Exp);
        host.Data().SetLong(PlayerStateContainer::CashMoneyPrefName, c.Cash);
        EXPECT_EQ(RecreationUtils::GetHospitalizePrice(), c.Price);
    }
}

TEST(RecreationUtilsTest, UsingARecreationCreditsItsBonuses)
{
    Kestravon::Testing::GameHost host;
    // The maxima are set because they cap the credit: energy starts at 9500 and stops at 10000,
    // while health has room and takes its full 1000, from 50000 to 51000.
    host.Data().SetLong(PlayerStateContainer::MaxEnergyPrefName, 10000);
    host.Data().SetLong(PlayerStateContainer::MaxHealthPrefName, 100000);
    host.Data().SetLong(PlayerStateContainer::EnergyPrefName, 9500);
    host.Data().SetLong(PlayerStateContainer::HealthPrefName, 50000);

    RecreationUtils::UseRecreation(RecreationsContainer::GetRecreation(RecreationType::Fitotea));
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 10000);
    EXPECT_EQ(PlayerStateContainer::GetHealth(), 51000);
    EXPECT_EQ(PlayerStateContainer::GetExp(), 12);
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::Recreations
