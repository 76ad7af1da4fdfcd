/*
 * Reads and changes the player's numbers directly in the store, each under its own key, and ties
 * the consequences to the changes. Gains and losses of the three bars go through AddToBar, which
 * keeps the limits; a loss that empties the health bar leads on to HospitalizePlayer, which
 * charges cash, refills the bars and sends messages. Experience and popularity are stored first
 * and then announced or reported with the new total. Starting over reads what is to survive,
 * clears the store, writes it back and then asks for the first room, and that order matters.
 */
#include "App/PlayerState/PlayerStateContainer.h"

#include "App/AppConstants.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Help/HelpType.h"
#include "App/Help/HelpUtils.h"
#include "App/Helpers/BackupHelper.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "App/PlayerState/Recreations/RecreationUtils.h"
#include "Host/Engine.h"
#include "Host/Log.h"
#include "Library/Common/Context.h"
#include "Library/Common/ServicesHelper.h"
#include "Library/Common/SoundPlayer.h"
#include "Library/Messenger.h"
#include "Library/Utils/MathA.h"

#include <limits>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::PlayerState {

using Library::Messenger;
using Library::Utils::MathA;

namespace {

// The largest 64-bit value, used as the upper limit when there should be none, since no stored
// amount can exceed it.
constexpr std::int64_t NoLimit = std::numeric_limits<std::int64_t>::max();
constexpr std::string_view FirstRoomScene = "Room1";
// The hospital gives back this share of the food and energy maxima.
constexpr float HospitalRefillShare = 0.1f;

std::int64_t Get(std::string_view name)
{
    return Library::Common::Context::Store().GetLong(name);
}

// A gain stops at the maximum; a loss stops at 0.
std::int64_t AddToBar(std::string_view name, std::int64_t value, std::int64_t maximum)
{
    // With a maximum of 100000, a bar at 95000 given 10000 ends at 100000, and given -200000 it
    // ends at 0. Because a loss has no upper limit, a bar at 120000 that loses 5000 goes to 115000
    // and is not cut down to the maximum.
    return Library::Common::Context::Store().AppendLong(name, value, 0, value > 0 ? maximum : NoLimit);
}

std::int64_t ForDisplay(std::int64_t value, float ratio)
{
    // Rounded up so that a bar with anything left does not read as empty: 1 shows as 1, and 20500
    // shows as 21.
    return MathA::Ceil(static_cast<float>(value) * ratio);
}

float Percent(std::int64_t value, std::int64_t maximum)
{
    // Both sides become float first, since integer division would give 0 for a bar below its
    // maximum; 25000 of 100000 gives 0.25.
    return static_cast<float>(value) / static_cast<float>(maximum);
}

std::int64_t Share(std::int64_t maximum, float share)
{
    // The cast cuts off the fraction: a tenth of 100005 is 10000.
    return static_cast<std::int64_t>(static_cast<float>(maximum) * share);
}

} // namespace

std::int64_t PlayerStateContainer::GetExp()
{
    return Get(ExpPrefName);
}
std::int64_t PlayerStateContainer::GetHealth()
{
    return Get(HealthPrefName);
}
std::int64_t PlayerStateContainer::GetMaxHealth()
{
    return Get(MaxHealthPrefName);
}
std::int64_t PlayerStateContainer::GetFood()
{
    return Get(FoodPrefName);
}
std::int64_t PlayerStateContainer::GetMaxFood()
{
    return Get(MaxFoodPrefName);
}
std::int64_t PlayerStateContainer::GetEnergy()
{
    return Get(EnergyPrefName);
}
std::int64_t PlayerStateContainer::GetMaxEnergy()
{
    return Get(MaxEnergyPrefName);
}
std::int64_t PlayerStateContainer::GetCashMoney()
{
    return Get(CashMoneyPrefName);
}
std::int64_t PlayerStateContainer::GetBankMoney()
{
    return Get(BankMoneyPrefName);
}
std::int64_t PlayerStateContainer::GetPopularity()
{
    return Get(PopularityPrefName);
}

