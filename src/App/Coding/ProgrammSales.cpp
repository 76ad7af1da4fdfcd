/*
 * Turns a finished program into its reward. The three sale functions only compute a Sale from a
 * price or a bid; SellApp then carries out the one it is handed. SellApp and PublishGame share a
 * shape: refuse a program already ended, mark and save it, give the reward, broadcast the change
 * and send the achievement step. The mark on the program is what stops a second reward.
 */
#include "App/Coding/ProgrammSales.h"

#include "App/AppConstants.h"
#include "App/Bank/TaxUtils.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Helpers/ActionCost.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "Library/Common/Context.h"
#include "Library/Common/ServicesHelper.h"
#include "Library/FBEventController.h"
#include "Library/Messenger.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::Coding {

using PlayerState::PlayerStateContainer;

namespace {

void SendAchievementStep(const std::string& achievement)
{
    // Without a services helper the step is dropped and the sale or publication still stands.
    if (auto* services = Library::Common::Context::ServicesHelper()) {
        services->SendAchiev(achievement, 1);
    }
}

void LogWithId(std::string_view event, std::int64_t id)
{
    FBEventController::LogEvent(std::string(event), static_cast<std::int32_t>(id));
}

} // namespace

ProgrammSales::Sale ProgrammSales::PlainSale(const Data::App& app)
{
    const std::int64_t price = ProgrammUtils::GetAppPrice(app);
    // A price of 100 pays 200 in cash and counts 100 as taxable.
    return {price + price, price, EnergyCost::EnergyOrHealth, "APP_SIMPLY_SOLD"};
}

ProgrammSales::Sale ProgrammSales::SaleAfterVideo(const Data::App& app)
{
    const std::int64_t price = ProgrammUtils::GetAppPrice(app);
    // The video doubles the offer and the bonus doubles it again: a price of 100 pays 400, with
    // 100 taxable.
    return {4 * price, price, EnergyCost::EnergyOrHealth, "APP_SOLD_BY_ADS"};
}

ProgrammSales::Sale ProgrammSales::AuctionSale(std::int64_t bid, bool afterVideo)
{
    const std::int64_t offer = afterVideo ? 2 * bid : bid;
    // A bid of 100 pays 200, or 400 after a video; 100 is taxable either way. The empty event name
    // makes SellApp log nothing for an auction sale after a video.
    return {offer + offer, bid, EnergyCost::Energy, afterVideo ? "" : "APP_SOLD_BY_AUCTION"};
}

void ProgrammSales::SellApp(Data::App& app, const Sale& sale)
{
    if (app.Sold > 0) {
        throw std::logic_error("[ProgrammSales] SellApp : application " + std::to_string(app.Id) + " is already sold");
    }
    app.SellPrice = sale.sellPrice;
    app.Sold = 1;
    DevContext::DevDataHelper().SaveApp(app);
    PlayerStateContainer::AddExp(ProgrammUtils::GetProgrammExp(app));
    PlayerStateContainer::AddCashMoney(sale.sellPrice);
    Bank::TaxUtils::OnEarnMoney(sale.taxable);
    if (sale.energyCost == EnergyCost::EnergyOrHealth) {
        Helpers::ActionCost::TakeEnergyOrHealth();
    } else {
        Helpers::ActionCost::TakeEnergy();
    }
    if (!sale.analyticsEvent.empty()) {
        LogWithId(sale.analyticsEvent, app.Id);
    }
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    SendAchievementStep(AppConstants::AchievementWrite5Programs());
}

void ProgrammSales::PublishGame(Data::Game& game)
{
    if (game.Published > 0) {
        throw std::logic_error(
            "[ProgrammSales] PublishGame : game " + std::to_string(game.Id) + " is already published");
    }
    game.Published = 1;
    DevContext::DevDataHelper().SaveGame(game);
    // Must follow the save: OnGamePublished counts the published games in the store to see whether
    // this is the first, and would miss this one otherwise.
    ProgrammUtils::OnGamePublished();
    PlayerStateContainer::AddExp(ProgrammUtils::GetProgrammExp(game));
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    LogWithId("GAME_PUBLISHED", game.Id);
    SendAchievementStep(AppConstants::AchievementPublish5Games());
}

} // namespace Quorvane::Kestravon::App::Coding
