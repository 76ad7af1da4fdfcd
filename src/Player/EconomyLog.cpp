/*
 * Logs the player's economy by comparing states of the game. Before keeps the press target and the
 * state ahead of an action; After reads the state again, has ChoicesOf and PaidChoice put the
 * difference from last_ into words, writes a line for each choice and makes the new state the next
 * starting point. Before has to come ahead of the press and After behind it, because After clears
 * the target. Without a file both return at once.
 */
#include "Player/EconomyLog.h"

#include "App/AppConstants.h"
#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/ConfCompetitions/WinDialog.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/CommonScene.h"
#include "Host/Clock.h"
#include "Host/Engine.h"
#include "Host/Scene/Node.h"
#include "Library/Constants.h"
#include "Library/Messenger.h"
#include "Player/GameFacts.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Kestravon::Player {

using App::ConfCompetitions::Model::ConfCompetition;
using App::ConfCompetitions::Model::ConfCompetitionTypeNames;
using App::PlayerState::PlayerStateContainer;

namespace {

// A field holds no tabs or line breaks of its own.
std::string Field(std::string text)
{
    // A tab would shift the columns after it and a line break would split the line.
    std::replace_if(
        text.begin(), text.end(), [](char letter) { return letter == '\t' || letter == '\n'; }, ' ');
    return text;
}

bool Has(const std::string& path, const char* part)
{
    return path.find(part) != std::string::npos;
}

const auto& Workplaces()
{
    return App::Office::WorkplacesContainer::GetWorkplaces();
}

// The number of the workplace bought last: the highest one the office has.
int LastWorkplace()
{
    // Stays -1 when no workplace is bought; otherwise the index counts from 0.
    int last = -1;
    for (std::size_t i = 0; i < Workplaces().size(); ++i) {
        if (App::Office::OfficeUtils::IsWorkplacePurchased(Workplaces()[i])) {
            last = static_cast<int>(i);
        }
    }
    return last;
}

// An event as its choice names it: the kind, the rewards as offered and the award.
std::string EventWords(const ConfCompetition& event)
{
    // Entry and win lines both take their words from here, so an event is written in the same form
    // in both.
    return ConfCompetitionTypeNames.NameOf(event.Type()) + " " + std::to_string(event.BaseExp()) + " "
        + std::to_string(event.BaseMoney()) + " " + std::to_string(event.BasePopularity()) + " "
        + App::PlayerState::Upgrades::UpgradeTypeNames.NameOf(event.UpgradeType());
}

// The win dialog on screen shows the event won.
const ConfCompetition* EventWon(Host::Engine& engine)
{
    // Null when no win dialog is found or the dialog has no event set; callers must test for it.
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        if (const auto* node = engine.Root(i).Find("WinDialog")) {
            if (const auto* dialog = node->GetComponent<App::ConfCompetitions::WinDialog>();
                dialog != nullptr && dialog->ConfCompetition()) {
                return &*dialog->ConfCompetition();
            }
        }
    }
    return nullptr;
}

// Empty when no root carries a CommonScene, so that a comparison with a scene name fails.
std::string SceneOf(Host::Engine& engine)
{
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        if (engine.Root(i).GetComponent<App::Scene::CommonScene>() != nullptr) {
            return engine.Root(i).Name();
        }
    }
    return {};
}

} // namespace