std::int64_t PlayerStateContainer::GetHealthForDisplay()
{
    return ForDisplay(GetHealth(), HealthDisplayRatio);
}
std::int64_t PlayerStateContainer::GetMaxHealthForDisplay()
{
    return ForDisplay(GetMaxHealth(), HealthDisplayRatio);
}
std::int64_t PlayerStateContainer::GetFoodForDisplay()
{
    return ForDisplay(GetFood(), FoodDisplayRatio);
}
std::int64_t PlayerStateContainer::GetMaxFoodForDisplay()
{
    return ForDisplay(GetMaxFood(), FoodDisplayRatio);
}
std::int64_t PlayerStateContainer::GetEnergyForDisplay()
{
    return ForDisplay(GetEnergy(), EnergyDisplayRatio);
}
std::int64_t PlayerStateContainer::GetMaxEnergyForDisplay()
{
    return ForDisplay(GetMaxEnergy(), EnergyDisplayRatio);
}

float PlayerStateContainer::GetHealthPercent()
{
    return Percent(GetHealth(), GetMaxHealth());
}
float PlayerStateContainer::GetFoodPercent()
{
    return Percent(GetFood(), GetMaxFood());
}
float PlayerStateContainer::GetEnergyPercent()
{
    return Percent(GetEnergy(), GetMaxEnergy());
}

float PlayerStateContainer::GetExpPercent()
{
    const auto exp = GetExp();
    const auto& current = Helpers::LevelsContainer::GetLevelForExp(exp);
    const auto* next = Helpers::LevelsContainer::GetLevelAfter(current);
    if (next == nullptr) {
        return 1.0f;
    }
    const auto currentExp = static_cast<float>(current.Exp());
    // Measured from the start of the current level, not from 0. With levels at 100 and 300, an
    // experience of 150 gives (150 - 100) / (300 - 100) = 0.25.
    return (static_cast<float>(exp) - currentExp) / (static_cast<float>(next->Exp()) - currentExp);
}

std::int64_t PlayerStateContainer::AddHealth(std::int64_t value)
{
    const auto health = AddToBar(HealthPrefName, value, GetMaxHealth());
    // The sign test matters when the maximum is 0: a gain then also ends at 0, but must not send
    // the player to hospital. By the time 0 is returned the hospital has refilled the bar, so a
    // caller that needs the present health has to read it again.
    if (value <= 0 && health == 0) {
        HospitalizePlayer();
        return 0;
    }
    return health;
}

std::int64_t PlayerStateContainer::AddFood(std::int64_t value)
{
    return AddToBar(FoodPrefName, value, GetMaxFood());
}

std::int64_t PlayerStateContainer::AddEnergy(std::int64_t value)
{
    return AddToBar(EnergyPrefName, value, GetMaxEnergy());
}

std::int64_t PlayerStateContainer::AddCashMoney(std::int64_t value)
{
    // A change of 0 counts as spending here. The hospital charge comes through this method too, so
    // it is heard as a purchase.
    Library::Common::Context::PlaySound(value > 0 ? "ui_acquiremoney" : "ui_buy");
    return Library::Common::Context::Store().AppendLong(CashMoneyPrefName, value);
}

std::int64_t PlayerStateContainer::AddBankMoney(std::int64_t value)
{
    return Library::Common::Context::Store().AppendLong(BankMoneyPrefName, value);
}

std::int64_t PlayerStateContainer::AddPopularity(std::int64_t value)
{
    const auto total = Library::Common::Context::Store().AppendLong(PopularityPrefName, value);
    // Without a services helper only the store changes. The leaderboard gets the new total, not
    // the amount added.
    if (auto* services = Library::Common::Context::ServicesHelper()) {
        services->SendScore(AppConstants::LeaderboardPopularity(), total);
    }
    return total;
}

