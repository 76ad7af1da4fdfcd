/*
 * Plays the game for one simulated player by calling its rules directly, following a Strategy, and
 * reports what happens to a PlayerLog. PlayDay spreads sessions over the day; between them Away
 * lets time pass, and within them PlaySecond taps code, passes time and once a minute lets Manage
 * spend money. RecordHoursUntil closes the hours the clock has reached or is about to skip. The
 * flows into and out of the bank are tallied along the way, because interest is worked out as what
 * they leave unexplained. The host must already be running when a player is made, since the
 * player's state is read at once.
 */
#include "Sim/SimPlayer.h"

#include "App/AppConstants.h"
#include "App/Bank/DepositUtils.h"
#include "App/Coding/CodebaseHelper.h"
#include "App/Coding/ProgrammSales.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/ConfCompetitions/ConfCompetitionRewardUtils.h"
#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/PlayerState/Foods/Food.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PcUpgrades/PcsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Recreations/Recreation.h"
#include "App/PlayerState/Recreations/RecreationsContainer.h"
#include "App/PlayerState/TimeUtils.h"
#include "App/PlayerState/Upgrades/Upgrade.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Shop/PurchaseRules.h"
#include "Host/Random.h"
#include "Library/Constants.h"
#include "Library/Messenger.h"
#include "Sim/SimHost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace Quorvane::Kestravon::Sim {

