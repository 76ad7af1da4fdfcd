#include "App/Scene/SceneDialogs.h"

// --- the frame: includes
#include "App/Rewards/IncomeDialog.h"
#include "App/Scene/MenuDialog.h"
#include "App/Scene/SaveCodeDialog.h"
#include "Host/Log.h"

// --- the player: includes
#include "App/PlayerState/NewLevelDialog.h"
#include "App/PlayerState/PlayerStatsDialog.h"
#include "App/PlayerState/PlayerViewDialog.h"
#include "App/Scene/CommonScene.h"

// --- coding: includes
#include "App/Coding/AppAuctionDialog.h"
#include "App/Coding/AppCompleteDialog.h"
#include "App/Coding/PcCoderDialog.h"
#include "App/Coding/ProgramTypeDialog.h"

// --- purchases: includes

// --- office and bank: includes
#include "App/Bank/BankDepositTypeDialog.h"
#include "App/Bank/BankInfoDialog.h"
#include "App/Office/NewOrdersListDialog.h"
#include "App/Office/WorkplacesListDialog.h"
#include "App/View/SceneSearch.h"

#include <stdexcept>

// --- events: includes
#include <type_traits>

#include "App/ConfCompetitions/ConfCompetitionListDialog.h"
#include "App/ConfCompetitions/WinDialog.h"
#include "Library/Common/Context.h"
#include "Library/Common/SoundPlayer.h"

