/*
 * Decides whether the name of a stored value is one the game uses. A name is looked for among
 * fixed constants, then among the pref names of the office's workplaces, then in families where a
 * prefix is followed by the name of an enumeration's member. The constants, prefixes and member
 * names come from the classes that own them, so a changed spelling is followed here, but a key of
 * a new kind has to be added to the table or the families.
 */
#include "App/Data/StoredNames.h"

#include "App/Bank/DepositUtils.h"
#include "App/Bank/TaxUtils.h"
#include "App/Coding/AutoClicker.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/ConfCompetitions/Model/ConfCompetition.h"
#include "App/DevContext.h"
#include "App/Help/HelpType.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/PlayerState/Foods/FoodType.h"
#include "App/PlayerState/Foods/StaticFoodTypeData.h"
#include "App/PlayerState/PcUpgrades/PcUpgradeType.h"
#include "App/PlayerState/PcUpgrades/StaticPcTypeData.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "App/PlayerState/TimeUtils.h"
#include "App/PlayerState/Upgrades/StaticUpgradeTypeData.h"
#include "App/PlayerState/Upgrades/UpgradeType.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Rewards/AdsRewardButton.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/PanelScript.h"
#include "App/Scene/UpgradeScene.h"

#include <algorithm>
#include <functional>

namespace Quorvane::Kestravon::App::Data {
namespace {

using ConfCompetitions::ConfCompetitionUtils;
using ConfCompetitions::Model::ConfCompetitionTypeNames;
using PlayerState::PlayerStateContainer;

// The table is constexpr, so each constant in it must be readable at compile time. Names are
// matched whole and with their case.
constexpr std::string_view OwnNames[] = {
    PlayerStateContainer::ExpPrefName,
    PlayerStateContainer::HealthPrefName,
    PlayerStateContainer::MaxHealthPrefName,
    PlayerStateContainer::FoodPrefName,
    PlayerStateContainer::MaxFoodPrefName,
    PlayerStateContainer::EnergyPrefName,
    PlayerStateContainer::MaxEnergyPrefName,
    PlayerStateContainer::CashMoneyPrefName,
    PlayerStateContainer::BankMoneyPrefName,
    PlayerStateContainer::PopularityPrefName,
    PlayerStateContainer::rebirthKey,
    PlayerState::PlayerViewUtils::IconPrefName,
    PlayerState::PlayerViewUtils::BackPrefName,
    PlayerState::PlayerViewUtils::NamePrefName,
    PlayerState::PlayerViewUtils::DialogShownPrefName,
    PlayerState::TimeUtils::GameTimePref,
    PlayerState::Upgrades::UpgradeUtils::RoomPayPref,
    ConfCompetitionUtils::HeadquarterTypePref,
    ConfCompetitionUtils::HeadquarterInfoPref,
    ConfCompetitionUtils::HeadquarterNewTaskTime,
    Office::OfficeUtils::OfficePref,
    Office::OfficeUtils::CompleteProjectCountPref,
    Office::OfficeUtils::CompleteProjectsMoneyPref,
    Scene::UpgradeScene::RateAppPref,
    Scene::UpgradeScene::NextRateTimePref,
    Scene::CommonScene::PauseTimePref,
    Scene::PanelScript::HealthAlarmPlayed,
    Scene::PanelScript::EnergyAlarmPlayed,
    DevContext::InitialValuesAppliedPref,
    Coding::ProgrammUtils::GameMoneyEarningsTime,
    Coding::ProgrammUtils::GameLastEarningsValue,
    Coding::ProgrammUtils::GameTotalAmountValue,
    Coding::AutoClicker::VideoTimePref,
    Bank::TaxUtils::TaxValuePref,
    Bank::TaxUtils::TaxEarningsPref,
    Bank::DepositUtils::DepositDatePrefName,
    Rewards::MoneyByAdsButtonController::NEXT_SHOW_TIME_PREF,
    Rewards::RestoreHealthByAdsButtonController::NEXT_SHOW_TIME_PREF,
};

template <class Names> std::function<bool(std::string_view)> OneOf(const Names& names)
{
    // The name table is captured by reference, not copied, so it must outlive the returned
    // function, which Families keeps until the program ends. Only whether Parse finds a member
    // matters here, not which one.
    return [&names](std::string_view rest) { return names.Parse(rest).has_value(); };
}

bool AnOfficeWorkplace(std::string_view name)
{
    const auto& workplaces = Office::WorkplacesContainer::GetWorkplaces();
    // The name comes from each workplace itself, so a workplace added to the container is known
    // without a change here.
    return std::any_of(workplaces.begin(), workplaces.end(),
        [name](const Office::Workplace& workplace) { return workplace.GetPrefName() == name; });
}

// A name made of a prefix and the name of one of a kind's members.
struct Family {
    // The view does not own its text, so a prefix has to point to characters that last as long as
    // the entry.
    std::string_view prefix;
    // Gets what is left once the prefix is cut off, which is empty when the name is the prefix
    // alone.
    std::function<bool(std::string_view rest)> member;
};

const std::vector<Family>& Families()
{
    // Built on the first call and kept from then on, since std::function members rule out a
    // constexpr table like OwnNames.
    static const std::vector<Family> families {
        {"",
            [](std::string_view rest) {
                // The empty prefix fits every name, so the whole name arrives here as rest. NONE
                // is a member of the enumeration but not accepted as a stored name, and step is
                // tested before it is dereferenced.
                const auto step = Help::HelpTypeNames.Parse(rest);
                return step && *step != Help::HelpType::NONE;
            }},
        {PlayerState::Upgrades::StaticUpgradeTypeData::PurchasedPrefPrefix,
            OneOf(PlayerState::Upgrades::UpgradeTypeNames)},
        {PlayerState::Upgrades::StaticUpgradeTypeData::ActivePrefPrefix,
            OneOf(PlayerState::Upgrades::UpgradeTypeNames)},
        {PlayerState::PcUpgrades::StaticPcTypeData::PurchasedPrefPrefix,
            OneOf(PlayerState::PcUpgrades::PcUpgradeTypeNames)},
        {PlayerState::PcUpgrades::StaticPcTypeData::ActivePrefPrefix,
            OneOf(PlayerState::PcUpgrades::PcUpgradeTypeNames)},
        {PlayerState::Foods::StaticFoodTypeData::PrefPrefix, OneOf(PlayerState::Foods::FoodTypeNames)},
        {ConfCompetitionUtils::CompletedCounterPrefix, OneOf(ConfCompetitionTypeNames)},
        {ConfCompetitionUtils::CompletedMoneyPrefix, OneOf(ConfCompetitionTypeNames)},
        {ConfCompetitions::Model::ConfCompetition::competitionTimer, OneOf(ConfCompetitionTypeNames)},
    };
    return families;
}

} // namespace

bool StoredNames::IsKnown(std::string_view name)
{
    if (std::find(std::begin(OwnNames), std::end(OwnNames), name) != std::end(OwnNames) || AnOfficeWorkplace(name)) {
        return true;
    }
    // The search goes on when a prefix fits but the rest is no member, so a short prefix that also
    // begins a longer one does not hide the longer one's family.
    return std::any_of(Families().begin(), Families().end(), [name](const Family& family) {
        // starts_with has to come first: for a name of 2 characters and a prefix of 3, substr(3)
        // would throw std::out_of_range.
        return name.starts_with(family.prefix) && family.member(name.substr(family.prefix.size()));
    });
}

} // namespace Quorvane::Kestravon::App::Data
