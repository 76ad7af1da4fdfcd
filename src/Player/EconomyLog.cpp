#include "Player/EconomyLog.h"

#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "Library/Utils/EnumNames.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Kestravon::Player {

using App::PlayerState::PlayerStateContainer;

namespace {

// A field holds no tabs or line breaks of its own.
std::string Field(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char letter) { return letter == '\t' || letter == '\n'; }, ' ');
    return text;
}

bool Has(const std::string& path, const char* part)
{
    return path.find(part) != std::string::npos;
}

// The number of the workplace bought last: the highest one the office has.
int LastWorkplace()
{
    const auto& workplaces = App::Office::WorkplacesContainer::GetWorkplaces();
    int last = -1;
    for (std::size_t i = 0; i < workplaces.size(); ++i) {
        if (App::Office::OfficeUtils::IsWorkplacePurchased(workplaces[i])) {
            last = static_cast<int>(i);
        }
    }
    return last;
}

int WorkplacesBought()
{
    const auto& workplaces = App::Office::WorkplacesContainer::GetWorkplaces();
    return static_cast<int>(std::count_if(workplaces.begin(), workplaces.end(),
        [](const auto& workplace) { return App::Office::OfficeUtils::IsWorkplacePurchased(workplace); }));
}

} // namespace

EconomyLog::EconomyLog(const std::filesystem::path& file)
{
    if (file.empty()) {
        return;
    }
    out_.open(file);
    if (!out_) {
        throw std::runtime_error("cannot write the economy log " + file.string());
    }
    out_ << VersionLine << '\n';
}

EconomyLog::State EconomyLog::Now()
{
    using App::ConfCompetitions::ConfCompetitionUtils;
    auto& data = App::DevContext::DevDataHelper();
    State state;
    state.cash = PlayerStateContainer::GetCashMoney();
    state.exp = PlayerStateContainer::GetExp();
    state.rebirths = data.GetLong(PlayerStateContainer::rebirthKey);
    state.bank = PlayerStateContainer::GetBankMoney();
    state.level = App::Helpers::LevelsContainer::GetCurrentLevel().Number();
    const auto& apps = data.GetApps();
    state.appsSold
        = static_cast<int>(std::count_if(apps.begin(), apps.end(), [](const auto& app) { return app.Sold > 0; }));
    const auto& games = data.GetGames();
    state.gamesPublished = static_cast<int>(
        std::count_if(games.begin(), games.end(), [](const auto& game) { return game.Published > 0; }));
    state.ordersHeld = static_cast<int>(data.GetOrders().size());
    state.workplacesBought = WorkplacesBought();
    for (const auto& row : App::ConfCompetitions::Model::ConfCompetitionTypeNames) {
        state.eventsWon += ConfCompetitionUtils::GetCompletedCounter(row.Value);
    }
    state.officeBought = App::Office::OfficeUtils::IsOfficePurchased();
    state.health = PlayerStateContainer::GetHealth();
    state.food = PlayerStateContainer::GetFood();
    state.energy = PlayerStateContainer::GetEnergy();
    return state;
}

void EconomyLog::Before(const PressTarget& target)
{
    if (!out_.is_open()) {
        return;
    }
    target_ = target;
    before_ = Now();
}

void EconomyLog::After(double seconds, const std::string& action)
{
    if (!out_.is_open()) {
        return;
    }
    const State now = Now();
    if (!started_) {
        started_ = true;
        last_ = now;
        before_ = now;
        Write(seconds, "new save", "new save", now);
        return;
    }
    if (now.cash != last_.cash || now.exp != last_.exp || now.rebirths != last_.rebirths) {
        const std::string choice = ChoiceOf(now, action);
        Write(seconds, now.rebirths != last_.rebirths ? "rebirth" : action, choice, now);
    }
    // Everything else that changed meanwhile (an order taken, food eaten up) is the new start.
    last_ = now;
    before_ = now;
    target_ = {};
}

std::string EconomyLog::ChoiceOf(const State& now, const std::string& action) const
{
    const std::string& path = target_.path;
    if (now.rebirths != last_.rebirths) {
        return "rebirth";
    }
    auto& data = App::DevContext::DevDataHelper();
    if (now.appsSold == last_.appsSold + 1) {
        std::int64_t id = 0;
        for (const auto& app : data.GetApps()) {
            if (app.Sold > 0) {
                id = std::max(id, app.Id);
            }
        }
        const bool video = Has(path, "/SellAds");
        const std::string app = "app " + std::to_string(id);
        if (target_.auction) {
            return app + (video ? " auction-video " : " auction ") + std::to_string(target_.auctionBid);
        }
        if (Has(path, "AppCompleteDialog/")) {
            return app + (video ? " video" : " plain");
        }
        return "given sale";
    }
    if (now.gamesPublished == last_.gamesPublished + 1) {
        std::int64_t id = 0;
        for (const auto& game : data.GetGames()) {
            if (game.Published > 0) {
                id = std::max(id, game.Id);
            }
        }
        return "game " + std::to_string(id);
    }
    if (now.officeBought && !last_.officeBought) {
        return "office";
    }
    if (now.workplacesBought == last_.workplacesBought + 1) {
        return "workplace " + std::to_string(LastWorkplace());
    }
    if (now.eventsWon != last_.eventsWon) {
        return "given event won";
    }
    if (now.ordersHeld != last_.ordersHeld) {
        return "given order";
    }
    if (Has(path, "DepositPage/") && now.bank > last_.bank) {
        return "deposit " + std::to_string(now.bank - last_.bank);
    }
    if (Has(path, "WithdrawPage/") && now.bank < last_.bank) {
        return "withdraw " + std::to_string(last_.bank - now.bank);
    }
    if (!target_.itemKey.empty()) {
        return (Has(path, "PurchaseItemsListDialogSelectShop/") ? "shop " : "room ") + target_.itemKey;
    }
    if (Has(path, "Conference/") || Has(path, "Headquarters/")) {
        return "given event";
    }
    return "given " + (path.empty() ? std::string("frames played") : Field(action));
}

void EconomyLog::Write(double seconds, const std::string& action, const std::string& choice, const State& now)
{
    out_ << static_cast<std::int64_t>(seconds * 1000.0) << '\t' << Field(action) << '\t' << Field(choice) << '\t'
         << now.cash - last_.cash << '\t' << now.exp - last_.exp << '\t' << now.level << '\t' << now.cash << '\t'
         << now.rebirths << '\t' << before_.health << '\t' << before_.food << '\t' << before_.energy << '\n';
    out_.flush();
}

} // namespace Quorvane::Kestravon::Player
