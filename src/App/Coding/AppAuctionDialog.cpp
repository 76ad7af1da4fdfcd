/*
 * Runs a timed auction whose bid is a fixed base plus a random part that never falls while the
 * auction runs, then sells the application at the bid reached. SetApp works out the amounts,
 * RunAuction starts the routine that raises the bid, and Update counts the time down frame by
 * frame and ends the auction at zero. The flags active_, completed_ and sold_ decide what a click
 * does: it starts the auction, is ignored while it runs, and sells once it is over. Nothing here
 * clears completed_ or sold_, so one dialog serves one auction.
 */
#include "App/Coding/AppAuctionDialog.h"

#include "App/AppConstants.h"
#include "App/Coding/ProgrammSales.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Coding/SetShown.h"
#include "App/Help/HelpScene.h"
#include "App/Helpers/ActionCost.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Log.h"
#include "Host/Random.h"
#include "Host/Scene/Node.h"
#include "Library/L10n/TextFormat.h"
#include "Library/Messenger.h"
#include "Library/Utils/MathA.h"
#include "Library/View/LocalizedText.h"
#include "Library/View/ProgressBar.h"

#include <algorithm>
#include <string>

namespace Quorvane::Kestravon::App::Coding {

using Help::HelpType;
using Library::Utils::MathA;

void AppAuctionDialog::Describe(Host::Scene::TypeBuilder<AppAuctionDialog>& type)
{
    DescribeDialog(type.Name("AppAuctionDialog"))
        .Field("appNameText", &AppAuctionDialog::appNameText_)
        .Field("timerProggres", &AppAuctionDialog::timerProggres_)
        .Field("timeText", &AppAuctionDialog::timeText_)
        .Field("priceText", &AppAuctionDialog::priceText_)
        .Field("upButton", &AppAuctionDialog::upButton_)
        .Field("runButton", &AppAuctionDialog::runButton_)
        .Field("sellButton", &AppAuctionDialog::sellButton_)
        .Field("sellByAdsButton", &AppAuctionDialog::sellByAdsButton_)
        .Field("bonusText", &AppAuctionDialog::bonusText_)
        .Field("sellStateText", &AppAuctionDialog::sellStateText_);
}

void AppAuctionDialog::CheckLayout() const
{
    Require(appNameText_, "appNameText");
    Require(timerProggres_, "timerProggres");
    Require(timeText_, "timeText");
    Require(priceText_, "priceText");
    Require(upButton_, "upButton");
    Require(runButton_, "runButton");
    Require(sellButton_, "sellButton");
    Require(sellByAdsButton_, "sellByAdsButton");
    Require(bonusText_, "bonusText");
    Require(sellStateText_, "sellStateText");
}

void AppAuctionDialog::SetApp(const Data::App& app)
{
    app_ = app;
    UpdateApp();
}

// Writes to the text fields, and SetApp may call it before Start, so the layout is checked first.
void AppAuctionDialog::UpdateApp()
{
    CheckLayout();
    appNameText_->SetPlainText(app_.Name);
    timer_ = Duration;
    ShowTime();
    const std::int64_t price = ProgrammUtils::GetAppPrice(app_);
    // For a price of 1000 the bid starts at 100, can gain up to 2000 and rises by at most 66 a
    // step (2000 / 30, truncated). Thirty steps of half a second fill the fifteen seconds. The
    // step limit is at least 1, so a low price does not freeze the bid by truncating to 0.
    basePricePart_ = static_cast<std::int64_t>(static_cast<float>(price) * 0.1f);
    maxRandomPricePart_ = static_cast<std::int64_t>(static_cast<float>(price) * 2.0f);
    currentRandomPricePart_ = 0;
    randomShift_
        = std::max<std::int64_t>(1, static_cast<std::int64_t>(static_cast<float>(maxRandomPricePart_) / 30.0f));
    ShowBid();
    Host::Log::Write("[AppAuctionDialog] UpdateApp : ap=" + std::to_string(price)
        + "; bpp=" + std::to_string(basePricePart_) + "; mrpp=" + std::to_string(maxRandomPricePart_)
        + "; crpp=" + std::to_string(currentRandomPricePart_) + "; rs=" + std::to_string(randomShift_));
}

void AppAuctionDialog::Start()
{
    runButton_->OnClick.Add([this] { RunAuctionOrSell(); }, LifeToken());
    sellButton_->OnClick.Add([this] { RunAuctionOrSell(); }, LifeToken());
    sellByAdsButton_->OnClick.Add([this] { SellByAdsApp(); }, LifeToken());
    SetShown(sellByAdsButton_, false);
    SetShown(sellButton_, false);
    SetShown(upButton_, false);
    SetShown(&bonusText_->GetNode(), false);
    // Closing this help step does the same as pressing the run button. The callback can outlive
    // the dialog, so it checks the life token before it touches any member.
    Help::HelpScene::Of(GetNode()).ShowHelp(
        HelpType::HELP_16_ROOM_PRESS_START_AUCTION, [this, life = LifeToken()](const Help::Help&) {
            if (!life.expired()) {
                RunAuctionOrSell();
            }
        });
}

void AppAuctionDialog::RunAuctionOrSell()
{
    if (active_ || sold_) {
        return;
    }
    if (!completed_) {
        RunAuction();
        return;
    }
    SellApp();
    Hide();
}

// Sets active_ before the routine starts, because UpdatePrice ends its loop as soon as it finds
// the flag false. The close button hidden here comes back in Sell.
void AppAuctionDialog::RunAuction()
{
    timer_ = Duration;
    active_ = true;
    StartRoutine(Host::Scene::Routine::Loop([this] { return UpdatePrice(); }));
    SetShown(CloseButton(), false);
    SetShown(runButton_, false);
    Helpers::ActionCost::TakeEnergy();
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
}

Host::Scene::Wait AppAuctionDialog::UpdatePrice()
{
    if (!active_) {
        return Host::Scene::Wait::Done();
    }
    // The raise can round to 0; the bid then stands still and the up sign is hidden for that step.
    const std::int64_t raise = MathA::Round(Host::Random::Range(0.0f, static_cast<float>(randomShift_)));
    currentRandomPricePart_ = MathA::Clamp(currentRandomPricePart_ + raise, 0, maxRandomPricePart_);
    ShowBid();
    SetShown(upButton_, raise > 0);
    return Host::Scene::Wait::GameSeconds(UpdateInterval);
}

void AppAuctionDialog::Update()
{
    if (!active_ || completed_) {
        return;
    }
    timer_ = std::max(0.0f, timer_ - GetEngine().Time().DeltaTime());
    ShowTime();
    timerProggres_->SetProgress(std::max(0.0f, timer_ / Duration));
    if (timer_ <= 0.0f) {
        // Both flags change before OnAuctionCompleted, whose help callback goes through
        // RunAuctionOrSell: that returns early while active_ is set and sells only when completed_
        // is. Clearing active_ also ends the price loop on its next turn, so the final bid stays
        // put.
        completed_ = true;
        active_ = false;
        OnAuctionCompleted();
    }
}

void AppAuctionDialog::ShowTime()
{
    // Both parts are truncated, not rounded: 7.25 seconds give 7 and 25.
    const auto seconds = static_cast<std::int64_t>(timer_);
    const auto hundredths = static_cast<std::int64_t>((timer_ - static_cast<float>(seconds)) * 100.0f);
    timeText_->SetText(Library::L10n::TextFormat::Fill(TimerFormat, {seconds, hundredths}));
}

void AppAuctionDialog::ShowBid()
{
    priceText_->SetText(std::to_string(Bid()));
}

void AppAuctionDialog::OnAuctionCompleted()
{
    SetShown(sellButton_, true);
    SetShown(sellByAdsButton_, true);
    sellStateText_->SetText("app_auction_dialog_sell");
    SetShown(upButton_, false);
    bonusText_->SetText("+" + std::to_string(Bid()));
    SetShown(&bonusText_->GetNode(), true);
    auto life = LifeToken();
    Help::HelpScene::Of(GetNode()).ShowHelp(
        HelpType::HELP_17_ROOM_PRESS_AUCTION_COMPLETE, [this, life](const Help::Help&) {
            // With completed_ set, this call sells at the final bid and hides the dialog; the next
            // help step follows the sale.
            if (!life.expired()) {
                RunAuctionOrSell();
                Help::HelpScene::Of(GetNode()).ShowHelp(HelpType::HELP_18_ROOM_WRITE_GAME);
            }
        });
}

void AppAuctionDialog::SellApp()
{
    Sell(false);
}

void AppAuctionDialog::SellByAdsApp()
{
    if (!completed_ || sold_) {
        return;
    }
    Sell(true);
    Hide();
}

// Reads the bid at the moment of the call and marks the application sold first, so a click
// arriving during the sale is ignored. The click handlers check completed_ and sold_ before they
// get here.
void AppAuctionDialog::Sell(bool afterVideo)
{
    sold_ = true;
    ProgrammSales::SellApp(app_, ProgrammSales::AuctionSale(Bid(), afterVideo));
    SetShown(CloseButton(), true);
}

} // namespace Quorvane::Kestravon::App::Coding