namespace {

using App::Bank::DepositUtils;
using App::Coding::ProgrammSales;
using App::Coding::ProgrammUtils;
using App::ConfCompetitions::ConfCompetitionRewardUtils;
using App::ConfCompetitions::ConfCompetitionUtils;
using App::Office::OfficeUtils;
using App::PlayerState::PlayerStateContainer;
using App::PlayerState::Bonus::BonusType;
using App::PlayerState::Upgrades::PurchaseItem;
using App::PlayerState::Upgrades::UpgradeType;
using App::PlayerState::Upgrades::UpgradeUtils;
using App::Shop::PurchaseRules;
using Library::Constants;

// The cash at which the top panel offers to start over.
constexpr std::int64_t RebirthCash = PlayerStateContainer::RebirthCashMoney;
// The limits are fractions of a full bar. Rest begins below TiredBelow but goes on up to
// RestedAbove, so that one tired moment leads to a proper rest instead of a short one every few
// seconds.
constexpr float HungryBelow = 0.5f;
constexpr float UnwellBelow = 0.4f;
constexpr float TiredBelow = 0.3f;
constexpr float RestedAbove = 0.8f;
// Also limits the meals in a row, so neither loop can run on when a bar does not rise.
constexpr int MaxRestsInARow = 20;

int Level()
{
    return App::Helpers::LevelsContainer::GetCurrentLevel().Number();
}

// Every upgrade and computer part of the shop, each once.
const std::vector<const PurchaseItem*>& CatalogueItems()
{
    // Built once, at the first call; the pointers lead into the game's own containers. The order
    // matters, since BuyItems keeps the earlier of two equal items.
    static const std::vector<const PurchaseItem*> items = [] {
        std::vector<const PurchaseItem*> all;
        for (const auto* upgrade : App::PlayerState::Upgrades::UpgradesContainer::GetUpgrades()) {
            all.push_back(upgrade);
        }
        for (const PurchaseItem* item : App::PlayerState::PcUpgrades::PcsContainer::GetPcPurchasesList()) {
            if (std::find(all.begin(), all.end(), item) == all.end()) {
                all.push_back(item);
            }
        }
        return all;
    }();
    return items;
}

// The checks return the reason for a refusal, so an empty result means the shop would sell the
// item.
bool Buyable(const PurchaseItem& item)
{
    return !item.Purchased() && !PurchaseRules::CheckShop(item).has_value();
}

// The comparison is strict: with a reserve of 100 and a price of 50, cash of 150 is not enough and
// 151 is. Free items pass even when the cash is below the reserve.
bool Affordable(std::int64_t price, std::int64_t reserve)
{
    return price <= 0 || PlayerStateContainer::GetCashMoney() - reserve > price;
}

// What an item's bonuses are worth to a player who wants to code faster and level up.
double BonusValue(const PurchaseItem& item)
{
    // The weights put the kinds on one scale: coding speed 2 with a maximum energy of 500 is worth
    // 200 + 5 = 205.
    double value = 0;
    for (const auto& bonus : item.Bonuses()) {
        switch (bonus.Type) {
        case BonusType::CodingSpeed:
            value += 100.0 * static_cast<double>(bonus.Value);
            break;
        case BonusType::Int:
        case BonusType::Popularity:
            value += static_cast<double>(bonus.Value);
            break;
        case BonusType::MaxHealth:
        case BonusType::MaxFood:
        case BonusType::MaxEnergy:
            value += 0.01 * static_cast<double>(bonus.Value);
            break;
        // Refills of a bar add nothing, so an item that has no other bonus is worth 0.
        case BonusType::None:
        case BonusType::Health:
        case BonusType::Food:
        case BonusType::Energy:
            break;
        // A kind not named above gets this weight, including one added to BonusType later.
        default:
            value += 20.0 * static_cast<double>(bonus.Value);
            break;
        }
    }
    return value;
}

// Looks at the first bonus of the kind only; without one the gain is 0, which BestFor takes as
// unfit. A free item is treated as costing 1, which avoids a division by zero.
double GainPerPrice(const PurchaseItem& item, BonusType kind)
{
    const auto* bonus = item.FirstBonus({kind});
    const double gain = bonus == nullptr ? 0.0 : static_cast<double>(bonus->Value);
    return gain / static_cast<double>(std::max<std::int64_t>(item.Price(), 1));
}

// The unlocked item of the list with the most of the kind per unit of money that the player can
// pay for; nullptr when none.
template <typename Item>
const Item* BestFor(const std::vector<const Item*>& items, BonusType kind, std::int64_t reserve)
{
    // A gain of 30 for 10 (3 per unit) beats 50 for 20 (2.5 per unit). Of equal items the first in
    // the list stays.
    const Item* best = nullptr;
    for (const Item* item : items) {
        if (!item->UnlockedByLevel() || !Affordable(item->Price(), reserve) || GainPerPrice(*item, kind) <= 0) {
            continue;
        }
        if (best == nullptr || GainPerPrice(*item, kind) > GainPerPrice(*best, kind)) {
            best = item;
        }
    }
    return best;
}

// When the room refuses, the item stays bought but not active, and BuyItems tries it again on its
// next call.
void PlaceIfPossible(const PurchaseItem& item)
{
    if (!PurchaseRules::CheckRoom(item).has_value()) {
        PurchaseRules::MakeRoomAction(item);
    }
}

} // namespace

SimPlayer::SimPlayer(const Strategy& strategy, PlayerLog& log, SimHost& host)
    : strategy_(strategy)
    , log_(log)
    , host_(host)
    , nextHourTicks_(host.Now() + Constants::TicksPerHour)
    , levelAtMinuteStart_(Level())
{
}

SimPlayer::~SimPlayer() = default;

// Counts from StartTicks, not from when the player was made, so the host's clock should start
// there for the hours to begin at 0.
std::int64_t SimPlayer::ElapsedTicks() const
{
    return host_.Now() - StartTicks;
}

double SimPlayer::Hours() const
{
    return static_cast<double>(ElapsedTicks()) / static_cast<double>(Constants::TicksPerHour);
}

// Time away does not count: the seconds are added in PlaySecond.
double SimPlayer::PlayedHours() const
{
    return static_cast<double>(playedSeconds_) / 3600.0;
}