std::int64_t PlayerStateContainer::AddExp(std::int64_t value)
{
    const auto exp = Library::Common::Context::Store().AppendLong(ExpPrefName, value);
    const auto& level = Helpers::LevelsContainer::GetLevelForExp(exp);
    // The difference is the experience before the change. With a level starting at 100, a gain of
    // 20 from 90 gives 110, and 90 < 100 announces it; the next gain from 110 does not. A gain
    // across several levels announces once, for the highest, and a loss announces nothing because
    // the earlier value was larger still.
    if (exp - value < level.Exp()) {
        Messenger::Broadcast(AppConstants::MessagePlayerLevelUp);
        Host::Log::Write("[PlayerStateConatiner] AddExp (NewLevel) : l=" + std::to_string(level.Number())
            + ";cle=" + std::to_string(level.Exp()) + "; ne=" + std::to_string(exp) + "; v=" + std::to_string(value));
    }
    return exp;
}

void PlayerStateContainer::SetMaxHealth(std::int64_t value)
{
    Library::Common::Context::Store().SetLong(MaxHealthPrefName, value);
}
void PlayerStateContainer::SetMaxFood(std::int64_t value)
{
    Library::Common::Context::Store().SetLong(MaxFoodPrefName, value);
}
void PlayerStateContainer::SetMaxEnergy(std::int64_t value)
{
    Library::Common::Context::Store().SetLong(MaxEnergyPrefName, value);
}

void PlayerStateContainer::HospitalizePlayer()
{
    // Goes out before the charge and the refill, while health is still 0; the state-changed
    // message at the end follows once cash and all three bars are stored.
    Messenger::Broadcast(AppConstants::MessagePlayerHospitalized);
    const auto price = Recreations::RecreationUtils::GetHospitalizePrice();
    AddCashMoney(-price);
    // Straight to the bar: with a maximum of 0 (never set, or reset after damage) a refill through
    // AddHealth would be a zero change at 0 and send the player to hospital again, without end.
    AddToBar(HealthPrefName, GetMaxHealth(), GetMaxHealth());
    // Added to what is left, not set: with a maximum of 100000, an energy of 5000 becomes 15000,
    // and one of 95000 stops at 100000.
    AddEnergy(Share(GetMaxEnergy(), HospitalRefillShare));
    AddFood(Share(GetMaxFood(), HospitalRefillShare));
    Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
}

void PlayerStateContainer::RebirthGame(Host::Engine& engine)
{
    auto& store = Library::Common::Context::Store();
    // Whatever is to outlive the rebirth has to be read before the store is cleared: this count,
    // the shown help steps, and the player's icon, back and name.
    const auto rebirths = store.GetLong(rebirthKey);

    std::vector<Help::HelpType> shownHelps;
    for (const auto& help : Help::HelpTypeNames) {
        if (Help::HelpUtils::IsHelpShown(help.Value)) {
            shownHelps.push_back(help.Value);
        }
    }
    const auto icon = PlayerViewUtils::GetPlayerIcon();
    const auto back = PlayerViewUtils::GetPlayerBack();
    const auto name = PlayerViewUtils::GetPlayerName();

    // Must stay ahead of the clearing, while the old game's values are still there to be saved.
    Helpers::BackupHelper::TakeBefore(Data::SaveBackups::BeforeRebirth);
    store.Clear();

    for (const auto type : shownHelps) {
        Help::HelpUtils::SetHelpShown(type, true);
    }
    PlayerViewUtils::SetPlayerIcon(icon);
    PlayerViewUtils::SetPlayerBack(back);
    PlayerViewUtils::SetPlayerName(name);
    // Uses the count read at the top; one read at this point would have lost the earlier rebirths.
    store.SetLong(rebirthKey, rebirths + 1);
    DevContext::ApplyInitialValues();
    // Written after the clearing, which would otherwise wipe it.
    store.SetLong(PlayerViewUtils::DialogShownPrefName, 1);
    // Comes last, so that the room finds the new game's values and the kept look already in the
    // store.
    engine.LoadScene(std::string(FirstRoomScene));
}

} // namespace Quorvane::Kestravon::App::PlayerState