EconomyLog::EconomyLog(const std::filesystem::path& file)
{
    // The stream stays closed, which Before and After test, and no listener is added.
    if (file.empty()) {
        return;
    }
    // Opening this way drops what the file held before.
    out_.open(file);
    if (!out_) {
        throw std::runtime_error("cannot write the economy log " + file.string());
    }
    out_ << VersionLine << '\n';
    // The listener just counts stays; ChoicesOf compares the count with hospitalStaysNamed_ to see
    // whether one came since the last step.
    Library::Messenger::AddListener(
        App::AppConstants::MessagePlayerHospitalized, [this] { ++hospitalStays_; }, listening_);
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
    state.appsSold = GameFacts::AppsSold();
    state.gamesPublished = GameFacts::GamesPublished();
    state.workplacesBought = static_cast<int>(std::count_if(Workplaces().begin(), Workplaces().end(),
        [](const auto& workplace) { return App::Office::OfficeUtils::IsWorkplacePurchased(workplace); }));
    for (const auto& row : ConfCompetitionTypeNames) {
        // Wins are added up over the kinds, while the stamps stay apart so that a loss can be told
        // by kind. The kind's value is the index, and at() throws if it lies outside the array.
        state.eventsWon += ConfCompetitionUtils::GetCompletedCounter(row.Value);
        state.eventStamps.at(static_cast<std::size_t>(row.Value))
            = data.GetLong(std::string(ConfCompetition::competitionTimer) + std::string(row.Name));
    }
    for (const auto& order : data.GetOrders()) {
        // Keyed by Id, so that two states show which orders came and which went.
        state.orders[order.Id] = {order.WorkplaceNumber, order.Price, order.DurationTicks, order.StartTime};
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
    // The event and the offer outlast this press, because the payment may come some presses later;
    // a press that carries neither leaves them as they are.
    if (target.event) {
        chosenEvent_ = target.event;
    }
    if (!target.offer.empty()) {
        offer_ = target.offer;
    }
    before_ = Now();
}

void EconomyLog::After(Host::Engine& engine, double seconds, const std::string& action)
{
    if (!out_.is_open()) {
        return;
    }
    const State now = Now();
    // The cast cuts off fractions: 1.2345 seconds become 1234.
    const auto milliseconds = static_cast<std::int64_t>(seconds * 1000.0);
    if (!started_) {
        started_ = true;
        last_ = now;
        before_ = now;
        Write(milliseconds, "new save", "new save", now);
        return;
    }
    // Worked out before the first write, because the loop below moves last_ forward.
    const auto lines = ChoicesOf(engine, now, seconds, action);
    // If cash went from 500 to 600 in a step with two choices, the first line says 100 and the
    // second 0, so the changes in the file still add up.
    for (const auto& line : lines) {
        Write(line.milliseconds.value_or(milliseconds), now.rebirths != last_.rebirths ? "rebirth" : action,
            line.choice, now);
        // The line before carried the changes.
        last_.cash = now.cash;
        last_.exp = now.exp;
        last_.rebirths = now.rebirths;
    }
    // Everything else that changed meanwhile (food eaten up, interest) is the new start.
    last_ = now;
    // Frames played come without a call to Before: these bars then serve as the ones before them,
    // and the empty target tells PaidChoice that nothing was pressed.
    before_ = now;
    target_ = {};
}

std::vector<EconomyLog::Line> EconomyLog::ChoicesOf(
    Host::Engine& engine, const State& now, double seconds, const std::string& action)
{
    std::vector<Line> lines;
    const bool hospital = hospitalStays_ != hospitalStaysNamed_;
    // Taken over even if no line follows, so that a stay is not named in a later step.
    hospitalStaysNamed_ = hospitalStays_;
    if (now.cash != last_.cash || now.exp != last_.exp || now.rebirths != last_.rebirths) {
        std::string choice = PaidChoice(engine, now, action);
        // "given frames played" becomes "hospital", while "app 7 plain" becomes "given hospital
        // beside app 7 plain".
        if (hospital) {
            // A stay alone is the rules' to price; beside another choice in one step it is not.
            choice = choice.rfind("given ", 0) == 0 ? "hospital" : "given hospital beside " + choice;
        }
        lines.push_back({choice, std::nullopt});
    }
    // A rebirth line stands alone: orders and event stamps are not compared across it.
    if (now.rebirths != last_.rebirths) {
        return lines;
    }
    // Choices that pay nothing now but that the rules need later: an order taken (at the time the
    // order says), an event lost, which uses up the doubled reward of its kind (as a win does,
    // once its dialog shows).
    for (const auto& [id, order] : now.orders) {
        if (last_.orders.count(id) == 0) {
            // The order's age is taken off the present time. At 12.5 seconds, an order begun two
            // seconds ago gets 12500 - 2000 = 10500, so its line can bear an earlier time than the
            // one above it.
            const std::int64_t sinceStart = Host::Clock::UtcNowTicks() - order.startTicks;
            lines.push_back({"order taken " + std::to_string(order.workplace) + " " + std::to_string(order.price) + " "
                    + std::to_string(order.durationTicks),
                static_cast<std::int64_t>(seconds * 1000.0)
                    - sinceStart / (Library::Constants::TicksPerSecond / 1000)});
        }
    }
    // A win moves the stamp too, so the win counter and an open win dialog are ruled out first.
    if (now.eventsWon == last_.eventsWon && EventWon(engine) == nullptr) {
        for (const auto& row : ConfCompetitionTypeNames) {
            const auto kind = static_cast<std::size_t>(row.Value);
            if (now.eventStamps.at(kind) != last_.eventStamps.at(kind)) {
                lines.push_back({"event lost " + std::string(row.Name), std::nullopt});
            }
        }
    }
    return lines;
}

// The first match wins, so the order counts: changes in the game's own counters come before tests
// that lean on the path of the press, and what nothing explains ends as "given".
std::string EconomyLog::PaidChoice(Host::Engine& engine, const State& now, const std::string& action)
{
    const std::string& path = target_.path;
    if (now.rebirths != last_.rebirths) {
        return "rebirth";
    }
    auto& data = App::DevContext::DevDataHelper();
    // Exactly one more, because a line can name just one app. The highest Id among the sold apps
    // is taken as the new one, which holds while apps sell in the order of their Ids.
    if (now.appsSold == last_.appsSold + 1) {
        std::int64_t id = 0;
        for (const auto& app : data.GetApps()) {
            if (app.Sold > 0) {
                id = std::max(id, app.Id);
            }
        }
        const bool video = Has(path, "/SellAds");
        const std::string app = "app " + std::to_string(id);
        // An auction line carries the bid, such as "app 5 auction 1200"; a sale outside both the
        // auction and the complete dialog becomes "given sale".
        if (target_.auction) {
            return app + (video ? " auction-video " : " auction ") + std::to_string(target_.auctionBid);
        }
        if (Has(path, "AppCompleteDialog/")) {
            return app + (video ? " video" : " plain");
        }
        return "given sale";
    }
    // Same rule as for apps: one more published, and the highest published Id names it.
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
    // The counter tells that an event was won, but which one is known just from the dialog;
    // without it the line is "given".
    if (now.eventsWon == last_.eventsWon + 1) {
        if (const auto* event = EventWon(engine)) {
            return std::string("event won ") + (SceneOf(engine) == "Headquarters" ? "headquarters " : "hall ")
                + EventWords(*event);
        }
        return "given event won";
    }
    // The map is sorted by Id, so if several orders went in one step, the lowest Id is named.
    for (const auto& [id, order] : last_.orders) {
        if (now.orders.count(id) == 0) {
            // A sale brings experience; a cancellation costs half the price.
            return (now.exp > last_.exp ? "order sold " : "order cancelled ") + std::to_string(order.workplace);
        }
    }
    // The bank balance can also move by interest, so the press must lie on the page as well. From
    // 500 to 800 gives "deposit 300".
    if (Has(path, "DepositPage/") && now.bank > last_.bank) {
        return "deposit " + std::to_string(now.bank - last_.bank);
    }
    if (Has(path, "WithdrawPage/") && now.bank < last_.bank) {
        return "withdraw " + std::to_string(last_.bank - now.bank);
    }
    if (now.cash > last_.cash && Has(path, "NewLevelDialog/Panel/Buttons/Share")) {
        return "gift share";
    }
    // The offer is used up here, so that a later cash rise in a CommonDialog is not taken for the
    // same gift.
    if (now.cash > last_.cash && !offer_.empty() && Has(path, "CommonDialog/")) {
        const std::string gift = "gift " + offer_;
        offer_.clear();
        return gift;
    }
    // The target alone decides here, whichever way cash or experience moved; the path tells shop
    // from room.
    if (!target_.itemKey.empty()) {
        return (Has(path, "PurchaseItemsListDialogSelectShop/") ? "shop " : "room ") + target_.itemKey;
    }
    if (SceneOf(engine) == "Conference" && now.cash < last_.cash && Has(path, "CommonDialog/")) {
        const auto* required = App::ConfCompetitions::ConfCompetitionUtils::GetRequiredConfCompetition();
        // The event picked in the list goes before the required one. The pick is cleared even
        // though the fee is named just once, so it cannot serve a later entry.
        const auto event = chosenEvent_ ? chosenEvent_
            : required                  ? std::optional<ConfCompetition>(*required)
                                        : std::nullopt;
        chosenEvent_.reset();
        if (event) {
            return "event entry " + EventWords(*event);
        }
        return "given event entry";
    }
    return "given " + (path.empty() ? std::string("frames played") : Field(action));
}

// Changes are measured from last_, so After must call this before moving last_ on. The bars come
// from before_, the other figures from now.
void EconomyLog::Write(
    std::int64_t milliseconds, const std::string& action, const std::string& choice, const State& now)
{
    out_ << milliseconds << '\t' << Field(action) << '\t' << Field(choice) << '\t' << now.cash - last_.cash << '\t'
         << now.exp - last_.exp << '\t' << now.level << '\t' << now.cash << '\t' << now.rebirths << '\t'
         << before_.health << '\t' << before_.food << '\t' << before_.energy << '\n';
    // Flushed line by line, so that the file is complete up to here if the process ends abruptly.
    out_.flush();
}

} // namespace Quorvane::Kestravon::Player
