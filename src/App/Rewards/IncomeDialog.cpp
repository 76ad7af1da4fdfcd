/*
 * Shows the game earnings due and collects them once, singly or doubled. OnCreate wires both
 * buttons to Collect and listens for new earnings, which refresh the sum through ShowSum. Collect
 * pays, announces the changed player state and hides the dialog.
 */
#include "App/Rewards/IncomeDialog.h"

#include "App/AppConstants.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Scene/CommonScene.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Text.h"
#include "Library/L10n/TextFormat.h"
#include "Library/Messenger.h"

namespace Quorvane::Kestravon::App::Rewards {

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
    // Must come first: the lines below use the buttons and the text without checking them.
    CheckLayout();
    Dialog::OnCreate();
    // The dialog also works in a scene without this frame, where there is no wait to stop.
    if (Scene::CommonScene* scene = Scene::CommonScene::Of(GetNode())) {
        scene->StopWaitForShowDialog();
    }
    ShowSum();
    getButton_->OnClick.Add([this] { GetMoney(); }, LifeToken());
    videoButton_->OnClick.Add([this] { ShowVideo(); }, LifeToken());
    // Only a screen on show refreshes itself.
    Library::Messenger::AddListener(
        AppConstants::MessageEarnByGames,
        [this] {
            if (IsActiveAndEnabled()) {
                ShowSum();
            }
        },
        LifeToken());
}

void IncomeDialog::ShowSum()
{
    // This sum is for display; Collect passes on just the factor, not the amount shown.
    sum_ = Coding::ProgrammUtils::GetGameEarningsDue();
    valueText_->SetText(Library::L10n::TextFormat::Fill("{0:N0}$", {sum_}));
}

void IncomeDialog::GetMoney()
{
    Collect(1);
}

void IncomeDialog::ShowVideo()
{
    // The offers of the scenes give their reward as soon as the player accepts.
    OnVideoShown();
}

void IncomeDialog::OnVideoShown()
{
    Collect(2);
}

void IncomeDialog::Collect(std::int64_t factor)
{
    // After the first collection the dialog is hidden, so a further click on either button does
    // not collect again.
    if (!Visible()) {
        return;
    }
    Coding::ProgrammUtils::CollectGameEarnings(factor);
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    Hide();
}

} // namespace Quorvane::Kestravon::App::Rewards
