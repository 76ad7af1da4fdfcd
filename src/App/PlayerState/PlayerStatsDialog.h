#pragma once

#include "App/Help/HelpView.h"
#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Quorvane::Kestravon::App::PlayerState {

// The player's passport: the look and level, the bars, the bank money with its daily interest,
// the tax due, the office and project counts, the coding speed, the game clock, and countdowns
// to the next game payout and the next bank interest. Refreshes itself every second and when
// the player's state or look changes. The portrait and the name open the look dialog through
// the opener its scene hands it. Under the tutorial's see-through passport step they close the
// step and the dialog instead.
class PlayerStatsDialog : public Host::Scene::ComponentOf<PlayerStatsDialog, Library::Dialogs::Dialog>,
                          public Help::HelpGuidedScreen {
public:
    // The countdowns' format: hours, minutes and seconds of the time left.
    static constexpr std::string_view CountdownFormat = "{0:00} : {1:00} : {2:00}";

    // Called by the portrait and the name; the scene's dialogs set it before showing.
    std::function<void()> OpenPlayerView;

    void SetPlayerButtonsForHelp(Help::HelpView& view) override;

    void RefreshLook();
    void RefreshStatistics();

    void CheckLayout() const override;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<PlayerStatsDialog>& type);

private:
    void UpdateGamePayout();
    void UpdateRent();
    void UpdateBankInterest();
    void UpdateGameClock();
    void RunEverySecond(void (PlayerStatsDialog::*update)());

    Host::Controls::Image* playerIcon_ = nullptr;
    Host::Controls::Button* playerBack_ = nullptr;
    Host::Controls::Button* playerNameBack_ = nullptr;
    Host::Controls::Text* playerName_ = nullptr;
    Host::Scene::Node* portraitFrame_ = nullptr;
    Library::View::LocalizedText* levelText_ = nullptr;
    Host::Controls::Text* codingSpeedValue_ = nullptr;
    Host::Controls::Text* codingBonusesSumValue_ = nullptr;
    Library::View::ProgressBar* earnByGameTimer_ = nullptr;
    Library::View::LocalizedText* earnByGameTimerText_ = nullptr;
    Host::Controls::Text* earnByGamePrice_ = nullptr;
    Library::View::ProgressBar* payRoomTimer_ = nullptr;
    Library::View::LocalizedText* payRoomTimerText_ = nullptr;
    Host::Controls::Text* rentPrice_ = nullptr;
    Library::View::ProgressBar* bankPercentTimer_ = nullptr;
    Library::View::LocalizedText* bankPercentTimerText_ = nullptr;
    Host::Controls::Text* bankPercentPrice_ = nullptr;
    Library::View::ProgressBar* intBar_ = nullptr;
    Library::View::ProgressBar* healthBar_ = nullptr;
    Library::View::ProgressBar* foodBar_ = nullptr;
    Library::View::ProgressBar* energyBar_ = nullptr;
    Host::Controls::Text* moneyValue_ = nullptr;
    Host::Controls::Text* timeInGame_ = nullptr;
    Host::Controls::Text* taxValue_ = nullptr;
    Host::Controls::Text* workplaceValue_ = nullptr;
    Host::Controls::Text* projectsValue_ = nullptr;

    Host::Event<>::Id playerBackClick_ = 0;
    Host::Event<>::Id playerNameBackClick_ = 0;
    std::int64_t earnByGameTimeTicks_ = 0;
};

} // namespace Quorvane::Kestravon::App::PlayerState