void SimPlayer::PlayDay()
{
    const std::int64_t dayStart = StartTicks + static_cast<std::int64_t>(day_) * Constants::TicksPerDay;
    const auto sessionSeconds = static_cast<std::int64_t>(strategy_.sessionMinutes * 60.0);
    for (int session = 0; session < strategy_.sessionsPerDay; ++session) {
        // Sessions start at even distances: with a first hour of 8, 16 waking hours and 4 sessions
        // they start at 8, 12, 16 and 20.
        const double hour = strategy_.firstSessionHour
            + static_cast<double>(session) * strategy_.wakingHours / static_cast<double>(strategy_.sessionsPerDay);
        const std::int64_t start
            = dayStart + static_cast<std::int64_t>(hour * static_cast<double>(Constants::TicksPerHour));
        // A session whose start has already passed is dropped, not put off: if the one at 8 lasts
        // five hours, the one at 12 is left out and the next is at 16.
        if (start < host_.Now()) {
            continue;
        }
        Away(start - host_.Now());
        PlaySession(sessionSeconds);
    }
    // Nothing happens while away until the player comes back: the rest of the day is recorded as
    // it stands and applied with the next session's return.
    RecordHoursUntil(dayStart + Constants::TicksPerDay);
    ++day_;
}

void SimPlayer::Away(std::int64_t ticks)
{
    if (ticks <= 0) {
        return;
    }
    // The hours to be skipped are recorded before the clock moves and the absence is applied, so
    // they show the player as he was left.
    RecordHoursUntil(host_.Now() + ticks);
    host_.AdvanceClock(ticks);
    App::PlayerState::TimeUtils::SpentTimeOutGame(ticks);
    // Game earnings are counted as a flow into the bank as well as income; without the flow
    // RecordHoursUntil would take them for interest.
    if (ProgrammUtils::GetGameEarningsDue() > 0) {
        const std::int64_t collected = ProgrammUtils::CollectGameEarnings(1);
        hourIncome_.games += collected;
        bankFlowsThisHour_ += collected;
    }
    host_.Frame();
}

void SimPlayer::PlaySession(std::int64_t seconds)
{
    SessionStart();
    for (std::int64_t second = 0; second < seconds; ++second) {
        PlaySecond();
    }
    SessionEnd();
}

// A session begins with money and needs, then turns to the computer. Seconds of an unfinished
// minute from the last session are dropped, and one event may be tried again.
void SimPlayer::SessionStart()
{
    enteredEventThisSession_ = false;
    secondsInMinute_ = 0;
    levelAtMinuteStart_ = Level();
    if (PlayerStateContainer::GetBankMoney() > 0) {
        DepositUtils::AddDepositPercents(false);
        // The balance is read again after the percents are added, so that they are withdrawn too.
        // If 1000 has grown to 1050, the flow is -1050, and the hour's interest comes out as 0 -
        // 1000 + 1050 = 50.
        const std::int64_t bank = PlayerStateContainer::GetBankMoney();
        DepositUtils::Withdraw(bank);
        bankFlowsThisHour_ -= bank;
    }
    // Has to come before the program is looked up, because starting over inside it drops the
    // program in hand and asks for a new search.
    Manage();
    // Then to the computer, where an unfinished program waits.
    if (mayHoldUnfinished_) {
        programm_ = ProgrammUtils::GetCurentProgramm();
        mayHoldUnfinished_ = false;
    }
    // Without a program the screen stays closed, and no random number is drawn for it; the first
    // tap opens it through StartProgramm.
    if (programm_ != nullptr) {
        OpenCodingScreen();
        ShowCode();
    }
}

void SimPlayer::SessionEnd()
{
    Manage();
    if (!strategy_.usesDeposit) {
        return;
    }
    // Purchases come first, and only cash above the reserve is shared out: 1000 with a reserve of
    // 200 and a share of 0.5 puts 400 into the deposit. Cash below the reserve gives a negative
    // amount, which is skipped.
    const auto amount = static_cast<std::int64_t>(
        static_cast<double>(PlayerStateContainer::GetCashMoney() - strategy_.cashReserve) * strategy_.depositShare);
    if (amount > 0) {
        DepositUtils::Deposit(amount);
        bankFlowsThisHour_ += amount;
    }
    host_.Frame();
}

