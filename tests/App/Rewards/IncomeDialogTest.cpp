#include "App/Rewards/IncomeDialog.h"

#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/SceneFixture.h"

namespace Quorvane::Kestravon::App::Rewards {
namespace {

using PlayerState::PlayerStateContainer;

class IncomeDialogTest : public Testing::SceneFixture {
protected:
    void ShowEarnings(std::int64_t earnings)
    {
        Store().SetLong(IncomeDialog::GameLastEarningsValue, earnings);
        Store().SetLong(IncomeDialog::GameMoneyEarningsTime, 1);
        Dialogs().ShowIncomeDialog();
        game.AdvanceFrames(1);
    }
};

TEST_F(IncomeDialogTest, TheEarningsGoToTheBankOnceOrTwiceOver)
{
    struct Case {
        const char* button;
        std::int64_t banked;
    };
    const Case cases[] = {{"Get", 300}, {"Video", 600}};
    Open("Room1");
    std::int64_t total = 0;
    for (const auto& c : cases) {
        const auto bank = PlayerStateContainer::GetBankMoney();
        ShowEarnings(300);
        total += 300;
        EXPECT_EQ(game.Driver().TextOf(At("IncomeDialog/Panel/Value")), "300$");
        game.Driver().Tap(At("IncomeDialog/Panel/" + std::string(c.button)));
        EXPECT_EQ(PlayerStateContainer::GetBankMoney() - bank, c.banked) << c.button;
        EXPECT_EQ(Store().GetLong(IncomeDialog::GameTotalAmountValue), total) << c.button;
        EXPECT_EQ(Store().GetLong(IncomeDialog::GameMoneyEarningsTime), game.ClockTicks()) << c.button;
        EXPECT_FALSE(game.Driver().Exists(At("IncomeDialog"))) << c.button;
    }
}

TEST_F(IncomeDialogTest, ClosingWithoutCollectingLeavesTheEarningsClock)
{
    Open("Room1");
    ShowEarnings(300);
    game.Driver().Tap(At("IncomeDialog/Panel/Close"));
    EXPECT_EQ(PlayerStateContainer::GetBankMoney(), 0);
    EXPECT_EQ(Store().GetLong(IncomeDialog::GameMoneyEarningsTime), 1);
    EXPECT_EQ(Store().GetLong(IncomeDialog::GameTotalAmountValue), 300) << "counted when offered";
}

} // namespace
} // namespace Quorvane::Kestravon::App::Rewards