namespace Quorvane::Kestravon::App::Scene {

void SceneDialogs::Describe(Host::Scene::TypeBuilder<SceneDialogs>& type)
{
    DescribeContainer(type.Name("SceneDialogs"));
    // --- the frame: fields
    type.Field("menuDialog", &SceneDialogs::menuDialogLayout_)
        .Field("saveCodeDialog", &SceneDialogs::saveCodeDialogLayout_)
        .Field("incomeDialog", &SceneDialogs::incomeDialogLayout_);

    // --- the player: fields
    type.Field("statsDialog", &SceneDialogs::statsDialogLayout_)
        .Field("playerViewDialog", &SceneDialogs::playerViewDialogLayout_)
        .Field("newLevelDialog", &SceneDialogs::newLevelDialogLayout_);

    // --- coding: fields
    type.Field("pcDialog", &SceneDialogs::pcDialog_)
        .Field("programmTypeDialog", &SceneDialogs::programmTypeDialog_)
        .Field("appCompleteDialog", &SceneDialogs::appCompleteDialog_)
        .Field("appAuctionDialog", &SceneDialogs::appAuctionDialog_);

    // --- purchases: fields
    type.Field("purchaseItemsDialog", &SceneDialogs::purchaseItemsDialogLayout_)
        .Field("purchaseSelectHealDialog", &SceneDialogs::purchaseSelectHealDialogLayout_)
        .Field("purchaseSelectInteriorDialog", &SceneDialogs::purchaseSelectInteriorDialogLayout_)
        .Field("purchaseSelectShopDialog", &SceneDialogs::purchaseSelectShopDialogLayout_);

    // --- office and bank: fields
    type.Field("bankInfoDialog", &SceneDialogs::bankInfoDialogLayout_)
        .Field("bankDepositTypeDialog", &SceneDialogs::bankDepositTypeDialogLayout_)
        .Field("workplacesDialog", &SceneDialogs::workplacesDialogLayout_)
        .Field("newOrdersDialog", &SceneDialogs::newOrdersDialogLayout_);

    // --- events: fields
    type.Field("competitionDialog", &SceneDialogs::competitionDialog_)
        .Field("listenConfDialog", &SceneDialogs::listenConfDialog_)
        .Field("talkConfDialog", &SceneDialogs::talkConfDialog_);

    type.Field("confCompetitionListDialog", &SceneDialogs::confCompetitionListDialog_)
        .Field("winDialog", &SceneDialogs::winDialog_);
}

// --- the frame: operations
void SceneDialogs::ShowMenuDialog()
{
    Host::Log::Write("[SceneDialogs] ShowMenuDialog : True");
    ShowDialog(Make<MenuDialog>(menuDialogLayout_).GetNode());
}

void SceneDialogs::ShowSaveCodeDialog()
{
    Host::Log::Write("[SceneDialogs] ShowSaveCodeDialog : True");
    ShowDialog(Make<SaveCodeDialog>(saveCodeDialogLayout_).GetNode());
}

void SceneDialogs::ShowIncomeDialog()
{
    ShowDialog(Make<Rewards::IncomeDialog>(incomeDialogLayout_).GetNode());
}

// --- the player: operations

void SceneDialogs::ShowStatsDialog(Library::Dialogs::Dialog::Handler onDialogHidden)
{
    auto& dialog = Make<PlayerState::PlayerStatsDialog>(statsDialogLayout_);
    dialog.OpenPlayerView = [this, life = LifeToken()] {
        if (!life.expired()) {
            ShowPlayerViewDialog();
        }
    };
    if (onDialogHidden) {
        dialog.AddHiddenHandler(std::move(onDialogHidden));
    }
    ShowDialog(dialog.GetNode());
}

void SceneDialogs::ShowPlayerViewDialog(Library::Dialogs::Dialog::Handler onDialogHidden)
{
    Host::Log::Write("[SceneDialogs] ShowPlayerViewDialog : ");
    auto& dialog = Make<PlayerState::PlayerViewDialog>(playerViewDialogLayout_);
    if (onDialogHidden) {
        dialog.AddHiddenHandler(std::move(onDialogHidden));
    }
    ShowDialog(dialog.GetNode());
}

void SceneDialogs::ShowNewLevelDialog(Library::Dialogs::Dialog::Handler onDialogHidden)
{
    auto& dialog = Make<PlayerState::NewLevelDialog>(newLevelDialogLayout_);
    dialog.ShareScreenshot = [&dialog] {
        if (CommonScene* scene = CommonScene::Of(dialog.GetNode())) {
            scene->ShareScreenshot();
        }
    };
    if (onDialogHidden) {
        dialog.AddHiddenHandler(std::move(onDialogHidden));
    }
    ShowDialog(dialog.GetNode());
}

// --- coding: operations
namespace {

// Callers pass no handler when they do not wait for the dialog.
void AddHiddenHandlerIfAny(Library::Dialogs::Dialog& dialog, Library::Dialogs::Dialog::Handler onDialogHidden)
{
    if (onDialogHidden) {
        dialog.AddHiddenHandler(std::move(onDialogHidden));
    }
}

} // namespace

Coding::PcCoderDialog& SceneDialogs::ShowPcDialog()
{
    auto& dialog = Make<Coding::PcCoderDialog>(pcDialog_);
    ShowDialog(dialog.GetNode());
    return dialog;
}

Coding::ProgramTypeDialog& SceneDialogs::ShowProgrammTypeDialog(Library::Dialogs::Dialog::Handler onDialogHidden)
{
    auto& dialog = Make<Coding::ProgramTypeDialog>(programmTypeDialog_);
    AddHiddenHandlerIfAny(dialog, std::move(onDialogHidden));
    ShowDialog(dialog.GetNode());
    return dialog;
}

Coding::AppCompleteDialog& SceneDialogs::ShowAppCompleteDialog(
    Library::Dialogs::Dialog::Handler onDialogHidden, const Data::App& app)
{
    auto& dialog = Make<Coding::AppCompleteDialog>(appCompleteDialog_);
    AddHiddenHandlerIfAny(dialog, std::move(onDialogHidden));
    dialog.SetApp(app);
    ShowDialog(dialog.GetNode());
    return dialog;
}

Coding::AppAuctionDialog& SceneDialogs::ShowAppAuctionDialog(
    Library::Dialogs::Dialog::Handler onDialogHidden, const Data::App& app)
{
    auto& dialog = Make<Coding::AppAuctionDialog>(appAuctionDialog_);
    AddHiddenHandlerIfAny(dialog, std::move(onDialogHidden));
    dialog.SetApp(app);
    ShowDialog(dialog.GetNode());
    return dialog;
}

// --- purchases: operations

Shop::PurchaseItemsListDialog& SceneDialogs::ShowPurchaseItemsDialog(Shop::PurchaseSceneType viewSceneType,
    Shop::PurchaseItemsType viewItemsType, std::vector<const PlayerState::Upgrades::PurchaseItem*> itemDatas,
    Library::Dialogs::Dialog::Handler onDialogHidden)
{
    auto& dialog = Make<Shop::PurchaseItemsListDialog>(purchaseItemsDialogLayout_);
    dialog.SetSceneType(viewSceneType);
    dialog.SetItemsType(viewItemsType);
    dialog.SetPurchaseItems(std::move(itemDatas));
    if (onDialogHidden) {
        dialog.AddHiddenHandler(std::move(onDialogHidden));
    }
    ShowDialog(dialog.GetNode());
    return dialog;
}

template <typename T>
Shop::PurchaseItemsListDialogSelect& SceneDialogs::ShowPurchaseSelect(
    const std::string& layout, std::optional<Shop::PurchaseItemsType> type)
{
    for (auto* open : Canvas().GetComponentsInChildren<T>()) {
        if (open->Visible() && !open->Closed()) {
            if (type) {
                open->SetDialogTypeIndex(*type);
            }
            return *open;
        }
    }
    auto& dialog = Make<T>(layout);
    if (type) {
        dialog.SetDialogTypeIndex(*type);
    }
    ShowDialog(dialog.GetNode());
    return dialog;
}

Shop::PurchaseItemsListDialogSelect& SceneDialogs::ShowPurchaseSelectHealDialog()
{
    return ShowPurchaseSelect<Shop::PurchaseItemsListDialogSelectHeal>(purchaseSelectHealDialogLayout_, std::nullopt);
}

Shop::PurchaseItemsListDialogSelect& SceneDialogs::ShowPurchaseSelectHealDialog(Shop::PurchaseItemsType type)
{
    return ShowPurchaseSelect<Shop::PurchaseItemsListDialogSelectHeal>(purchaseSelectHealDialogLayout_, type);
}

Shop::PurchaseItemsListDialogSelect& SceneDialogs::ShowPurchaseSelectInteriorDialog()
{
    return ShowPurchaseSelect<Shop::PurchaseItemsListDialogSelectInterior>(
        purchaseSelectInteriorDialogLayout_, std::nullopt);
}

Shop::PurchaseItemsListDialogSelect& SceneDialogs::ShowPurchaseSelectInteriorDialog(Shop::PurchaseItemsType type)
{
    return ShowPurchaseSelect<Shop::PurchaseItemsListDialogSelectInterior>(purchaseSelectInteriorDialogLayout_, type);
}

Shop::PurchaseItemsListDialogSelect& SceneDialogs::ShowPurchaseSelectShopDialog()
{
    return ShowPurchaseSelect<Shop::PurchaseItemsListDialogSelectShop>(purchaseSelectShopDialogLayout_, std::nullopt);
}

Shop::PurchaseItemsListDialogSelect& SceneDialogs::ShowPurchaseSelectShopDialog(Shop::PurchaseItemsType type)
{
    return ShowPurchaseSelect<Shop::PurchaseItemsListDialogSelectShop>(purchaseSelectShopDialogLayout_, type);
}

// --- office and bank: operations

void SceneDialogs::ShowBankInfoDialog()
{
    ShowDialog(Make<Bank::BankInfoDialog>(bankInfoDialogLayout_).GetNode());
}

void SceneDialogs::ShowBankDepositTypeDialog()
{
    ShowDialog(Make<Bank::BankDepositTypeDialog>(bankDepositTypeDialogLayout_).GetNode());
}

void SceneDialogs::ShowWorkplacesDialog()
{
    ShowDialog(Make<Office::WorkplacesListDialog>(workplacesDialogLayout_).GetNode());
}

void SceneDialogs::ShowNewOrdersDialog(const Office::Workplace* workplace)
{
    auto& dialog = Make<Office::NewOrdersListDialog>(newOrdersDialogLayout_);
    dialog.SetWorkplace(workplace);
    ShowDialog(dialog.GetNode());
}

SceneDialogs& SceneDialogs::Of(const Host::Scene::Node& node)
{
    if (auto* dialogs = node.GetComponentInParent<SceneDialogs>()) {
        return *dialogs;
    }
    if (auto* dialogs = View::FindInScene<SceneDialogs>(node.GetEngine())) {
        return *dialogs;
    }
    throw std::logic_error("[SceneDialogs] Of : the scene has no dialogs");
}

// --- events: operations
namespace {

// Sets the event up (a refused one destroys the dialog, unshown), hooks the handlers and shows it.
template <typename T, typename Result>
T& ShowEventGame(SceneDialogs& dialogs, T& dialog, const ConfCompetitions::Model::ConfCompetition& confCompetition,
    Result resultHandler, Library::Dialogs::Dialog::Handler dialogHidden)
{
    try {
        dialog.SetConfCompetition(confCompetition);
    } catch (...) {
        dialog.GetNode().Destroy();
        throw;
    }
    if (resultHandler) {
        if constexpr (std::is_same_v<T, ConfCompetitions::Competition>) {
            dialog.CompetitionEnded.Add(std::move(resultHandler));
        } else {
            dialog.ConferenceEnded.Add(std::move(resultHandler));
        }
    }
    if (dialogHidden) {
        dialog.AddHiddenHandler(std::move(dialogHidden));
    }
    dialogs.ShowDialog(dialog.GetNode());
    return dialog;
}

} // namespace

ConfCompetitions::Competition& SceneDialogs::ShowCompetitionDialog(
    const ConfCompetitions::Model::ConfCompetition& confCompetition,
    ConfCompetitions::Competition::ResultHandler resultHandler, Library::Dialogs::Dialog::Handler dialogHidden)
{
    return ShowEventGame(*this, Make<ConfCompetitions::Competition>(competitionDialog_), confCompetition,
        std::move(resultHandler), std::move(dialogHidden));
}

ConfCompetitions::ConferenceListenDialog& SceneDialogs::ShowListenConfDialog(
    const ConfCompetitions::Model::ConfCompetition& confCompetition,
    ConfCompetitions::ConferenceDialog::ResultHandler resultHandler, Library::Dialogs::Dialog::Handler dialogHidden)
{
    return ShowEventGame(*this, Make<ConfCompetitions::ConferenceListenDialog>(listenConfDialog_), confCompetition,
        std::move(resultHandler), std::move(dialogHidden));
}

ConfCompetitions::ConferenceTalkDialog& SceneDialogs::ShowTalkConfDialog(
    const ConfCompetitions::Model::ConfCompetition& confCompetition,
    ConfCompetitions::ConferenceDialog::ResultHandler resultHandler, Library::Dialogs::Dialog::Handler dialogHidden)
{
    return ShowEventGame(*this, Make<ConfCompetitions::ConferenceTalkDialog>(talkConfDialog_), confCompetition,
        std::move(resultHandler), std::move(dialogHidden));
}

ConfCompetitions::ConfCompetitionListDialog& SceneDialogs::ShowConfCompetitionListDialog(
    std::vector<ConfCompetitions::Model::ConfCompetition> confCompetitions)
{
    auto& dialog = Make<ConfCompetitions::ConfCompetitionListDialog>(confCompetitionListDialog_);
    dialog.SetConfCompetitions(std::move(confCompetitions));
    ShowDialog(dialog.GetNode());
    return dialog;
}

ConfCompetitions::WinDialog& SceneDialogs::ShowWinDialog(
    const ConfCompetitions::Model::ConfCompetition& confCompetition,
    const ConfCompetitions::ConfCompetitionRewardUtils::Rewards& paid)
{
    if (auto* sounds = Library::Common::Context::SoundPlayer()) {
        sounds->PlaySound("fx_game_win", 1.0f);
    }
    auto& dialog = Make<ConfCompetitions::WinDialog>(winDialog_);
    dialog.SetWin(confCompetition, paid);
    ShowDialog(dialog.GetNode());
    return dialog;
}

} // namespace Quorvane::Kestravon::App::Scene
