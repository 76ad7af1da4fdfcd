/*
 * Checks the catalogue of tutorial steps as data, without a game host: which steps exist, which
 * have a hand, where the hand stands, which step follows and which text and presenter belong to
 * each. Build makes a whole catalogue for a given half screen height, while Get looks up a single
 * step. The tests compare both against tables written out here, so a change to a step usually
 * needs a change to its table as well.
 */
#include "App/Help/HelpContainer.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace Quorvane::Kestravon::App::Help {
namespace {

// Returns a reference into the given vector, so the vector must be a named object that outlives
// the result. A missing step throws instead of returning a dummy.
const Help& Find(const std::vector<Help>& helps, HelpType type)
{
    for (const auto& help : helps) {
        if (help.Type == type) {
            return help;
        }
    }
    throw std::logic_error("no such step in the test catalogue");
}

TEST(HelpContainerTest, EveryStepButTheUnusedOnesHasOneEntry)
{
    const auto helps = HelpContainer::Build(3.6f);
    std::set<HelpType> seen;
    for (const auto& help : helps) {
        // insert reports false in second when the type was already there, which catches a step
        // entered twice.
        EXPECT_TRUE(seen.insert(help.Type).second) << HelpTypeNames.NameOf(help.Type);
    }
    // Walking the name table rather than the catalogue also catches a member that has no entry:
    // its count would be 0 where 1 is expected.
    for (const auto& [type, name] : HelpTypeNames) {
        const bool unused = type == HelpType::NONE || type == HelpType::HELP_31_SHOP_PRESS_ROOM;
        EXPECT_EQ(seen.count(type), unused ? 0u : 1u) << name;
    }
}

TEST(HelpContainerTest, StepsHaveAHandExactlyWhenTheyWaitForAnAction)
{
    using enum HelpType;
    // The steps that wait for the player to press the control the hand points at.
    const std::set<HelpType> actionSteps {HELP_01_1_ROOM_PASPORT, HELP_03_ROOM_PRESS_UPGRDES, HELP_04_ROOM_APPLY_TABLE,
        HELP_05_ROOM_PRESS_PC_UPGRADES, HELP_06_ROOM_APPLY_PC, HELP_07_ROOM_PRESS_PC, HELP_08_ROOM_CHOOSE_PROGRAMM_TYPE,
        HELP_09_1_ROOM_APP_PROGRESS_ADS, HELP_12_ROOM_PRESS_SELL_APP, HELP_15_ROOM_PRESS_SELL_AUCTION,
        HELP_16_ROOM_PRESS_START_AUCTION, HELP_17_ROOM_PRESS_AUCTION_COMPLETE, HELP_19_ROOM_PRESS_PUBLISH_GAME,
        HELP_22_ROOM_PRESS_LOCATIONS, HELP_23_ROOM_PRESS_SHOP, HELP_25_SHOP_PRESS_PRODUCTS, HELP_26_SHOP_BUY_FOOD,
        HELP_27_SHOP_PRESS_UPGRADES, HELP_32_ROOM_PRESS_ADDITIONAL_BUTTON_FOOD, HELP_33_ROOM_PRESS_FOOD,
        HELP_34_ROOM_EAT, HELP_35_ROOM_PRESS_ADDITIONAL_BUTTON_RECREATION, HELP_36_PRESS_RECREATION,
        HELP_37_ROOM_USE_RECREATIONS, HELP_39_BANK_PRESS_ACCOUNT_GREETINGS, HELP_41_TAX_PRESS_GREETINGS};
    for (const auto& help : HelpContainer::Build(3.6f)) {
        SCOPED_TRACE(HelpTypeNames.NameOf(help.Type));
        const bool action = actionSteps.contains(help.Type);
        EXPECT_EQ(help.HasAction, action);
        // The position (0, 0) means that there is no hand, so an action step must never be placed
        // exactly at the centre.
        EXPECT_EQ(help.HandPosition != (Library::Utils::Vector2 {0.0f, 0.0f}), action);
    }
}

TEST(HelpContainerTest, HandsNearTheTopEdgeFollowTheScreenHeight)
{
    struct Case {
        float halfHeight;
        float handY;
    };
    // A 4:3 screen and a 16:9 one.
    for (const auto& c : {Case {4.8f, 3.9f}, Case {3.6f, 2.7f}}) {
        const auto helps = HelpContainer::Build(c.halfHeight);
        const auto& help = Find(helps, HelpType::HELP_03_ROOM_PRESS_UPGRDES);
        EXPECT_FLOAT_EQ(help.HandPosition.x, 2.5f);
        EXPECT_FLOAT_EQ(help.HandPosition.y, c.handY);
        EXPECT_TRUE(help.Left);
        EXPECT_TRUE(help.HasAction);
    }
    const auto tallScreen = HelpContainer::Build(4.8f);
    const auto& shop = Find(tallScreen, HelpType::HELP_23_ROOM_PRESS_SHOP);
    // This hand hangs lower, 2.0 under the edge: 4.8 - 2.0 = 2.8.
    EXPECT_FLOAT_EQ(shop.HandPosition.y, 2.8f);
}

TEST(HelpContainerTest, ChainedStepsNameTheirSuccessor)
{
    using enum HelpType;
    // The chain has deliberate gaps. HELP_01_1_ROOM_PASPORT, for one, names no successor, so the
    // steps after it must be started by something other than NextType.
    const std::pair<HelpType, HelpType> chain[] = {
        {HELP_01_ROOM_GREETINGS, HELP_01_1_ROOM_PASPORT},
        {HELP_01_2_ROOM_PASPORT_INFO, HELP_01_3_ROOM_PASPORT_INFO_NO_BG},
        {HELP_01_3_ROOM_PASPORT_INFO_NO_BG, HELP_02_ROOM_BASE_ITEMS},
        {HELP_02_ROOM_BASE_ITEMS, HELP_03_ROOM_PRESS_UPGRDES},
        {HELP_13_ROOM_SIMPLE_SELL_APP, HELP_14_ROOM_AUCTIONS_SELL_APP},
        {HELP_14_ROOM_AUCTIONS_SELL_APP, HELP_15_ROOM_PRESS_SELL_AUCTION},
        {HELP_20_ROOM_GAME_PUBLISHED, HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION},
        {HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION, HELP_22_ROOM_PRESS_LOCATIONS},
        {HELP_22_ROOM_PRESS_LOCATIONS, HELP_23_ROOM_PRESS_SHOP},
        {HELP_32_ROOM_PRESS_ADDITIONAL_BUTTON_FOOD, HELP_33_ROOM_PRESS_FOOD},
        {HELP_35_ROOM_PRESS_ADDITIONAL_BUTTON_RECREATION, HELP_36_PRESS_RECREATION},
    };
    int chained = 0;
    for (const auto& help : HelpContainer::Build(3.6f)) {
        chained += help.NextType != NONE ? 1 : 0;
    }
    // The pairs below only prove that the listed links exist. The count proves that there are no
    // others: a twelfth chained step would fail here.
    EXPECT_EQ(chained, static_cast<int>(std::size(chain)));
    for (const auto& [step, next] : chain) {
        EXPECT_EQ(HelpContainer::Get(step).NextType, next) << HelpTypeNames.NameOf(step);
    }
}

TEST(HelpContainerTest, PresentersAndTextKeys)
{
    using enum HelpType;
    EXPECT_EQ(HelpContainer::Get(HELP_01_1_ROOM_PASPORT).TextKey, "help_1_1");
    // A sub-step keeps its second number in the key, and the leading zero is dropped: 09_1 becomes
    // help_9_1. Step 51 below has a key of its own that follows no number.
    EXPECT_EQ(HelpContainer::Get(HELP_09_1_ROOM_APP_PROGRESS_ADS).TextKey, "help_9_1");
    EXPECT_EQ(HelpContainer::Get(HELP_40_BANK_ACCOUNT_OPEN).ViewType, HelpViewType::Bank);
    EXPECT_EQ(HelpContainer::Get(HELP_51_HEADQUARTER_NEW_TASK).TextKey, "headquarter_new_task_message");
    EXPECT_EQ(HelpContainer::Get(HELP_51_HEADQUARTER_NEW_TASK).ViewType, HelpViewType::Tax);
    EXPECT_EQ(HelpContainer::Get(HELP_48_CC_REQ_DESCRITION).ViewType, HelpViewType::Conference);
}

TEST(HelpContainerTest, StepsWithoutAnEntryFailNamingTheStep)
{
    for (const auto type : {HelpType::NONE, HelpType::HELP_31_SHOP_PRESS_ROOM}) {
        try {
            HelpContainer::Get(type);
            // Reached only if Get returns normally; without it a lookup that stopped throwing
            // would pass unnoticed.
            ADD_FAILURE() << "no error for " << HelpTypeNames.NameOf(type);
        } catch (const std::runtime_error& error) {
            // The right side is a std::string, so the texts are compared, not the pointers.
            EXPECT_EQ(error.what(), "Missing help for type : \"" + HelpTypeNames.NameOf(type) + "\"");
        }
    }
}

TEST(HelpTypeTest, MemberNamesAreTheStoredKeys)
{
    EXPECT_EQ(HelpTypeNames.NameOf(HelpType::NONE), "NONE");
    EXPECT_EQ(HelpTypeNames.NameOf(HelpType::HELP_40_BANK_ACCOUNT_OPEN), "HELP_40_BANK_ACCOUNT_OPEN");
    EXPECT_EQ(HelpTypeNames.NameOf(HelpType::HELP_51_HEADQUARTER_NEW_TASK), "HELP_51_HEADQUARTER_NEW_TASK");
    // The value is 54 although the name says 51, so the number in a name must not be used as the
    // enum value. The shown flags are stored under these names, and renaming a member would lose
    // what players have saved.
    EXPECT_EQ(static_cast<int>(HelpType::HELP_51_HEADQUARTER_NEW_TASK), 54);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Help