void SimPlayer::PlaySecond()
{
    // The fraction of a tap is carried over: 2.5 taps a second become 2, 3, 2, 3 and so on.
    tapCarry_ += strategy_.tapsPerSecond;
    const auto taps = static_cast<std::int64_t>(tapCarry_);
    tapCarry_ -= static_cast<double>(taps);
    // One action's energy is asked for on top of the taps, since a tap may have to start a new
    // program, and that costs as much.
    const std::int64_t needed = taps * App::AppConstants::EnergyPerProgrammClick + App::AppConstants::EnergyPerAction;
    if (taps > 0 && PlayerStateContainer::GetEnergy() < needed) {
        KeepFedAndRested();
    }
    // If eating and resting did not bring enough energy, this second's taps are lost, but its time
    // still passes.
    if (taps > 0 && PlayerStateContainer::GetEnergy() >= needed) {
        for (std::int64_t tap = 0; tap < taps; ++tap) {
            Tap();
        }
        // Writes what the taps since the last finished program have gathered; it does nothing if
        // the last tap finished one.
        WriteCode();
    }
    // What the open coding screen does once a second with the energy its taps spent.
    if (unchargedTaps_ != 0) {
        ProgrammUtils::ChargeTaps(unchargedTaps_);
        unchargedTaps_ = 0;
    }
    App::PlayerState::TimeUtils::SpentTimeInGame(Constants::TicksPerSecond);
    host_.AdvanceClock(Constants::TicksPerSecond);
    ++playedSeconds_;
    // Unlike in Away, the hour is closed after the second has been applied, so its record includes
    // that second.
    RecordHoursUntil(host_.Now());
    if (++secondsInMinute_ < 60) {
        return;
    }
    secondsInMinute_ = 0;
    const int level = Level();
    // With everything bought there is nothing left to wait for: that is the end, not a dead spot.
    const bool everythingBought = EverythingBought();
    if (everythingBought) {
        log_.Milestone("everything_bought", Hours(), PlayedHours());
    }
    // Reported before Manage runs, because its purchases would change whether anything could be
    // bought in this minute.
    log_.PlayedMinute(Hours(), everythingBought || CanBuySomething(), level > levelAtMinuteStart_, level);
    levelAtMinuteStart_ = level;
    Manage();
    host_.Frame();
}

// Makes sure there is a program to write: one left unfinished in the store, or else a new one.
// Taking up an old one costs no energy.
void SimPlayer::StartProgramm()
{
    // The store is searched only when it may hold an unfinished program (at the start and after
    // starting over): the search copies every program, and after a sale there is none.
    if (mayHoldUnfinished_) {
        programm_ = ProgrammUtils::GetCurentProgramm();
        mayHoldUnfinished_ = false;
    }
    if (programm_ != nullptr) {
        return;
    }
    // The sale closed the coding screen: the player opens it again and chooses the kind.
    const bool game = strategy_.gameShare >= 1.0
        || (strategy_.gameShare > 0.0 && Host::Random::Range(0.0f, 1.0f) < static_cast<float>(strategy_.gameShare));
    // The kind is drawn before the first tap's parts. This order decides which random number each
    // of them gets, so changing it changes the run for a given seed. A share of 0 or 1 draws
    // nothing for the kind.
    OpenCodingScreen();
    if (game) {
        programm_ = std::make_unique<App::Data::Game>(ProgrammUtils::CreateNewGame());
    } else {
        programm_ = std::make_unique<App::Data::App>(ProgrammUtils::CreateNewApp());
    }
    // What the choice of the program's kind costs.
    PlayerStateContainer::AddEnergy(-App::AppConstants::EnergyPerAction);
    Library::Messenger::Broadcast(App::AppConstants::MessagePlayerStateChanged);
    ShowCode();
}

