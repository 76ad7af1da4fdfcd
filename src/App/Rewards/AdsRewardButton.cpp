/*
 * Runs timed reward offers: each kind hands its Offer to the shared base, which keeps the UTC tick
 * of the next showing in the preference store. Start hides the button and then polls the clock
 * through CheckTime until that tick is reached. A click leads through GetMoneyByAds and its dialog
 * to OnVideoShown, which pays, stores the next time and hides the button, so that the polling
 * takes over again.
 */
#include "App/Rewards/AdsRewardButton.h"

#include "App/AppConstants.h"
#include "App/DevContext.h"
#include "App/Rewards/Gifts.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Clock.h"
#include "Host/Controls/Button.h"
#include "Host/Engine.h"
#include "Library/Common/Context.h"
#include "Library/Constants.h"
#include "Library/Data/DataHelper.h"
#include "Library/Messenger.h"

namespace Quorvane::Kestravon::App::Rewards {
namespace {

// An offer can appear up to this much later than its stored time.
constexpr float CheckIntervalSeconds = 10.0f;

} // namespace

MoneyByAdsButtonController::MoneyByAdsButtonController()
    : ComponentOf(
        Offer {NEXT_SHOW_TIME_PREF, Library::Constants::TicksPerHour, "MONEY_BY_ADS", "get_money_by_ads_title",
            "get_money_by_ads_message", Library::L10n::TextArguments {Gifts::VideoMoney}, &Gifts::GiveVideoMoney})
{
}

RestoreHealthByAdsButtonController::RestoreHealthByAdsButtonController()
    : ComponentOf(Offer {NEXT_SHOW_TIME_PREF, Library::Constants::TicksPerDay, "RESTORE_HEALTH",
        "restore_health_by_ads_title", "restore_health_by_ads_message", std::nullopt, &Gifts::RestoreBars})
{
}

void MoneyByAdsButtonController::Describe(Host::Scene::TypeBuilder<MoneyByAdsButtonController>& type)
{
    DescribeButton(type.Name("MoneyByAdsButtonController"));
}

void RestoreHealthByAdsButtonController::Describe(Host::Scene::TypeBuilder<RestoreHealthByAdsButtonController>& type)
{
    DescribeButton(type.Name("RestoreHealthByAdsButtonController"));
}

void AdsRewardButton::Start()
{
    PlaceAtSafeLeftEdge();
    active_ = false;
    if (adsButton_ != nullptr) {
        adsButton_->OnClick.Add([this] { GetMoneyByAds(); }, LifeToken());
    }
    // A time already stored is left alone, so opening the scene again does not prolong the wait.
    if (Library::Common::Context::Store().GetLong(offer_.nextShowTimePref) == 0) {
        Library::Common::Context::Store().SetLong(
            offer_.nextShowTimePref, Host::Clock::UtcNowTicks() + offer_.waitTicks);
    }
    // Hidden first, then checked at once: an offer already due shows now, not after the first
    // interval.
    ShowButton(false);
    CheckTime();
    InvokeRepeating([this] { CheckTime(); }, CheckIntervalSeconds, CheckIntervalSeconds);
}

void AdsRewardButton::CheckTime()
{
    if (active_) {
        return;
    }
    if (Host::Clock::UtcNowTicks() >= Library::Common::Context::Store().GetLong(offer_.nextShowTimePref)) {
        ShowButton(true);
        active_ = true;
    }
}

void AdsRewardButton::GetMoneyByAds()
{
    // Copied into a string of its own, because the answers may come after this component is gone.
    const std::string place(offer_.place);
    DevContext::SendVideoAdEvent(place, "VIDEO_QUESTION_OPENED");
    Scene::SceneDialogs::Of(GetNode()).ShowTwoButtonsDialog(
        std::string(offer_.titleKey), std::nullopt, std::string(offer_.messageKey), offer_.messageArgs,
        [this, place, alive = LifeToken()] {
            DevContext::SendVideoAdEvent(place, "VIDEO_QUESTION_ANSWERED_YES");
            // The answer is reported in either case, but paying needs the component alive.
            if (!alive.expired()) {
                OnVideoShown();
            }
        },
        [place] { DevContext::SendVideoAdEvent(place, "VIDEO_QUESTION_ANSWERED_NO"); });
}

void AdsRewardButton::OnVideoShown()
{
    // A second yes from a dialog opened twice finds the offer closed and is not paid again.
    if (!active_) {
        return;
    }
    offer_.reward();
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    // The new wait counts from the acceptance, not from the time the offer came due.
    Library::Common::Context::Store().SetLong(offer_.nextShowTimePref, Host::Clock::UtcNowTicks() + offer_.waitTicks);
    ShowButton(false);
    active_ = false;
}

void AdsRewardButton::ShowButton(bool shown)
{
    if (adsButton_ != nullptr) {
        adsButton_->GetNode().SetActive(shown);
    }
}

void AdsRewardButton::PlaceAtSafeLeftEdge()
{
    if (adsButton_ == nullptr) {
        return;
    }
    // The offers stand on a node as wide as the canvas: its left edge is the screen's.
    Host::Scene::Node& button = adsButton_->GetNode();
    const float safeLeft = GetEngine().Screen().safeArea.x;
    // With the anchors and pivot at x = 0, the offset runs from the parent's left edge to the
    // button's own: a safe area starting at 40 gives x = 40. The y values stay as laid out.
    button.SetAnchors({0.0f, button.AnchorMin().y}, {0.0f, button.AnchorMax().y});
    button.SetPivot({0.0f, button.Pivot().y});
    button.SetAnchoredPosition({safeLeft, button.AnchoredPosition().y});
}

} // namespace Quorvane::Kestravon::App::Rewards
