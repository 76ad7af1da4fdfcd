/*
 * Checks the fixed catalogue of recreations: its totals, the bonuses and text keys of single
 * entries, the healing and rest lists, and the error for an unknown type. The entries are compared
 * with literal values, so a change to the catalogue has to be matched here.
 */
#include "App/PlayerState/Recreations/RecreationsContainer.h"

#include "App/PlayerState/CatalogueTotals.h"
#include "App/PlayerState/ExpectError.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorvane::Kestravon::App::PlayerState::Recreations {
namespace {

using B = Bonus::BonusType;

// Turns entries into type names in their given order, so comparing the result also checks the
// order of a list.
std::vector<std::string> Names(const std::vector<const Recreation*>& recreations)
{
    std::vector<std::string> names;
    for (const Recreation* recreation : recreations) {
        names.push_back(RecreationTypeNames.NameOf(recreation->Type()));
    }
    return names;
}

TEST(RecreationsContainerTest, WholeCatalogueMatchesThePublishedTotals)
{
    const auto& recreations = RecreationsContainer::GetRecreations();
    ASSERT_EQ(recreations.size(), 15u);
    const auto totals = Testing::CatalogueTotals::Of(recreations);
    EXPECT_EQ(totals.Prices, 17159);
    EXPECT_EQ(totals.UnlockLevels, 220);
    // The whole map is compared, so a bonus of a further kind would fail the test as well as a
    // wrong sum.
    EXPECT_EQ(totals.BonusValues,
        (std::map<std::string, std::int64_t> {{"Health", 2542000}, {"Int", 17772}, {"Energy", 1477000}}));
}

TEST(RecreationsContainerTest, BonusesAreStoredAsEnergyHealthExperience)
{
    // Bonuses come in the order energy, health, experience, and a kind that an entry lacks is left
    // out instead of being stored as zero.
    EXPECT_EQ(RecreationsContainer::GetRecreation(RecreationType::Tablets).Bonuses(),
        (std::vector<Bonus::Bonus> {{B::Health, 1000}, {B::Int, 5}}));
    EXPECT_EQ(RecreationsContainer::GetRecreation(RecreationType::Massage).Bonuses(),
        (std::vector<Bonus::Bonus> {{B::Energy, 170000}, {B::Health, 550000}, {B::Int, 2500}}));
    EXPECT_EQ(RecreationsContainer::GetRecreation(RecreationType::Sea).Bonuses(),
        (std::vector<Bonus::Bonus> {{B::Energy, 200000}, {B::Int, 1000}}));
}

TEST(RecreationsContainerTest, KeysFollowTheLowerCaseMemberName)
{
    const Recreation& tea = RecreationsContainer::GetRecreation(RecreationType::Fitotea);
    EXPECT_EQ(tea.TitleKey(), "recreation_fitotea_title");
    EXPECT_EQ(tea.UnlockedDescriptionKey(), "recreation_fitotea_description");
    // Locked and unlocked entries share one description key.
    EXPECT_EQ(tea.LockedDescriptionKey(), "recreation_fitotea_description");
    EXPECT_EQ(tea.IconName(), "button_fitotea");
    EXPECT_EQ(tea.IconsFolder(), "Recreation/");
    EXPECT_EQ(RecreationsContainer::GetRecreation(RecreationType::Hospital).Price(), 2100);
}

TEST(RecreationsContainerTest, HealingAndRestListsShareTheRecreationsThatGiveBoth)
{
    // Ten entries heal and ten give rest. Five are in both, Fitotea, Sport, Football, Massage and
    // Sanatorium, so together the lists cover 10 + 10 - 5 = 15 recreations, the whole catalogue.
    EXPECT_EQ(Names(RecreationsContainer::GetHealingRecreations()),
        (std::vector<std::string> {"Tablets", "Fitotea", "Pills", "Sport", "Injection", "Football", "Trip", "Massage",
            "Hospital", "Sanatorium"}));
    EXPECT_EQ(Names(RecreationsContainer::GetRestRecreations()),
        (std::vector<std::string> {
            "Sleep", "Fitotea", "Game", "Sport", "Cinema", "Football", "Ambulance", "Massage", "Sea", "Sanatorium"}));
}

TEST(RecreationsContainerTest, MissingRecreationNamesTheMember)
{
    // The value 15 has no entry in the catalogue, and the message quotes the number itself.
    Testing::ExpectError<std::runtime_error>(
        [] { RecreationsContainer::GetRecreation(static_cast<RecreationType>(15)); },
        "Missing recreation for type : \"15\"");
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::Recreations