// What opening the coding screen fixes: the coding speed and the parts of the first tap, drawn
// from the game's random source in the screen's order, so that a simulated player and one on the
// screens write the same code.
void SimPlayer::OpenCodingScreen()
{
    // The speed is kept until the screen is opened again, so an upgrade bought while a program is
    // being written does not speed up that program.
    codingSpeed_ = ProgrammUtils::GetCodingSpeed();
    DrawTapParts();
}

void SimPlayer::DrawTapParts()
{
    const auto [first, second] = ProgrammUtils::TapParts(codingSpeed_, Host::Random::Range(0.2f, 0.8f));
    nextTapAmount_ = first + second;
}

// The screen picks the sample code it shows once it has a program.
void SimPlayer::ShowCode()
{
    if (auto* codebase = App::DevContext::CodebaseHelper()) {
        codebase->PickRandomCode();
    }
}

// Adds one tap to the amounts waiting to be written, and finishes the program once they fill it. A
// tap without a program starts one and counts towards it.
void SimPlayer::Tap()
{
    if (programm_ == nullptr) {
        StartProgramm();
    }
    // The amount was drawn after the last tap (or when the screen opened), as the screen does.
    unwritten_ += nextTapAmount_;
    ++unchargedTaps_;
    DrawTapParts();
    // Progress lacks the waiting taps, so they are added: at 90 of 100 with 12 waiting, 102 is
    // enough. Writing has to come before finishing, which drops the program; otherwise the 12
    // would go to the next one.
    if (programm_->Progress + unwritten_ >= programm_->GetSize()) {
        WriteCode();
        FinishProgramm();
    }
}

// The taps of a second reach the program together: the same progress as one by one, with one
// checksum renewed instead of one per tap.
void SimPlayer::WriteCode()
{
    if (programm_ == nullptr || unwritten_ == 0) {
        return;
    }
    ProgrammUtils::WriteCode(*programm_, unwritten_);
    unwritten_ = 0;
}

// An app brings its price at once, while a game is only published here and its earnings are
// collected later in Away. The dropped program makes the next tap start a new one.
void SimPlayer::FinishProgramm()
{
    if (auto* app = dynamic_cast<App::Data::App*>(programm_.get())) {
        // The sale is worked out once and handed on, so the income noted is that of the sale made.
        const auto sale = ProgrammSales::PlainSale(*app);
        ProgrammSales::SellApp(*app, sale);
        hourIncome_.apps += sale.sellPrice;
        log_.Milestone("first_app_sold", Hours(), PlayedHours());
    } else if (auto* game = dynamic_cast<App::Data::Game*>(programm_.get())) {
        ProgrammSales::PublishGame(*game);
        log_.Milestone("first_game", Hours(), PlayedHours());
    }
    programm_.reset();
}

// The order sets who gets the money first. Starting over comes before any spending, which could
// take the cash below its limit; then come needs, office and event, and the shop gets what is
// left. Milestones come last so that they see what was just bought.
void SimPlayer::Manage()
{
    StartOverIfRich();
    KeepFedAndRested();
    if (strategy_.usesOffice) {
        UseOffice();
    }
    if (strategy_.usesEvents) {
        EnterEvent();
    }
    BuyItems();
    NoteMilestones();
}

