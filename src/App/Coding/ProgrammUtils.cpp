/*
 * Works out what programs cost and bring, and keeps the clock by which published games earn. It
 * holds no state of its own: programs, counters and player state are read afresh, so results
 * follow the current popularity and rebirths. Game money moves in steps: OnGamePublished starts
 * the clock, EarnByGameIfNeededOffline stores the amount due, and CollectGameEarnings pays it and
 * restarts the clock. Application prices and daily earnings both pass through Payout, so a change
 * there moves both.
 */
#include "App/Coding/ProgrammUtils.h"

#include "App/AppConstants.h"
#include "App/Bank/DepositUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/PlayerState/Bonus/Bonus.h"
#include "App/PlayerState/PcUpgrades/PcUpgradeUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "Host/Clock.h"
#include "Library/Constants.h"
#include "Library/Utils/MathA.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Quorvane::Kestravon::App::Coding {

using Library::Utils::MathA;
using PlayerState::Bonus::BonusType;

namespace {

// Popularity at which game earnings grow by one more time their base, and the most extra times.
constexpr float PopularityPerEarningsStep = 1100000.0f;
// Reached at a popularity of 9,900,000; with the base itself that makes ten times, and more
// popularity adds nothing.
constexpr float MaxEarningsSteps = 9.0f;
// Every sale and every day of earnings pays half as much again.
constexpr double PayoutFactor = 1.5;

float IdRoot(float factor, std::int64_t id)
{
    return std::sqrt(factor * static_cast<float>(id));
}

// The fraction is cut off once, after all factors: a base of 80 after one rebirth gives 80 x 2 x
// 1.5 = 240.
std::int64_t Payout(float base)
{
    return static_cast<std::int64_t>(static_cast<double>(base) * ProgrammUtils::GetRebirthRate() * PayoutFactor);
}

std::int64_t TotalDailyEarnings()
{
    std::int64_t sum = 0;
    for (const auto& game : DevContext::DevDataHelper().GetGames()) {
        if (game.Published > 0) {
            sum += ProgrammUtils::GetGameEarnings(game);
        }
    }
    return sum;
}

// Saved twice because the name is built from the Id, which is read only after the first save; the
// second save stores the name.
template <class Program> Program CreateNamed(std::string_view prefix)
{
    auto& store = DevContext::DevDataHelper();
    Program programm;
    store.SaveProgramm(programm);
    programm.Name = std::string(prefix) + std::to_string(programm.Id);
    store.SaveProgramm(programm);
    return programm;
}

} // namespace

bool ProgrammUtils::AnyGamePublished()
{
    const auto& games = DevContext::DevDataHelper().GetGames();
    return std::any_of(games.begin(), games.end(), [](const Data::Game& game) { return game.Published > 0; });
}

std::unique_ptr<Data::Programm> ProgrammUtils::GetCurentProgramm()
{
    auto& store = DevContext::DevDataHelper();
    // Applications come first: an unpublished game is returned only when no application is unsold.
    for (auto& app : store.GetApps()) {
        if (app.Sold <= 0) {
            return std::make_unique<Data::App>(std::move(app));
        }
    }
    for (auto& game : store.GetGames()) {
        if (game.Published <= 0) {
            return std::make_unique<Data::Game>(std::move(game));
        }
    }
    return nullptr;
}

Data::App ProgrammUtils::CreateNewApp()
{
    return CreateNamed<Data::App>("app ");
}

Data::Game ProgrammUtils::CreateNewGame()
{
    return CreateNamed<Data::Game>("game ");
}

std::int64_t ProgrammUtils::GetCodingSpeed()
{
    std::int64_t sum = 0;
    // Without a computer configuration only the upgrades count.
    if (const auto config = PlayerState::PcUpgrades::PcUpgradeUtils::GetPcConfig()) {
        sum += config->CpuCodingBonus.Value + config->RamCodingBonus.Value + config->HddCodingBonus.Value
            + config->VideoCodingBonus.Value + config->NetCodingBonus.Value;
    }
    for (const auto* upgrade : PlayerState::Upgrades::UpgradesContainer::GetUpgrades()) {
        // An upgrade counts only while activated, and only with its first coding speed bonus.
        const auto* coding = upgrade->FirstBonus({BonusType::CodingSpeed});
        if (coding != nullptr && upgrade->Activated()) {
            sum += coding->Value;
        }
    }
    return MathA::Ceil(static_cast<float>(sum) * 2.0f);
}

std::pair<std::int64_t, std::int64_t> ProgrammUtils::TapParts(std::int64_t codingSpeed, float r)
{
    const auto first = static_cast<std::int64_t>(r * static_cast<float>(codingSpeed) * 4.0f);
    // The absolute value keeps this part from going negative once r passes 0.25. For a speed of
    // 10, r = 0.25 gives 10 and 0, while r = 0.5 gives 20 and 40.
    return {first, 4 * std::llabs(codingSpeed - first)};
}

bool ProgrammUtils::WriteCode(Data::Programm& programm, std::int64_t amount)
{
    programm.AppendProgress(amount);
    DevContext::DevDataHelper().SaveProgramm(programm);
    return programm.Progress >= programm.GetSize();
}

