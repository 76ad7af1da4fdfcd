/*
 * Checks how the shown flag of a step is kept in the game's data store: one number per step, under
 * the name of its enum member. Both the step's entry and its bare type can be used to read or
 * write it.
 */
#include "App/Help/HelpUtils.h"

#include "App/Data/DevDataHelper.h"
#include "App/Help/HelpContainer.h"
#include "Support/GameHost.h"
#include "Support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Help {
namespace {

TEST(HelpUtilsTest, TheShownFlagIsStoredUnderTheMemberName)
{
    Testing::GameHost game;
    const auto& help = HelpContainer::Get(HelpType::HELP_40_BANK_ACCOUNT_OPEN);
    EXPECT_FALSE(HelpUtils::IsHelpShown(help));

    HelpUtils::SetHelpShown(help, true);
    EXPECT_EQ(game.Data().GetLong("HELP_40_BANK_ACCOUNT_OPEN"), 1);
    EXPECT_TRUE(HelpUtils::IsHelpShown(HelpType::HELP_40_BANK_ACCOUNT_OPEN));
    EXPECT_FALSE(HelpUtils::IsHelpShown(HelpType::HELP_39_BANK_PRESS_ACCOUNT_GREETINGS));

    // Clearing writes 0, which reads the same as a key that was never set.
    HelpUtils::SetHelpShown(HelpType::HELP_40_BANK_ACCOUNT_OPEN, false);
    EXPECT_EQ(game.Data().GetLong("HELP_40_BANK_ACCOUNT_OPEN"), 0);
    EXPECT_FALSE(HelpUtils::IsHelpShown(help));
}

TEST(HelpUtilsTest, AnyPositiveStoredValueCountsAsShown)
{
    Testing::GameHost game;
    // The test is for greater than zero, not for being non-zero: 7 counts as shown, while -1 does
    // not.
    for (const auto& [stored, shown] :
        {std::pair {-1, false}, std::pair {0, false}, std::pair {1, true}, std::pair {7, true}}) {
        game.Data().SetLong("HELP_51_HEADQUARTER_NEW_TASK", stored);
        EXPECT_EQ(HelpUtils::IsHelpShown(HelpType::HELP_51_HEADQUARTER_NEW_TASK), shown) << stored;
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Help