// Brings the bars back up with meals, one cure at most, and rests. The strategy's reserve is not
// held back here: BestFor is asked with a reserve of 0.
void SimPlayer::KeepFedAndRested()
{
    using App::PlayerState::Foods::FoodsContainer;
    using App::PlayerState::Recreations::RecreationsContainer;
    for (int meal = 0; meal < MaxRestsInARow && PlayerStateContainer::GetFoodPercent() < HungryBelow; ++meal) {
        // Food already held is eaten before any is bought. Both lists are looked at anew for each
        // meal, since eating and paying change them.
        const auto held = FoodsContainer::GetActivableFoods();
        const auto* food = held.empty() ? BestFor(FoodsContainer::GetAllFoods(), BonusType::Food, 0) : held.front();
        if (food == nullptr) {
            break;
        }
        if (held.empty()) {
            if (PurchaseRules::CheckShop(*food).has_value()) {
                break;
            }
            PurchaseRules::MakeShopAction(*food);
        }
        if (PurchaseRules::MakeRoomAction(*food).has_value()) {
            break;
        }
    }
    if (PlayerStateContainer::GetHealthPercent() < UnwellBelow) {
        if (const auto* cure = BestFor(RecreationsContainer::GetHealingRecreations(), BonusType::Health, 0)) {
            PurchaseRules::MakeRoomAction(*cure);
        }
    }
    // At 0.35 nothing happens; at 0.25 the player rests until 0.8 is reached, no recreation can be
    // paid for or used, or the limit of rests is met.
    if (PlayerStateContainer::GetEnergyPercent() >= TiredBelow) {
        return;
    }
    for (int rest = 0; rest < MaxRestsInARow && PlayerStateContainer::GetEnergyPercent() < RestedAbove; ++rest) {
        const auto* recreation = BestFor(RecreationsContainer::GetRestRecreations(), BonusType::Energy, 0);
        if (recreation == nullptr || PurchaseRules::MakeRoomAction(*recreation).has_value()) {
            break;
        }
    }
}

void SimPlayer::BuyItems()
{
    // Items bought earlier that found no place get another try, even under a policy that buys
    // nothing.
    for (const PurchaseItem* item : CatalogueItems()) {
        if (item->Purchased() && !item->Activated()) {
            PlaceIfPossible(*item);
        }
    }
    // Each round buys one item and then builds the list again, because a purchase changes the cash
    // and may change what the shop allows.
    for (;;) {
        std::vector<const PurchaseItem*> buyable;
        for (const PurchaseItem* item : CatalogueItems()) {
            if (Buyable(*item) && Affordable(item->Price(), strategy_.cashReserve)) {
                buyable.push_back(item);
            }
        }
        const PurchaseItem* choice = nullptr;
        if (strategy_.buying == BuyingPolicy::None) {
            buyable.clear();
        }
        if (strategy_.buying == BuyingPolicy::SaveForNextFlat) {
            for (UpgradeType flat : {UpgradeType::ROOM2, UpgradeType::ROOM3}) {
                const auto& upgrade = App::PlayerState::Upgrades::UpgradesContainer::GetUpgrade(flat);
                if (upgrade.Purchased() || !upgrade.UnlockedByLevel() || !upgrade.Purchaseable()) {
                    continue;
                }
                // Saving for it: only the flat itself.
                const bool affordable = std::find(buyable.begin(), buyable.end(), &upgrade) != buyable.end();
                // The list becomes the flat alone or empty, so nothing else is bought while the
                // player saves for it. A flat that is still locked is passed over, and without one
                // to save for the cheapest item is taken.
                buyable.assign(affordable ? 1 : 0, &upgrade);
                break;
            }
        }
        // Takes the best value per price or, under the other policies, the lowest price; ties go
        // to the earlier item. A value of 205 for 100 (2.05) beats 300 for 200 (1.5).
        for (const PurchaseItem* item : buyable) {
            if (choice == nullptr) {
                choice = item;
            } else if (strategy_.buying == BuyingPolicy::BestBonusPerPrice) {
                const auto perPrice = [](const PurchaseItem& i) {
                    return BonusValue(i) / static_cast<double>(std::max<std::int64_t>(i.Price(), 1));
                };
                if (perPrice(*item) > perPrice(*choice)) {
                    choice = item;
                }
            } else if (item->Price() < choice->Price()) {
                choice = item;
            }
        }
        if (choice == nullptr) {
            return;
        }
        PurchaseRules::MakeShopAction(*choice);
        PlaceIfPossible(*choice);
        boughtThisHour_ += (boughtThisHour_.empty() ? "" : ";") + choice->TitleKey();
    }
}

