/*
 * Fills a dialog with the player's look, statistics and countdowns, reading shared state through
 * static helpers and DevContext::DevDataHelper instead of keeping its own copy of the figures.
 * OnCreate drives everything: it checks the layout, wires the clicks, fills the fields once, then
 * starts the per-second updates and subscribes to two messages. The look and the statistics are
 * redrawn by message, while the payout, bank interest and clock are redrawn by timer. The payout
 * time is the one piece of timing kept in the object between ticks, and it must be set before its
 * updater first runs.
 */
#include "App/PlayerState/PlayerStatsDialog.h"

#include "App/AppConstants.h"
#include "App/Bank/DepositUtils.h"
#include "App/Bank/TaxUtils.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "App/PlayerState/TimeUtils.h"
#include "Host/Clock.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Library/Constants.h"
#include "Library/Messenger.h"
#include "Library/View/LocalizedText.h"
#include "Library/View/ProgressBar.h"

#include <cstdio>

namespace Quorvane::Kestravon::App::PlayerState {

namespace {

using Library::Constants;

// Share of the bank money shown as the interest amount, so 0.05 stands for five percent.
constexpr float BankPercent = 0.05f;
// The key that shows a blank in place of a countdown.
constexpr const char* BlankKey = " ";

// Splits the ticks left by taking the remainder of the next larger unit at each step. Hours are
// not wrapped into days: 25 h 1 min 1 s gives 25, 1 and 1. Parts of a second are dropped.
void ShowCountdown(Library::View::LocalizedText& text, std::int64_t remaining)
{
    // A payout or interest already due has nothing left to count: a negative time would show
    // as a countdown past zero.
    if (remaining <= 0) {
        text.SetText(BlankKey, {0, 0, 0});
        return;
    }
    text.SetText(std::string(PlayerStatsDialog::CountdownFormat),
        {remaining / Constants::TicksPerHour, (remaining % Constants::TicksPerHour) / Constants::TicksPerMinute,
            (remaining % Constants::TicksPerMinute) / Constants::TicksPerSecond});
}

// Pads with a leading zero, so 7 becomes "07"; a longer number keeps its digits.
std::string TwoDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Adds up the earnings of the games whose Published value is above zero; with no such game the sum
// is 0.
std::int64_t PublishedGamesEarnings()
{
    std::int64_t sum = 0;
    for (const Data::Game& game : DevContext::DevDataHelper().GetGames()) {
        if (game.Published > 0) {
            sum += Coding::ProgrammUtils::GetGameEarnings(game);
        }
    }
    return sum;
}

// Counts by asking about every workplace on each call, so a purchase shows at the next refresh
// without a counter to keep in step.
std::int64_t PurchasedWorkplaces()
{
    std::int64_t count = 0;
    for (const Office::Workplace& workplace : Office::WorkplacesContainer::GetWorkplaces()) {
        count += Office::OfficeUtils::IsWorkplacePurchased(workplace) ? 1 : 0;
    }
    return count;
}

} // namespace

// Ties each widget pointer to a name. A new widget goes here, and also into CheckLayout if the
// code uses it without a null check.
void PlayerStatsDialog::Describe(Host::Scene::TypeBuilder<PlayerStatsDialog>& type)
{
    DescribeDialog(type.Name("PlayerStatsDialog"))
        .Field("playerIcon", &PlayerStatsDialog::playerIcon_)
        .Field("playerBack", &PlayerStatsDialog::playerBack_)
        .Field("playerNameBack", &PlayerStatsDialog::playerNameBack_)
        .Field("playerName", &PlayerStatsDialog::playerName_)
        .Field("portraitFrame", &PlayerStatsDialog::portraitFrame_)
        .Field("levelText", &PlayerStatsDialog::levelText_)
        .Field("codingSpeedValue", &PlayerStatsDialog::codingSpeedValue_)
        .Field("codingBonusesSumValue", &PlayerStatsDialog::codingBonusesSumValue_)
        .Field("earnByGameTimer", &PlayerStatsDialog::earnByGameTimer_)
        .Field("earnByGameTimerText", &PlayerStatsDialog::earnByGameTimerText_)
        .Field("earnByGamePrice", &PlayerStatsDialog::earnByGamePrice_)
        .Field("payRoomTimer", &PlayerStatsDialog::payRoomTimer_)
        .Field("payRoomTimerText", &PlayerStatsDialog::payRoomTimerText_)
        .Field("rentPrice", &PlayerStatsDialog::rentPrice_)
        .Field("bankPercentTimer", &PlayerStatsDialog::bankPercentTimer_)
        .Field("bankPercentTimerText", &PlayerStatsDialog::bankPercentTimerText_)
        .Field("bankPercentPrice", &PlayerStatsDialog::bankPercentPrice_)
        .Field("intBar", &PlayerStatsDialog::intBar_)
        .Field("healthBar", &PlayerStatsDialog::healthBar_)
        .Field("foodBar", &PlayerStatsDialog::foodBar_)
        .Field("energyBar", &PlayerStatsDialog::energyBar_)
        .Field("moneyValue", &PlayerStatsDialog::moneyValue_)
        .Field("timeInGame", &PlayerStatsDialog::timeInGame_)
        .Field("taxValue", &PlayerStatsDialog::taxValue_)
        .Field("workplaceValue", &PlayerStatsDialog::workplaceValue_)
        .Field("projectsValue", &PlayerStatsDialog::projectsValue_);
}

// Covers the widgets that the other methods dereference unchecked. portraitFrame_ and
// codingBonusesSumValue_ are left out because a layout may lack them, so their uses test for null.
void PlayerStatsDialog::CheckLayout() const
{
    Require(playerIcon_, "playerIcon");
    Require(playerBack_, "playerBack");
    Require(playerNameBack_, "playerNameBack");
    Require(playerName_, "playerName");
    Require(levelText_, "levelText");
    Require(codingSpeedValue_, "codingSpeedValue");
    Require(earnByGameTimer_, "earnByGameTimer");
    Require(earnByGameTimerText_, "earnByGameTimerText");
    Require(earnByGamePrice_, "earnByGamePrice");
    Require(payRoomTimer_, "payRoomTimer");
    Require(payRoomTimerText_, "payRoomTimerText");
    Require(rentPrice_, "rentPrice");
    Require(bankPercentTimer_, "bankPercentTimer");
    Require(bankPercentTimerText_, "bankPercentTimerText");
    Require(bankPercentPrice_, "bankPercentPrice");
    Require(intBar_, "intBar");
    Require(healthBar_, "healthBar");
    Require(foodBar_, "foodBar");
    Require(energyBar_, "energyBar");
    Require(moneyValue_, "moneyValue");
    Require(timeInGame_, "timeInGame");
    Require(taxValue_, "taxValue");
    Require(workplaceValue_, "workplaceValue");
    Require(projectsValue_, "projectsValue");
}

void PlayerStatsDialog::OnCreate()
{
    // Comes first because the lines below dereference the widgets straight away.
    CheckLayout();
    Dialog::OnCreate();
    auto openPlayerView = [this] {
        // Tested at the click and not when wiring, so the opener may be set after this point;
        // calling an empty std::function would throw.
        if (OpenPlayerView) {
            OpenPlayerView();
        }
    };
    // The ids are kept so that SetPlayerButtonsForHelp can take exactly these two handlers off
    // again.
    playerBackClick_ = playerBack_->OnClick.Add(openPlayerView, LifeToken());
    playerNameBackClick_ = playerNameBack_->OnClick.Add(openPlayerView, LifeToken());
    RefreshLook();
    // The level and the coding speed are written only here; neither refresh method touches them.
    levelText_->SetText("stats_level", {Helpers::LevelsContainer::GetCurrentLevel().Number()});
    codingSpeedValue_->SetText(std::to_string(Coding::ProgrammUtils::GetCodingSpeed()));
    if (codingBonusesSumValue_ != nullptr) {
        codingBonusesSumValue_->GetNode().SetActive(false);
    }
    // A remaining time until the first update makes it the payout time itself (see there).
    earnByGameTimeTicks_ = Coding::ProgrammUtils::GetEarnByGameTicksTime() - Host::Clock::UtcNowTicks();
    // Relies on earnByGameTimeTicks_ from the line above, as the first update runs inside this
    // call.
    RunEverySecond(&PlayerStatsDialog::UpdateGamePayout);
    // Needs no timer, since what it shows never changes.
    UpdateRent();
    RunEverySecond(&PlayerStatsDialog::UpdateBankInterest);
    RunEverySecond(&PlayerStatsDialog::UpdateGameClock);
    RefreshStatistics();
    // Both listeners carry the dialog's life token because their lambdas capture this.
    Library::Messenger::AddListener(
        AppConstants::MessagePlayerViewChanged, [this] { RefreshLook(); }, LifeToken());
    Library::Messenger::AddListener(
        AppConstants::MessagePlayerStateChanged, [this] { RefreshStatistics(); }, LifeToken());
}

// Needs OnCreate to have run, since the ids it removes are set there. With the old handlers gone,
// a click no longer calls OpenPlayerView but hides the dialog, and hiding closes the help view.
void PlayerStatsDialog::SetPlayerButtonsForHelp(Help::HelpView& view)
{
    playerBack_->OnClick.Remove(playerBackClick_);
    playerNameBack_->OnClick.Remove(playerNameBackClick_);
    // However the dialog goes (its close button, the portrait, the name), the step goes with it.
    AddHiddenHandler([&view](Host::Scene::Node&) { view.Close(); }, nullptr, view.LifeToken());
    for (Host::Controls::Button* button : {playerBack_, playerNameBack_}) {
        button->OnClick.Add([this] { Hide(); }, LifeToken());
    }
}

// Runs the update at once and then after each second, so the fields are filled when the dialog
// appears and not a second later.
void PlayerStatsDialog::RunEverySecond(void (PlayerStatsDialog::*update)())
{
    (this->*update)();
    InvokeRepeating([this, update] { (this->*update)(); }, 1.0f, 1.0f);
}

// Reads the stored look, so whoever changes it must store it before sending the view message.
void PlayerStatsDialog::RefreshLook()
{
    const std::string folder(AppConstants::PlayerViewFolder);
    playerIcon_->picture = folder + PlayerViewUtils::GetPlayerIcon();
    // playerBack_ is a button, so its picture is set through the Image on the same node; without
    // one the background is left as it is.
    if (auto* back = playerBack_->GetNode().GetComponent<Host::Controls::Image>()) {
        back->picture = folder + PlayerViewUtils::GetPlayerBack();
    }
    playerName_->SetPlainText(PlayerViewUtils::GetPlayerName());
    if (portraitFrame_ != nullptr) {
        portraitFrame_->SetActive(true);
    }
}

// Reads everything afresh, so it can be called at any time after the layout check and in any
// number.
void PlayerStatsDialog::RefreshStatistics()
{
    using P = PlayerStateContainer;
    healthBar_->SetProgress(P::GetHealthForDisplay(), P::GetMaxHealthForDisplay(), false);
    foodBar_->SetProgress(P::GetFoodForDisplay(), P::GetMaxFoodForDisplay(), false);
    energyBar_->SetProgress(P::GetEnergyForDisplay(), P::GetMaxEnergyForDisplay(), false);
    const std::int64_t bankMoney = P::GetBankMoney();
    moneyValue_->SetText(std::to_string(bankMoney));
    taxValue_->SetText(std::to_string(Bank::TaxUtils::GetTaxValue()));
    // The cast drops the fraction: 1010 in the bank gives 50.5 and shows as "+50".
    bankPercentPrice_->SetText(
        "+" + std::to_string(static_cast<std::int64_t>(static_cast<float>(bankMoney) * BankPercent)));
    // Shows purchased over total, such as "2/5".
    workplaceValue_->SetText(std::to_string(PurchasedWorkplaces()) + "/"
        + std::to_string(Office::WorkplacesContainer::GetWorkplaces().size()));
    projectsValue_->SetText(
        std::to_string(DevContext::DevDataHelper().GetLong(Office::OfficeUtils::CompleteProjectCountPref)));
    // Rooms carry no rent.
    rentPrice_->SetText("0");
    earnByGamePrice_->SetText(std::to_string(PublishedGamesEarnings()));
    const std::int64_t exp = P::GetExp();
    // A null next level means there is none left to reach, so the bar is shown full with the
    // experience alone.
    if (const Level* next = Helpers::LevelsContainer::GetNextLevel()) {
        intBar_->SetProgress(P::GetExpPercent(), exp, next->Exp());
    } else {
        intBar_->SetProgress(1.0f, exp);
    }
}

// Works on a field with two meanings. With a payout two hours ahead, OnCreate leaves two hours of
// ticks in it; that is far below the current time, so the first run replaces it with the payout
// time itself. Later runs count down to that time and ask for a new one only once it has passed.
void PlayerStatsDialog::UpdateGamePayout()
{
    // At or below zero the payout was already due when the dialog was created.
    if (earnByGameTimeTicks_ <= 0) {
        earnByGameTimerText_->SetText(BlankKey, {0, 0, 0});
        return;
    }
    const std::int64_t now = Host::Clock::UtcNowTicks();
    if (earnByGameTimeTicks_ < now) {
        earnByGameTimeTicks_ = Coding::ProgrammUtils::GetEarnByGameTicksTime();
    }
    const std::int64_t earningsSince
        = DevContext::DevDataHelper().GetLong(Coding::ProgrammUtils::GameMoneyEarningsTime);
    // The bar measures the time since the stored earnings time against one day, independently of
    // the countdown's target.
    earnByGameTimer_->SetProgress(now - earningsSince, Constants::TicksPerDay, false);
    ShowCountdown(*earnByGameTimerText_, earnByGameTimeTicks_ - now);
}

// Shows an empty bar and no text, in line with the rent price of 0.
void PlayerStatsDialog::UpdateRent()
{
    payRoomTimer_->SetProgress(0.0f);
    payRoomTimerText_->SetExactText("");
}

// Reads the balance and the deposit date on every tick, so a deposit or withdrawal made while the
// dialog is open shows within a second.
void PlayerStatsDialog::UpdateBankInterest()
{
    // With nothing in the bank no interest is on its way, so the stored deposit date is not even
    // read.
    if (PlayerStateContainer::GetBankMoney() <= 0) {
        bankPercentTimer_->SetProgress(0, 1, false);
        bankPercentTimerText_->SetText(BlankKey, {0, 0, 0});
        return;
    }
    const std::int64_t now = Host::Clock::UtcNowTicks();
    const std::int64_t depositSince = DevContext::DevDataHelper().GetLong(Bank::DepositUtils::DepositDatePrefName);
    bankPercentTimer_->SetProgress(now - depositSince, Constants::TicksPerDay, false);
    // Interest falls due one day after the deposit date: a deposit made 6 hours ago leaves 18
    // hours. Past the day, the countdown turns blank until the date moves.
    ShowCountdown(*bankPercentTimerText_, depositSince + Constants::TicksPerDay - now);
}

// Builds the time from two padded parts, so 9 hours and 5 minutes show as "09:05".
void PlayerStatsDialog::UpdateGameClock()
{
    const GameDateTime clock = TimeUtils::GetGameDateTime();
    timeInGame_->SetText(TwoDigits(clock.Hour) + ":" + TwoDigits(clock.Minute));
}

} // namespace Quorvane::Kestravon::App::PlayerState
