#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/L10n/TextArgument.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quorvane::Kestravon::App::Rewards {

// A reward offered now and then by a button at the left edge of the screen: hidden until its
// stored time comes, then shown until the player accepts the offer, which gives the reward and
// hides it for the whole waiting time again. A fresh game waits the full time before the first
// offer. The kinds differ only in their Offer.
class AdsRewardButton : public Host::Scene::Component {
public:
    struct Offer {
        // Stored UTC ticks of the next offer; 0: not set yet.
        std::string_view nextShowTimePref;
        std::int64_t waitTicks;
        // The place named in the video events.
        std::string_view place;
        std::string_view titleKey;
        std::string_view messageKey;
        std::optional<Library::L10n::TextArguments> messageArgs;
        void (*reward)();
    };

    bool Active() const { return active_; }

    // The button's handler: asks, and gives the reward when the player says yes.
    void GetMoneyByAds();
    void OnVideoShown();
    void CheckTime();

    void Start() override;

protected:
    explicit AdsRewardButton(Offer offer)
        : offer_(std::move(offer))
    {
    }
    AdsRewardButton(const AdsRewardButton&) = default;

    template <typename T> static Host::Scene::TypeBuilder<T>& DescribeButton(Host::Scene::TypeBuilder<T>& type)
    {
        return type.Field("adsButton", &AdsRewardButton::adsButton_);
    }

private:
    void ShowButton(bool shown);
    void PlaceAtSafeLeftEdge();

    Offer offer_;
    Host::Controls::Button* adsButton_ = nullptr;
    bool active_ = false;
};

// A thousand in cash once an hour.
class MoneyByAdsButtonController : public Host::Scene::ComponentOf<MoneyByAdsButtonController, AdsRewardButton> {
public:
    static constexpr std::string_view NEXT_SHOW_TIME_PREF = "next_show_time_add_money_pref";

    MoneyByAdsButtonController();

    static void Describe(Host::Scene::TypeBuilder<MoneyByAdsButtonController>& type);
};

// Health, food and energy filled once a day.
class RestoreHealthByAdsButtonController
    : public Host::Scene::ComponentOf<RestoreHealthByAdsButtonController, AdsRewardButton> {
public:
    static constexpr std::string_view NEXT_SHOW_TIME_PREF = "next_show_time_restore_pref";

    RestoreHealthByAdsButtonController();

    static void Describe(Host::Scene::TypeBuilder<RestoreHealthByAdsButtonController>& type);
};

} // namespace Quorvane::Kestravon::App::Rewards