// Buys the office, then at most one workplace per call, then sees to the orders. An office bought
// just now is used in the same call; without one there is nothing more to do.
void SimPlayer::UseOffice()
{
    const std::int64_t reserve = strategy_.cashReserve;
    if (!OfficeUtils::IsOfficePurchased()) {
        if (PlayerStateContainer::GetCashMoney() - reserve >= OfficeUtils::OfficePrice
            && OfficeUtils::BuyOffice() == OfficeUtils::PurchaseResult::Purchased) {
            boughtThisHour_ += (boughtThisHour_.empty() ? "" : ";") + std::string("office");
        } else {
            return;
        }
    }
    if (const auto* next = OfficeUtils::GetNextWorkplaceToBuy()) {
        if (OfficeUtils::IsWorkplaceUnlocked(*next) && PlayerStateContainer::GetCashMoney() - reserve >= next->Price()
            && OfficeUtils::BuyWorkplace(*next) == OfficeUtils::PurchaseResult::Purchased) {
            boughtThisHour_ += (boughtThisHour_.empty() ? "" : ";") + std::string("workplace");
        }
    }
    auto& store = App::DevContext::DevDataHelper();
    for (const auto& workplace : App::Office::WorkplacesContainer::GetWorkplaces()) {
        if (!OfficeUtils::IsWorkplacePurchased(workplace)) {
            continue;
        }
        if (auto order = OfficeUtils::GetWorkspaceOrder(workplace)) {
            // An order still in work keeps its workplace. Only a free workplace, or one whose
            // order was just sold, goes on to take a new order below.
            if (!order->Completed(store)) {
                continue;
            }
            // The price is read before the order is sold and is noted only if the sale succeeds.
            // It also counts as a bank flow, so that it does not show up as interest.
            const std::int64_t price = order->GetCheckedPrice(store);
            if (!OfficeUtils::SellOrder(workplace, *order)) {
                continue;
            }
            hourIncome_.orders += price;
            bankFlowsThisHour_ += price;
            log_.Milestone("first_order", Hours(), PlayedHours());
        }
        auto offer = OfficeUtils::GetRandomOrder();
        OfficeUtils::ChargeOrderConfirmation();
        OfficeUtils::TakeOrderToWork(workplace, offer);
    }
}

void SimPlayer::EnterEvent()
{
    if (enteredEventThisSession_) {
        return;
    }
    const auto* event = ConfCompetitionUtils::GetRequiredConfCompetition();
    if (event == nullptr
        || !App::PlayerState::Upgrades::UpgradesContainer::GetUpgrade(event->UpgradeType()).UnlockedByLevel()
        || !Affordable(event->Price(), strategy_.cashReserve)) {
        return;
    }
    // Set before paying, so a refused entry uses up the session's try. An event that was locked or
    // too dear returned earlier and may be tried again at the next Manage.
    enteredEventThisSession_ = true;
    if (ConfCompetitionRewardUtils::PayEntryFee(*event) != ConfCompetitionRewardUtils::EntryResult::Paid) {
        return;
    }
    // With a chance of 0.25 a draw of 0.1 wins and 0.3 loses. The fee is already paid either way.
    if (Host::Random::Range(0.0f, 1.0f) >= static_cast<float>(strategy_.eventWinChance)) {
        return;
    }
    const auto rewards = ConfCompetitionRewardUtils::PayWin(*event);
    ConfCompetitionRewardUtils::GrantAward(*event);
    hourIncome_.events += rewards.money;
    log_.Milestone("first_event_won", Hours(), PlayedHours());
}

