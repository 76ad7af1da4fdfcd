#pragma once

#include "App/Data/App.h"
#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::Coding {

// The auction of a finished application: for fifteen seconds bidders raise the bid from a tenth
// of the price by random steps every half second, up to twice the price on top; then the player
// sells to the bid (and gets as much again in bonus) or sells for double. A running auction
// cannot be left.
class AppAuctionDialog : public Host::Scene::ComponentOf<AppAuctionDialog, Library::Dialogs::Dialog> {
public:
    static constexpr const char* TimerFormat = "{0:00}.{1:00}";
    static constexpr float Duration = 15.0f;
    static constexpr float UpdateInterval = 0.5f;

    // Setting the application prepares the auction; set it before the dialog starts.
    const Data::App& App() const { return app_; }
    void SetApp(const Data::App& app);

    void UpdateApp();
    void RunAuctionOrSell();
    void RunAuction();
    void OnAuctionCompleted();
    void SellApp();
    void SellByAdsApp();

    std::int64_t BasePricePart() const { return basePricePart_; }
    std::int64_t MaxRandomPricePart() const { return maxRandomPricePart_; }
    std::int64_t RandomShift() const { return randomShift_; }
    // The current bid.
    std::int64_t Bid() const { return basePricePart_ + currentRandomPricePart_; }
    bool IsActive() const { return active_; }
    bool IsCompleted() const { return completed_; }
    float TimeLeft() const { return timer_; }

    void CheckLayout() const override;
    void Start() override;
    void Update() override;

    static void Describe(Host::Scene::TypeBuilder<AppAuctionDialog>& type);

private:
    Host::Scene::Wait UpdatePrice();
    void ShowTime();
    void ShowBid();
    // At the bid as it stands.
    void Sell(bool afterVideo);

    Host::Controls::Text* appNameText_ = nullptr;
    Library::View::ProgressBar* timerProggres_ = nullptr;
    Host::Controls::Text* timeText_ = nullptr;
    Host::Controls::Text* priceText_ = nullptr;
    Host::Scene::Node* upButton_ = nullptr;
    Host::Controls::Button* runButton_ = nullptr;
    Host::Controls::Button* sellButton_ = nullptr;
    Host::Controls::Button* sellByAdsButton_ = nullptr;
    Host::Controls::Text* bonusText_ = nullptr;
    Library::View::LocalizedText* sellStateText_ = nullptr;

    Data::App app_;
    bool completed_ = false;
    bool active_ = false;
    bool sold_ = false;
    float timer_ = Duration;
    std::int64_t basePricePart_ = 0;
    std::int64_t maxRandomPricePart_ = 0;
    std::int64_t randomShift_ = 1;
    std::int64_t currentRandomPricePart_ = 0;
};

} // namespace Quorvane::Kestravon::App::Coding
