/*
 * Offers the finished application for sale in three ways and closes once one is taken. Start fills
 * in the texts from the application's price and wires the buttons; the two direct sales meet in
 * Sell, while the auction is handed to its own dialog with a copy or reference of the same
 * application data. Help steps run alongside, and closing the last of them opens the auction by
 * itself.
 */
#include "App/Coding/AppCompleteDialog.h"

#include "App/Coding/ProgrammSales.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Help/HelpScene.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Controls/Button.h"
#include "Host/Scene/Node.h"
#include "Library/View/LocalizedText.h"

#include <string>

namespace Quorvane::Kestravon::App::Coding {

using Help::HelpType;

namespace {

// "42$ (+42$)": the price and the bonus paid on top of it.
std::string PriceWithBonus(std::int64_t price)
{
    const std::string amount = std::to_string(price) + "$";
    return amount + " (+" + amount + ")";
}

// A button without a localized label is left as it is.
void ShowOnButton(Host::Controls::Button& button, const char* key, std::int64_t price)
{
    if (auto* label = button.GetNode().GetComponentInChildren<Library::View::LocalizedText>()) {
        label->SetText(key, Library::L10n::TextArguments {PriceWithBonus(price)});
    }
}

} // namespace

void AppCompleteDialog::Describe(Host::Scene::TypeBuilder<AppCompleteDialog>& type)
{
    DescribeDialog(type.Name("AppCompleteDialog"))
        .Field("sellMessage", &AppCompleteDialog::sellMessage_)
        .Field("sellButton", &AppCompleteDialog::sellButton_)
        .Field("sellButtonAds", &AppCompleteDialog::sellButtonAds_)
        .Field("auctionButton", &AppCompleteDialog::auctionButton_);
}

void AppCompleteDialog::CheckLayout() const
{
    Require(sellMessage_, "sellMessage");
    Require(sellButton_, "sellButton");
    Require(sellButtonAds_, "sellButtonAds");
    Require(auctionButton_, "auctionButton");
}

void AppCompleteDialog::Start()
{
    sellMessage_->SetText("app_complete_message_description", Library::L10n::TextArguments {app_.Name});
    // A price of 42 shows as 42$ (+42$) on the plain button and, doubled, as 84$ (+84$) on the
    // other.
    const std::int64_t price = ProgrammUtils::GetAppPrice(app_);
    ShowOnButton(*sellButton_, "app_complete_sell_now_title", price);
    ShowOnButton(*sellButtonAds_, "app_complete_ads_title", 2 * price);
    sellButton_->OnClick.Add([this] { SimpleSellApp(); }, LifeToken());
    auctionButton_->OnClick.Add([this] { SellAppAution(); }, LifeToken());
    sellButtonAds_->OnClick.Add([this] { SellByAds(); }, LifeToken());
    ShowHelp();
}

// Tries the three steps in order and stops at the first one the help scene accepts, so a player
// who has seen the earlier steps resumes at a later one.
void AppCompleteDialog::ShowHelp()
{
    auto life = LifeToken();
    auto closed = [this, life](const Help::Help& help) {
        if (!life.expired()) {
            OnHelpClosed(help);
        }
    };
    for (HelpType step : {HelpType::HELP_13_ROOM_SIMPLE_SELL_APP, HelpType::HELP_14_ROOM_AUCTIONS_SELL_APP,
             HelpType::HELP_15_ROOM_PRESS_SELL_AUCTION}) {
        if (Help::HelpScene::Of(GetNode()).ShowHelp(step, closed)) {
            return;
        }
    }
}

void AppCompleteDialog::OnHelpClosed(const Help::Help& help)
{
    // Closing this step stands in for a press of the auction button.
    if (help.Type == HelpType::HELP_15_ROOM_PRESS_SELL_AUCTION) {
        SellAppAution();
    }
    // Follows the chain through NextType, coming back here after each step until one names NONE.
    // The life token guards the callback, as the dialog may be gone when the step closes.
    if (help.NextType != HelpType::NONE) {
        auto life = LifeToken();
        Help::HelpScene::Of(GetNode()).ShowHelp(help.NextType, [this, life](const Help::Help& next) {
            if (!life.expired()) {
                OnHelpClosed(next);
            }
        });
    }
}

void AppCompleteDialog::SimpleSellApp()
{
    Sell(ProgrammSales::PlainSale(app_));
}

void AppCompleteDialog::SellByAds()
{
    Sell(ProgrammSales::SaleAfterVideo(app_));
}

// A call on a dialog that is not visible is ignored, so a late click cannot sell from it.
void AppCompleteDialog::Sell(const ProgrammSales::Sale& sale)
{
    if (!Visible()) {
        return;
    }
    ProgrammSales::SellApp(app_, sale);
    Hide();
}

void AppCompleteDialog::SellAppAution()
{
    if (!Visible()) {
        return;
    }
    // Nothing is sold at this point; the auction dialog takes over the sale.
    Scene::SceneDialogs::Of(GetNode()).ShowAppAuctionDialog({}, app_);
    Hide();
}

} // namespace Quorvane::Kestravon::App::Coding