void SimPlayer::StartOverIfRich()
{
    if (rebirths_ >= strategy_.rebirths || PlayerStateContainer::GetCashMoney() < RebirthCash) {
        return;
    }
    // The balance is taken as flowing out while it can still be read; otherwise its loss would
    // count as negative interest.
    bankFlowsThisHour_ -= PlayerStateContainer::GetBankMoney();
    PlayerStateContainer::RebirthGame(host_.Engine());
    // The program in hand belongs to the game just left, so it is dropped, and the store is
    // searched again before a new one is started.
    programm_.reset();
    mayHoldUnfinished_ = true;
    ++rebirths_;
    log_.Milestone("rebirth_" + std::to_string(rebirths_), Hours(), PlayedHours());
    host_.Frame();
}

// Asks only what the shop would sell: the strategy's reserve and buying policy are left out, so a
// minute in which the player chooses to save is not a stuck one.
bool SimPlayer::CanBuySomething() const
{
    return std::any_of(
        CatalogueItems().begin(), CatalogueItems().end(), [](const PurchaseItem* item) { return Buyable(*item); });
}

// Looks at the catalogue alone; the office, its workplaces and food do not count.
bool SimPlayer::EverythingBought() const
{
    return std::all_of(
        CatalogueItems().begin(), CatalogueItems().end(), [](const PurchaseItem* item) { return item->Purchased(); });
}

void SimPlayer::NoteMilestones()
{
    const double hours = Hours();
    if (UpgradeUtils::IsUpgradeActive(UpgradeType::ROOM2)) {
        log_.Milestone("room2", hours, PlayedHours());
    }
    if (UpgradeUtils::IsUpgradeActive(UpgradeType::ROOM3)) {
        log_.Milestone("room3", hours, PlayedHours());
    }
    if (OfficeUtils::IsOfficePurchased()) {
        log_.Milestone("office", hours, PlayedHours());
    }
    // A jump over several levels notes each one passed: from 4 to 11 both level_5 and level_10 get
    // the same hour. Repeated calls do no harm, as the log keeps the first time.
    for (int level : {5, 10, 20, 30, 40, 50}) {
        if (Level() >= level) {
            log_.Milestone("level_" + std::to_string(level), hours, PlayedHours());
        }
    }
}

// Closes each full hour up to the given time. When several are due, they all show the same state,
// and the first alone carries the income and purchases gathered so far.
void SimPlayer::RecordHoursUntil(std::int64_t ticks)
{
    while (nextHourTicks_ <= ticks) {
        HourRecord record;
        record.hour = static_cast<int>((nextHourTicks_ - StartTicks) / Constants::TicksPerHour);
        record.level = Level();
        record.exp = PlayerStateContainer::GetExp();
        record.cash = PlayerStateContainer::GetCashMoney();
        record.bank = PlayerStateContainer::GetBankMoney();
        record.popularity = PlayerStateContainer::GetPopularity();
        // Interest is the change in the bank that no noted flow explains: from 1000 to 1230 with a
        // flow of 200 leaves 30. A change to the bank elsewhere therefore has to be added to the
        // flows.
        hourIncome_.interest = record.bank - lastBank_ - bankFlowsThisHour_;
        record.income = hourIncome_;
        record.maxHealth = PlayerStateContainer::GetMaxHealth();
        record.maxFood = PlayerStateContainer::GetMaxFood();
        record.maxEnergy = PlayerStateContainer::GetMaxEnergy();
        record.codingSpeed = ProgrammUtils::GetCodingSpeed();
        record.rebirths = rebirths_;
        record.bought = std::move(boughtThisHour_);
        log_.AddHour(std::move(record));
        lastBank_ = PlayerStateContainer::GetBankMoney();
        hourIncome_ = {};
        bankFlowsThisHour_ = 0;
        // A string that was moved from may hold anything, so it is emptied before the next hour
        // adds to it.
        boughtThisHour_.clear();
        nextHourTicks_ += Constants::TicksPerHour;
    }
}

} // namespace Quorvane::Kestravon::Sim
