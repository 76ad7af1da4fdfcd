#include "App/Rewards/IncomeDialog.h"

#include "App/Coding/ProgrammUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/CommonScene.h"
#include "Host/Clock.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Text.h"
#include "Library/Common/Context.h"
#include "Library/Data/DataHelper.h"
#include "Library/L10n/TextFormat.h"
#include "Library/Messenger.h"

namespace Quorvane::Kestravon::App::Rewards {

static_assert(IncomeDialog::GameLastEarningsValue == Coding::ProgrammUtils::GameLastEarningsValue);
static_assert(IncomeDialog::GameMoneyEarningsTime == Coding::ProgrammUtils::GameMoneyEarningsTime);

void IncomeDialog::Describe(Host::Scene::TypeBuilder<IncomeDialog>& type)
{
    DescribeDialog(type.Name("IncomeDialog"))
        .Field("getButton", &IncomeDialog::getButton_)
        .Field("videoButton", &IncomeDialog::videoButton_)
        .Field("valueText", &IncomeDialog::valueText_);
}

void IncomeDialog::CheckLayout() const
{
    Require(getButton_, "getButton");
    Require(videoButton_, "videoButton");
    Require(valueText_, "valueText");
}

void IncomeDialog::OnCreate()
{
    CheckLayout();
    Dialog::OnCreate();
    if (Scene::CommonScene* scene = Scene::CommonScene::Of(GetNode())) {
        scene->StopWaitForShowDialog();
    }
    auto& store = *Library::Common::Context::DataHelper();
    sum_ = store.GetLong(GameLastEarningsValue);
    store.AppendLong(GameTotalAmountValue, sum_);
    valueText_->SetText(Library::L10n::TextFormat::Fill("{0:N0}$", {sum_}));
    getButton_->OnClick.Add([this] { GetMoney(); }, LifeToken());
    videoButton_->OnClick.Add([this] { ShowVideo(); }, LifeToken());
}

void IncomeDialog::GetMoney()
{
    Collect(sum_);
}

void IncomeDialog::ShowVideo()
{
    // The offers of the scenes give their reward as soon as the player accepts.
    OnVideoShown();
}

void IncomeDialog::OnVideoShown()
{
    Collect(sum_ * 2);
}

void IncomeDialog::Collect(std::int64_t amount)
{
    if (!Visible()) {
        return;
    }
    PlayerState::PlayerStateContainer::AddBankMoney(amount);
    Library::Common::Context::DataHelper()->SetLong(GameMoneyEarningsTime, Host::Clock::UtcNowTicks());
    Library::Messenger::Broadcast("PLAYER_STATE_CHANGED");
    Hide();
}

} // namespace Quorvane::Kestravon::App::Rewards
