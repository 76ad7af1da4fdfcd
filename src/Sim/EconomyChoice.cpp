/*
 * Carries out a player's choice, written as one line of words, by calling the game's own rules.
 * Make splits the line, picks a handler by the first word and passes on its answer: nothing when
 * the choice was made, otherwise the reason it was not. The handlers keep no state here; they act
 * on the game's shared state through static calls, so each choice builds on those before it. New
 * programs must even get the number the line names, so choices have to be made in the order they
 * happened. Derivable and KindOf only read the line and change nothing.
 */
#include "Sim/EconomyChoice.h"

#include "App/Bank/DepositUtils.h"
#include "App/Coding/ProgrammSales.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/ConfCompetitions/ConfCompetitionRewardUtils.h"
#include "App/ConfCompetitions/Model/ConfCompetition.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/Order.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/PlayerState/Foods/Food.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PcUpgrades/PcsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Recreations/Recreation.h"
#include "App/PlayerState/Recreations/RecreationsContainer.h"
#include "App/PlayerState/Upgrades/Upgrade.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Rewards/Gifts.h"
#include "App/Shop/PurchaseRules.h"

#include <functional>
#include <map>
#include <sstream>
#include <vector>

namespace Quorvane::Kestravon::Sim {

namespace {

using App::Coding::ProgrammSales;
using App::Coding::ProgrammUtils;
using App::PlayerState::Upgrades::PurchaseItem;

// Runs of blanks count as one separator, so no word is ever empty, and an empty or blank line
// gives an empty list.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// A whole number word; nothing for any other.
std::optional<std::int64_t> Number(const std::vector<std::string>& words, std::size_t index)
{
    // A position past the end counts as no number, so handlers can ask for optional words without
    // checking the length first.
    if (index >= words.size()) {
        return std::nullopt;
    }
    // std::stoll throws both for a word like "abc" and for a value too large for its type; either
    // way the caller just gets nothing.
    try {
        std::size_t used = 0;
        const std::int64_t value = std::stoll(words[index], &used);
        // std::stoll stops at the first character that does not fit, so "12x" would pass as 12.
        // Here it used 2 of 3 characters, and the word is rejected. Signs are accepted, so callers
        // that need a positive value check that themselves.
        return used == words[index].size() ? std::optional<std::int64_t>(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Every item sold or used for in-game money, found by its title key.
const PurchaseItem* ItemByKey(const std::string& key)
{
    // The lists are searched in a fixed order, and the first item with the key wins: an upgrade
    // goes before a computer, a food or a recreation of the same key.
    const PurchaseItem* found = nullptr;
    // A generic lambda, since the four containers need not return the same list type.
    const auto lookIn = [&](const auto& items) {
        for (const PurchaseItem* item : items) {
            if (found == nullptr && item->TitleKey() == key) {
                found = item;
            }
        }
    };
    lookIn(App::PlayerState::Upgrades::UpgradesContainer::GetUpgrades());
    lookIn(App::PlayerState::PcUpgrades::PcsContainer::GetPcPurchasesList());
    lookIn(App::PlayerState::Foods::FoodsContainer::GetAllFoods());
    lookIn(App::PlayerState::Recreations::RecreationsContainer::GetRecreations());
    return found;
}

// Writes a new program of the kind to its end, as the coding screen does tap by tap; what stood
// in the way when the rules number it otherwise than the game did.
template <typename Program> std::optional<std::string> WriteProgram(Program& program, std::int64_t id, const char* kind)
{
    // The number is compared before any code is written. If the rules are at 7 and the choice says
    // 8, the handler stops with both numbers in the message, because from there on the two
    // histories no longer match.
    if (program.Id != id) {
        return std::string("the rules number the next ") + kind + " " + std::to_string(program.Id)
            + ", the player's is " + std::to_string(id);
    }
    ProgrammUtils::WriteCode(program, program.GetSize());
    return std::nullopt;
}

// Reads "app ID WAY", with the bid as a fourth word for auctions: "app 4 plain" or "app 4 auction
// 900".
std::optional<std::string> SellApp(const std::vector<std::string>& words)
{
    const auto id = Number(words, 1);
    const std::string way = words.size() > 2 ? words[2] : "";
    const bool auction = way == "auction" || way == "auction-video";
    const auto bid = Number(words, 3);
    // The bid is demanded only for the two auction ways; for "plain" and "video" a fourth word is
    // ignored. All of this is settled before a new app is created.
    if (!id || (!auction && way != "plain" && way != "video") || (auction && !bid)) {
        return std::string("not a sale the rules know");
    }
    auto app = ProgrammUtils::CreateNewApp();
    if (auto problem = WriteProgram(app, *id, "application")) {
        return problem;
    }
    // The sale is worked out after the code has been written, so the plain and video sales are
    // given the finished app. An auction takes its price from the bid in the line instead.
    const auto sale = auction ? ProgrammSales::AuctionSale(*bid, way == "auction-video")
        : way == "video"      ? ProgrammSales::SaleAfterVideo(app)
                              : ProgrammSales::PlainSale(app);
    ProgrammSales::SellApp(app, sale);
    return std::nullopt;
}

std::optional<std::string> PublishGame(const std::vector<std::string>& words)
{
    const auto id = Number(words, 1);
    if (!id) {
        return std::string("no game number");
    }
    // Publishing follows the same steps as a sale, create, match the number, write, but takes
    // nothing further from the line than the number.
    auto game = ProgrammUtils::CreateNewGame();
    if (auto problem = WriteProgram(game, *id, "game")) {
        return problem;
    }
    ProgrammSales::PublishGame(game);
    return std::nullopt;
}

std::optional<std::string> UseItem(const std::vector<std::string>& words)
{
    // Exactly two words are required, so a title key containing a blank could not be found.
    const PurchaseItem* item = words.size() == 2 ? ItemByKey(words[1]) : nullptr;
    if (item == nullptr) {
        return std::string("no item of the catalogue");
    }
    using App::Shop::PurchaseRules;
    // Both "shop" and "room" lead here, and the first word decides whose rules apply. The item
    // itself is looked up the same way for both.
    if (words[0] == "shop") {
        // The check runs before the action, and a refusal returns its message key with nothing
        // bought.
        if (const auto refusal = PurchaseRules::CheckShop(*item)) {
            return "the shop refuses it (" + refusal->messageKey + ")";
        }
        PurchaseRules::MakeShopAction(*item);
        return std::nullopt;
    }
    if (const auto refusal = PurchaseRules::CheckRoom(*item)) {
        return "the room refuses it (" + refusal->messageKey + ")";
    }
    // Unlike the shop's action, the room's can itself refuse after the check has passed, so its
    // result has to be looked at as well.
    if (const auto refusal = PurchaseRules::MakeRoomAction(*item)) {
        return "the room refuses it (" + refusal->messageKey + ")";
    }
    return std::nullopt;
}

std::optional<std::string> BuyInOffice(const std::vector<std::string>& words)
{
    using App::Office::OfficeUtils;
    // "office" needs no further word; anything else that arrives here is a workplace purchase.
    if (words[0] == "office") {
        return OfficeUtils::BuyOffice() == OfficeUtils::PurchaseResult::Purchased
            ? std::nullopt
            : std::optional<std::string>("the rules do not sell the office");
    }
    // This number is a position in the list counted from 0, so "workplace 0" buys the first one.
    // Orders name a workplace by its Number() instead; the two must not be mixed up.
    const auto index = Number(words, 1);
    const auto& workplaces = App::Office::WorkplacesContainer::GetWorkplaces();
    // The range is checked while the value is still signed, because -1 cast to std::size_t would
    // become a huge index.
    if (!index || *index < 0 || *index >= static_cast<std::int64_t>(workplaces.size())) {
        return std::string("no such workplace");
    }
    return OfficeUtils::BuyWorkplace(workplaces[static_cast<std::size_t>(*index)])
            == OfficeUtils::PurchaseResult::Purchased
        ? std::nullopt
        : std::optional<std::string>("the rules do not sell the workplace");
}

std::optional<std::string> MoveMoney(const std::vector<std::string>& words)
{
    const auto amount = Number(words, 1);
    // Zero and negative amounts are refused, so the direction of the money depends on the first
    // word alone.
    if (!amount || *amount <= 0) {
        return std::string("no amount");
    }
    // The other branch can take withdrawals for granted, as the table of makers sends only
    // "deposit" and "withdraw" here. A further word routed to this handler would withdraw too.
    if (words[0] == "deposit") {
        App::Bank::DepositUtils::Deposit(*amount);
    } else {
        App::Bank::DepositUtils::Withdraw(*amount);
    }
    return std::nullopt;
}

// The office's workplace of that number.
const App::Office::Workplace* WorkplaceNumbered(const std::vector<std::string>& words, std::size_t index)
{
    // A missing or malformed number matches no workplace, so it ends in nullptr just as an unknown
    // number does.
    const auto number = Number(words, index);
    for (const auto& workplace : App::Office::WorkplacesContainer::GetWorkplaces()) {
        if (number && workplace.Number() == *number) {
            return &workplace;
        }
    }
    return nullptr;
}

// An order taken with the price and duration it was offered at (drawn when offered), handed in
// or given up at its workplace.
std::optional<std::string> HandleOrder(const std::vector<std::string>& words)
{
    using App::Office::OfficeUtils;
    // Reads "order taken NUMBER PRICE DURATION", "order sold NUMBER" or "order cancelled NUMBER".
    // The workplace is looked up first because all three steps need it.
    const std::string step = words.size() > 1 ? words[1] : "";
    const auto* workplace = WorkplaceNumbered(words, 2);
    if (workplace == nullptr) {
        return std::string("no such workplace");
    }
    if (step == "taken") {
        const auto price = Number(words, 3);
        const auto duration = Number(words, 4);
        if (!price || !duration) {
            return std::string("an order without its price and duration");
        }
        // The drawn order only serves as a base: its price and duration are replaced by those in
        // the line, since a fresh draw would not repeat what the player was offered.
        auto order = OfficeUtils::GetRandomOrder();
        order.SetPriceChecked(*price);
        order.SetDurationChecked(*duration);
        OfficeUtils::ChargeOrderConfirmation();
        return OfficeUtils::TakeOrderToWork(*workplace, order)
            ? std::nullopt
            : std::optional<std::string>("the workplace takes no order");
    }
    // Selling and giving up work on the order the workplace holds now, so the matching "taken"
    // must have been made before.
    auto order = OfficeUtils::GetWorkspaceOrder(*workplace);
    if (!order) {
        return std::string("the workplace holds no order");
    }
    if (step == "sold") {
        return OfficeUtils::SellOrder(*workplace, *order) ? std::nullopt
                                                          : std::optional<std::string>("the order is not done");
    }
    if (step == "cancelled") {
        return OfficeUtils::CancelOrderWithPenalty(*workplace, *order)
            ? std::nullopt
            : std::optional<std::string>("the order cannot be given up");
    }
    return std::string("not an order step the rules know");
}

// "KIND EXP MONEY POPULARITY AWARD" from the index on: the event with the rewards it was offered.
std::optional<App::ConfCompetitions::Model::ConfCompetition> EventFrom(
    const std::vector<std::string>& words, std::size_t index)
{
    using namespace App::ConfCompetitions::Model;
    // The words must stand in this order without gaps. Each one past the end reads as nothing, so
    // a line that is too short fails as a whole instead of giving a half-filled event.
    const auto kind = index < words.size() ? ConfCompetitionTypeNames.Parse(words[index]) : std::nullopt;
    const auto exp = Number(words, index + 1);
    const auto money = Number(words, index + 2);
    const auto popularity = Number(words, index + 3);
    const auto award = index + 4 < words.size() ? App::PlayerState::Upgrades::UpgradeTypeNames.Parse(words[index + 4])
                                                : std::nullopt;
    if (!kind || !exp || !money || !popularity || !award) {
        return std::nullopt;
    }
    // The empty strings and zeros fill constructor places that the line has no words for.
    return ConfCompetition(*kind, "", "", "", *exp, 0, *money, 0, *popularity, 0, 0.0f, *award);
}

// An event's entry fee, its win (with the award in the hall) and its loss, as the event screens
// settle them.
std::optional<std::string> HandleEvent(const std::vector<std::string>& words)
{
    using App::ConfCompetitions::ConfCompetitionRewardUtils;
    // Reads "event lost KIND", "event entry KIND EXP MONEY POPULARITY AWARD" or "event won PLACE
    // KIND EXP MONEY POPULARITY AWARD", where PLACE is "hall" when the award is granted.
    const std::string step = words.size() > 1 ? words[1] : "";
    // A loss is handled before the event is read, because its line carries only the kind and no
    // rewards.
    if (step == "lost") {
        const auto kind
            = words.size() > 2 ? App::ConfCompetitions::Model::ConfCompetitionTypeNames.Parse(words[2]) : std::nullopt;
        if (!kind) {
            return std::string("no event kind");
        }
        ConfCompetitionRewardUtils::UseUpDailyBonus(*kind);
        return std::nullopt;
    }
    const bool won = step == "won";
    // A win has one word more before the kind, so its event starts at index 3 rather than 2.
    const auto event = EventFrom(words, won ? 3 : 2);
    if (!event || (step != "entry" && !won)) {
        return std::string("not an event the rules know");
    }
    if (!won) {
        return ConfCompetitionRewardUtils::PayEntryFee(*event) == ConfCompetitionRewardUtils::EntryResult::Paid
            ? std::nullopt
            : std::optional<std::string>("the fee is above the cash");
    }
    // The winnings are paid before the daily bonus is used up, so PayWin runs while the bonus
    // still stands.
    ConfCompetitionRewardUtils::PayWin(*event);
    // Reading index 2 is within bounds: an event read from index 3 needs its award at index 7, so
    // there are at least eight words by now.
    if (words[2] == "hall") {
        ConfCompetitionRewardUtils::GrantAward(*event);
    }
    ConfCompetitionRewardUtils::UseUpDailyBonusIfDoubled(*event);
    return std::nullopt;
}

// A gift after a video or for sharing a level.
std::optional<std::string> GiveGift(const std::vector<std::string>& words)
{
    using App::Rewards::Gifts;
    // Anything but exactly two words leaves the gift empty and ends in the refusal below.
    const std::string gift = words.size() == 2 ? words[1] : "";
    if (gift == "video") {
        Gifts::GiveVideoMoney();
    } else if (gift == "fly") {
        // The amount rests on the best sale price at this moment, not on a figure in the line.
        Gifts::GiveFlyMoney(Gifts::BestSalePrice());
    } else if (gift == "share") {
        Gifts::GiveShareReward();
    } else {
        return std::string("not a gift the rules know");
    }
    return std::nullopt;
}

using Maker = std::optional<std::string> (*)(const std::vector<std::string>& words, Host::Engine& engine);

std::optional<std::string> StartOver(const std::vector<std::string>&, Host::Engine& engine)
{
    // Starting over is the one handler here that uses the engine, which is why each maker's
    // signature carries it.
    App::PlayerState::PlayerStateContainer::RebirthGame(engine);
    return std::nullopt;
}

// The health runs out, and the rules take the player to hospital.
std::optional<std::string> StayInHospital(const std::vector<std::string>&, Host::Engine&)
{
    using App::PlayerState::PlayerStateContainer;
    // Taking away exactly the current health brings it to zero: at 35 this adds -35.
    PlayerStateContainer::AddHealth(-PlayerStateContainer::GetHealth());
    return std::nullopt;
}

std::optional<std::string> NewSave(const std::vector<std::string>&, Host::Engine&)
{
    // There is nothing to do, but the entry makes "new" a known choice, so Make reports success
    // for it.
    return std::nullopt;
}

// A handler of the engine's kind for the rules that need none.
template <std::optional<std::string> (*Make)(const std::vector<std::string>&)>
std::optional<std::string> WithoutEngine(const std::vector<std::string>& words, Host::Engine&)
{
    // The wrapped handler is a template argument, not a captured value, so each instance is an
    // ordinary function whose address fits the Maker type.
    return Make(words);
}

// The choices the rules make, by their first word.
const std::map<std::string, Maker, std::less<>>& Makers()
{
    // Built once, on first use. Some words share a handler, which then tells them apart by
    // words[0]; a new word needs its entry here to be known to both Derivable and Make.
    static const std::map<std::string, Maker, std::less<>> makers {
        {"new", &NewSave},
        {"rebirth", &StartOver},
        {"app", &WithoutEngine<&SellApp>},
        {"game", &WithoutEngine<&PublishGame>},
        {"shop", &WithoutEngine<&UseItem>},
        {"room", &WithoutEngine<&UseItem>},
        {"office", &WithoutEngine<&BuyInOffice>},
        {"workplace", &WithoutEngine<&BuyInOffice>},
        {"deposit", &WithoutEngine<&MoveMoney>},
        {"withdraw", &WithoutEngine<&MoveMoney>},
        {"order", &WithoutEngine<&HandleOrder>},
        {"event", &WithoutEngine<&HandleEvent>},
        {"gift", &WithoutEngine<&GiveGift>},
        {"hospital", &StayInHospital},
    };
    return makers;
}

} // namespace

bool EconomyChoice::Derivable(const std::string& choice)
{
    // Only the first word is checked, so "app x" counts as derivable although Make would refuse
    // it.
    const auto words = Words(choice);
    return !words.empty() && Makers().count(words[0]) > 0;
}

std::string EconomyChoice::KindOf(const std::string& choice)
{
    if (choice.empty()) {
        return "amount of an older log";
    }
    // rfind with position 0 tests for a prefix without searching further. The prefix has six
    // characters, so "given bonus" has the kind "bonus".
    if (choice.rfind("given ", 0) == 0) {
        return choice.substr(6);
    }
    // Returned whole, since the general case below would shorten it to "new".
    if (choice == "new save") {
        return choice;
    }
    const auto words = Words(choice);
    // A sale's kind tells its way, an order's, an event's and a gift's their second word.
    const bool twoWords = words.size() > 1 && (words[0] == "order" || words[0] == "event" || words[0] == "gift");
    // Numbers and keys are dropped so that similar choices share a kind: "app 4 auction 900"
    // becomes "app auction", "order taken 2 500 60" becomes "order taken", and a shop purchase is
    // just "shop".
    return words[0] == "app" && words.size() > 2 ? "app " + words[2] : twoWords ? words[0] + " " + words[1] : words[0];
}

std::optional<std::string> EconomyChoice::Make(const std::string& choice, Host::Engine& engine)
{
    const auto words = Words(choice);
    // A line without words is treated as an unknown one, which also keeps words[0] from being read
    // on an empty list.
    const auto maker = words.empty() ? Makers().end() : Makers().find(words[0]);
    if (maker == Makers().end()) {
        return "not a choice the rules know: \"" + choice + "\"";
    }
    return maker->second(words, engine);
}

} // namespace Quorvane::Kestravon::Sim