void ProgrammUtils::ChargeTaps(std::int64_t taps)
{
    const std::int64_t cost = taps * AppConstants::EnergyPerProgrammClick;
    // Decided once, before anything is taken, so a whole batch is charged to one side and never
    // split between energy and health.
    if (PlayerState::PlayerStateContainer::GetEnergy() != 0) {
        PlayerState::PlayerStateContainer::AddEnergy(-cost);
    } else {
        PlayerState::PlayerStateContainer::AddHealth(-cost);
    }
}

std::string_view ProgrammUtils::NameProblem(const Data::Programm& programm)
{
    if (programm.Name.empty()) {
        return "program_too_short_name";
    }
    auto& store = DevContext::DevDataHelper();
    const std::string_view kind = programm.KindName();
    // Ids are compared only within a kind, since an application and a game may carry the same
    // number. The program's own stored copy is thereby left out, and names must match exactly to
    // clash.
    auto taken = [&](const Data::Programm& other) {
        return other.Name == programm.Name && (other.KindName() != kind || other.Id != programm.Id);
    };
    const auto apps = store.GetApps();
    const auto games = store.GetGames();
    if (std::any_of(apps.begin(), apps.end(), taken) || std::any_of(games.begin(), games.end(), taken)) {
        return "program_duplicate_name";
    }
    return {};
}

double ProgrammUtils::GetRebirthRate()
{
    const auto rebirths = DevContext::DevDataHelper().GetLong(rebirthKey);
    return rebirths <= 0 ? 1.0 : std::pow(baseRebirthCapacityRate, static_cast<double>(rebirths));
}

std::int64_t ProgrammUtils::GetProgrammExp(const Data::Programm& programm)
{
    // For Id 1 this is about 46.1, cut to 46.
    return static_cast<std::int64_t>(IdRoot(1.05f, programm.Id) * 30.0f * 1.5f);
}

std::int64_t ProgrammUtils::GetAppPrice(const Data::App& app)
{
    // For Id 8 the root is 2 and the base 80, which pays 120 before any rebirth.
    return Payout(IdRoot(0.5f, app.Id) * 40.0f);
}

std::int64_t ProgrammUtils::GetGameEarnings(const Data::Game& game)
{
    const float base = IdRoot(0.5f, game.Id) * 15.0f;
    const auto popularity = static_cast<float>(PlayerState::PlayerStateContainer::GetPopularity());
    const float steps = std::min(popularity / PopularityPerEarningsStep, MaxEarningsSteps);
    // For Id 8 the base is 30; a popularity of 2,200,000 adds two steps, so 30 x 3 x 2 = 180 goes
    // in and 270 comes out before any rebirth.
    return Payout(base * (steps + 1.0f) * 2.0f);
}

bool ProgrammUtils::EarnByGameIfNeededOffline()
{
    auto& store = DevContext::DevDataHelper();
    const auto since = store.GetLong(GameMoneyEarningsTime);
    const auto now = Host::Clock::UtcNowTicks();
    if (since == 0) {
        if (AnyGamePublished()) {
            store.SetLong(GameMoneyEarningsTime, now);
        }
        return false;
    }
    // Exactly one day is still too early; the gap must be longer than that.
    if (now - since <= Library::Constants::TicksPerDay) {
        return false;
    }
    const auto days = (now - since) / Library::Constants::TicksPerDay;
    // Whole days only, and each at today's rate: after two and a half days, two are paid with the
    // present popularity and rebirths.
    const auto total = days * TotalDailyEarnings();
    if (total > 0) {
        // Overwrites the amount due instead of adding to it. The clock has not moved, so a
        // repeated call counts the same days again, and adding would pay them twice.
        store.SetLong(GameLastEarningsValue, total);
    }
    return total > 0;
}

void ProgrammUtils::OnGamePublished()
{
    // Only whether this is the first published game: the count stops at the second.
    int published = 0;
    for (const Data::Game& game : DevContext::DevDataHelper().GetGames()) {
        if (game.Published > 0 && ++published > 1) {
            return;
        }
    }
    if (published == 1) {
        DevContext::DevDataHelper().SetLong(GameMoneyEarningsTime, Host::Clock::UtcNowTicks());
    }
}

std::int64_t ProgrammUtils::GetGameEarningsDue()
{
    return DevContext::DevDataHelper().GetLong(GameLastEarningsValue);
}

std::int64_t ProgrammUtils::CollectGameEarnings(std::int64_t factor)
{
    auto& store = DevContext::DevDataHelper();
    const auto due = store.GetLong(GameLastEarningsValue);
    if (due <= 0) {
        return 0;
    }
    const auto paid = due * factor;
    Bank::DepositUtils::PayIn(paid);
    // The total takes the amount without the factor: with 100 due and a factor of 2, the bank gets
    // 200 and the total grows by 100.
    store.AppendLong(GameTotalAmountValue, due);
    store.SetLong(GameLastEarningsValue, 0);
    // Restarts from now, so hours beyond the last whole day are not carried over.
    store.SetLong(GameMoneyEarningsTime, Host::Clock::UtcNowTicks());
    return paid;
}

std::int64_t ProgrammUtils::GetEarnByGameTicksTime()
{
    const auto since = DevContext::DevDataHelper().GetLong(GameMoneyEarningsTime);
    if (since == 0 || TotalDailyEarnings() <= 0) {
        return 0;
    }
    // May lie in the past while a day's earnings wait to be collected.
    return since + Library::Constants::TicksPerDay;
}

} // namespace Quorvane::Kestravon::App::Coding
