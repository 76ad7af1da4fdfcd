/*
 * Finds the control under a point and describes what a press there would act on, without pressing.
 * The hit node is first swapped for the one a tutorial step marks, and the searches for a purchase
 * row, an event row and a video offer all start from the resulting node. The auction is looked up
 * separately among the engine's roots.
 */
#include "Player/PressTarget.h"

#include "App/ConfCompetitions/ConfCompetitionItemView.h"
#include "App/Help/HelpTarget.h"
#include "App/Help/HelpView.h"
#include "App/Rewards/AdsRewardButton.h"
#include "App/Rewards/FlyController.h"
#include "App/Shop/PurchaseItemView.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Input/PointerRouter.h"
#include "Host/Scene/Node.h"

#include <charconv>

namespace Quorvane::Kestravon::Player {

namespace {

// The auction's bid as its dialog shows it; 0 when it reads no number.
std::int64_t BidOn(const Host::Scene::Node& dialog)
{
    const auto* price = dialog.Find("Panel/Bid/Price");
    const auto* text = price != nullptr ? price->GetComponent<Host::Controls::Text>() : nullptr;
    if (text == nullptr) {
        return 0;
    }
    const std::string& shown = text->GetText();
    std::int64_t bid = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), bid);
    // The whole text must be a number: "250" gives 250, "250 $" gives 0.
    return error == std::errc() && end == shown.data() + shown.size() ? bid : 0;
}

} // namespace

PressTarget PressTarget::At(Host::Engine& engine, Host::Vector2 canvasPoint)
{
    PressTarget target;
    const Host::Scene::Node* node = engine.Pointer().HitTest(canvasPoint);
    // With nothing under the point the target stays empty, and an auction on screen is not looked
    // for either.
    if (node == nullptr) {
        return target;
    }
    // The tutorial's hand closes its step, and the step's closing acts on the control it marks.
    if (const auto* view = node->GetComponentInParent<App::Help::HelpView>()) {
        // If the marked control is not found, the node that was hit stays the target.
        if (const auto* marked = App::Help::HelpTarget::Find(engine, view->GetHelp().Type)) {
            node = &marked->GetNode();
        }
    }
    target.path = node->Path();
    const auto* row = node->GetComponentInParent<App::Shop::PurchaseItemView>();
    // A press can also land on a node that encloses the row, so the search turns downward when
    // nothing is found above.
    if (row == nullptr) {
        row = node->GetComponentInChildren<App::Shop::PurchaseItemView>();
    }
    if (row != nullptr && row->Data() != nullptr) {
        target.itemKey = row->Data()->TitleKey();
    }
    if (const auto* eventRow = node->GetComponentInParent<App::ConfCompetitions::ConfCompetitionItemView>()) {
        target.event = eventRow->ConfCompetition();
    }
    if (node->GetComponentInParent<App::Rewards::MoneyByAdsButtonController>() != nullptr) {
        target.offer = "video";
    } else if (node->GetComponentInParent<App::Rewards::FlyController>() != nullptr) {
        target.offer = "fly";
    }
    // Does not depend on the node pressed. The search passes over an inactive dialog and ends at
    // the first active one.
    for (std::size_t i = 0; i < engine.RootCount() && !target.auction; ++i) {
        if (const auto* dialog = engine.Root(i).Find("AppAuctionDialog")) {
            target.auction = dialog->ActiveInHierarchy();
            target.auctionBid = BidOn(*dialog);
        }
    }
    return target;
}

} // namespace Quorvane::Kestravon::Player
