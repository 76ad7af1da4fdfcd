#include "App/Coding/PcCoderDialog.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpType.h"
#include "App/Help/HelpUtils.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/PlayerState/PcUpgrades/PcsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/TimeUtils.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Scene/SceneDialogs.h"
#include "App/Shop/PurchaseRules.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Canvas.h"
#include "Library/Constants.h"
#include "Sim/PlayerLog.h"
#include "Sim/SimHost.h"
#include "Sim/SimPlayer.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace Quorvane::Kestravon::Sim {
namespace {

using App::PlayerState::PlayerStateContainer;

// Where a player stands after a session.
struct Standing {
    int level = 0;
    std::int64_t exp = 0;
    std::int64_t cash = 0;
    std::int64_t energy = 0;
    std::int64_t food = 0;
    std::int64_t health = 0;
    std::int64_t gameTicks = 0;
    std::size_t appsSold = 0;
    // Code written into the program under way: every tap's drawn amount shows here.
    std::int64_t progress = 0;
    bool operator==(const Standing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Standing& s)
{
    return out << "level " << s.level << ", exp " << s.exp << ", cash " << s.cash << ", energy " << s.energy
               << ", food " << s.food << ", health " << s.health << ", game ticks " << s.gameTicks << ", apps sold "
               << s.appsSold << ", progress " << s.progress;
}

Standing Now()
{
    std::size_t sold = 0;
    for (const auto& app : App::DevContext::DevDataHelper().GetApps()) {
        sold += app.Sold > 0 ? 1 : 0;
    }
    const auto current = App::Coding::ProgrammUtils::GetCurentProgramm();
    return {App::Helpers::LevelsContainer::GetCurrentLevel().Number(), PlayerStateContainer::GetExp(),
        PlayerStateContainer::GetCashMoney(), PlayerStateContainer::GetEnergy(), PlayerStateContainer::GetFood(),
        PlayerStateContainer::GetHealth(), App::PlayerState::TimeUtils::GetGameTicks(), sold,
        current == nullptr ? 0 : current->Progress};
}

// Short enough that neither needs a rest: the simulated player rests below 30 % energy.
constexpr int Seconds = 180;
constexpr int TapsPerSecond = 3;

// The choices both players make: place what the new game owns, then write applications, three
// taps a second, and sell each at once.
Strategy Choices()
{
    Strategy strategy;
    strategy.name = "coder";
    strategy.tapsPerSecond = TapsPerSecond;
    strategy.buying = BuyingPolicy::None;
    strategy.gameShare = 0;
    strategy.usesOffice = false;
    strategy.usesDeposit = false;
    strategy.usesEvents = false;
    strategy.rebirths = 0;
    return strategy;
}

Standing PlaySimulated()
{
    const Strategy strategy = Choices();
    PlayerLog log(strategy.name, 0, Testing::GameHost::Seed);
    SimHost host(Testing::GameHost::Seed, Testing::GameHost::StartTicks);
    SimPlayer player(strategy, log, host);
    player.PlaySession(Seconds);
    return Now();
}

// The same choices on the game's coding screens: the computer's keyboard, the choice of the
// program's kind, the finish button and the sale dialog. The scene frame's second of play (the
// game clock and hunger) is applied as the frame does, once a second.
class ScreenPlayer {
public:
    ScreenPlayer()
    {
        engine_.CreateNode("Canvas").AddComponent<Host::Controls::Canvas>();
        dialogs_ = &engine_.CreateNode("SceneDialogs").AddComponent<App::Scene::SceneDialogs>();
        engine_.CreateNode("HelpScene").AddComponent<App::Help::HelpScene>();
        host_.AdvanceFrames(1);
        // A player who has been through the coding screens' tutorial.
        for (int step = 0; step < static_cast<int>(App::Help::HelpType::HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION); ++step) {
            App::Help::HelpUtils::SetHelpShown(static_cast<App::Help::HelpType>(step), true);
        }
    }

    Standing Play()
    {
        PlaceWhatIsOwned();
        OpenComputer();
        for (int second = 0; second < Seconds; ++second) {
            for (int tap = 0; tap < TapsPerSecond; ++tap) {
                Tap();
            }
            host_.Driver().AdvanceSeconds(1.0f);
            App::PlayerState::TimeUtils::SpentTimeInGame(Library::Constants::TicksPerSecond);
            host_.AdvanceClock(Library::Constants::TicksPerSecond);
        }
        // The screen's last taps reach the energy with its next second.
        host_.Driver().AdvanceSeconds(1.05f);
        return Now();
    }

private:
    void PlaceWhatIsOwned()
    {
        using App::Shop::PurchaseRules;
        std::vector<const App::PlayerState::Upgrades::PurchaseItem*> items;
        for (const auto* upgrade : App::PlayerState::Upgrades::UpgradesContainer::GetUpgrades()) {
            items.push_back(upgrade);
        }
        for (const auto* item : App::PlayerState::PcUpgrades::PcsContainer::GetPcPurchasesList()) {
            items.push_back(item);
        }
        for (const auto* item : items) {
            if (item->Purchased() && !item->Activated() && !PurchaseRules::CheckRoom(*item).has_value()) {
                PurchaseRules::MakeRoomAction(*item);
            }
        }
    }
    void OpenComputer()
    {
        dialog_ = &dialogs_->ShowPcDialog();
        host_.AdvanceFrames(1);
    }
    void Press(const std::string& path)
    {
        Host::Scene::Node* node = engine_.Find(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<Host::Controls::Button>()->Click();
        host_.AdvanceFrames(1);
    }
    void Tap()
    {
        if (dialog_->Programm() == nullptr) {
            Press("Canvas/PcDialog/Panel/Computer/Pc1/KeyboardButton");
            Press("Canvas/ProgramTypeDialog/Panel/App");
        }
        Press("Canvas/PcDialog/Panel/Computer/Pc1/KeyboardButton");
        const App::Data::Programm* programm = dialog_->Programm();
        if (programm != nullptr && programm->Progress >= programm->GetSize()) {
            Press("Canvas/PcDialog/Panel/AppComplete");
            Press("Canvas/AppCompleteDialog/Panel/Sell");
            OpenComputer();
        }
    }

    Testing::GameHost host_;
    Host::Engine& engine_ = host_.Engine();
    App::Scene::SceneDialogs* dialogs_ = nullptr;
    App::Coding::PcCoderDialog* dialog_ = nullptr;
};

// Given the same choices, the simulated player and the one on the coding screens reach the same
// level, money and bars at the same game time.
TEST(SimulatorCrossCheckTest, ASimulatedPlayerAndTheCodingScreensAgree)
{
    const Standing simulated = PlaySimulated();
    const Standing onScreens = ScreenPlayer().Play();
    EXPECT_EQ(simulated, onScreens);
    EXPECT_GT(onScreens.appsSold, 3u);
}

} // namespace
} // namespace Quorvane::Kestravon::Sim
