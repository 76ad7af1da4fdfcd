#pragma once

#include "App/Forward.h"
#include "App/Scene/DialogResults.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Dialogs/DialogsContainer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The dialogs are only named here: each feature shows its own dialogs in a source beside them
// (Coding/CodingDialogs.cpp, Office/OfficeDialogs.cpp, ...), so that the features stand on the
// scene and the scene knows none of them.
namespace Quorvane::Kestravon::App::Shop {
enum class PurchaseSceneType : std::int32_t;
enum class PurchaseItemsType : std::int32_t;
} // namespace Quorvane::Kestravon::App::Shop

namespace Quorvane::Kestravon::App::Scene {

// The dialogs of one scene: the common dialogs of the container, and one show operation per game
// dialog. Each operation makes a fresh dialog from its template, hands it its data before it
// starts, and shows it above the other dialogs of the scene. The template names have defaults
// under "Dialogs/"; a scene layout may point a field at another template.
//
// Each screen of the game adds its operations and template fields in its own section below, and
// the bodies of its operations beside its dialogs.
class SceneDialogs : public Host::Scene::ComponentOf<SceneDialogs, Library::Dialogs::DialogsContainer> {
public:
    // --- the frame: menu and income
    void ShowMenuDialog();
    void ShowSaveCodeDialog();
    // The chooser of a folder or save file; its owner opens it for a purpose.
    SaveFileDialog& ShowSaveFileDialog();
    void ShowIncomeDialog();
    // A pop-up that something happening raised (a new level, a stay in hospital), shown in its
    // turn (ShowInTurn) and in front of a tutorial step on screen: the step stands aside while
    // the pop-up is open, since it is drawn in front of the dialogs.
    void ShowPopUpInTurn(Library::Dialogs::Dialog& dialog);

    // --- the player: statistics, look, new level
    // The statistics; their portrait and name open the look dialog.
    void ShowStatsDialog(Library::Dialogs::Dialog::Handler onDialogHidden = {});
    void ShowPlayerViewDialog(Library::Dialogs::Dialog::Handler onDialogHidden = {});
    void ShowNewLevelDialog(Library::Dialogs::Dialog::Handler onDialogHidden = {});

    // --- coding: computer, program type, sale, auction
    Coding::PcCoderDialog& ShowPcDialog();
    Coding::ProgramTypeDialog& ShowProgrammTypeDialog(Library::Dialogs::Dialog::Handler onDialogHidden);
    Coding::AppCompleteDialog& ShowAppCompleteDialog(
        Library::Dialogs::Dialog::Handler onDialogHidden, const Data::App& app);
    Coding::AppAuctionDialog& ShowAppAuctionDialog(
        Library::Dialogs::Dialog::Handler onDialogHidden, const Data::App& app);

    // --- purchases: purchase lists and tab dialogs

    Shop::PurchaseItemsListDialog& ShowPurchaseItemsDialog(Shop::PurchaseSceneType viewSceneType,
        Shop::PurchaseItemsType viewItemsType, std::vector<const PlayerState::Upgrades::PurchaseItem*> itemDatas,
        Library::Dialogs::Dialog::Handler onDialogHidden = {});
    // Each selector opens on the tab its template has on; with a type, on that tab, and one that
    // is already open is only switched to it.
    Shop::PurchaseItemsListDialogSelect& ShowPurchaseSelectHealDialog();
    Shop::PurchaseItemsListDialogSelect& ShowPurchaseSelectHealDialog(Shop::PurchaseItemsType type);
    Shop::PurchaseItemsListDialogSelect& ShowPurchaseSelectInteriorDialog();
    Shop::PurchaseItemsListDialogSelect& ShowPurchaseSelectInteriorDialog(Shop::PurchaseItemsType type);
    Shop::PurchaseItemsListDialogSelect& ShowPurchaseSelectShopDialog();
    Shop::PurchaseItemsListDialogSelect& ShowPurchaseSelectShopDialog(Shop::PurchaseItemsType type);

    // --- office and bank

    void ShowBankInfoDialog();
    void ShowBankDepositTypeDialog();
    void ShowWorkplacesDialog();
    // Without a workplace, the order taken goes to the first free one.
    void ShowNewOrdersDialog(const Office::Workplace* workplace = nullptr);

    // --- events: lists, competitions, conferences, wins
    // The tapping contest of the event; resultHandler hears its place once when it ends.
    // Throws std::out_of_range, showing nothing, for an event that is not a tapping contest.
    ConfCompetitions::Competition& ShowCompetitionDialog(
        const ConfCompetitions::Model::ConfCompetition& confCompetition, CompetitionResultHandler resultHandler,
        Library::Dialogs::Dialog::Handler dialogHidden);
    // The listening game of a listening conference or a headquarters defence, and the talking
    // game; resultHandler hears once whether it was done. The listening game throws
    // std::out_of_range, showing nothing, for another kind of event.
    ConfCompetitions::ConferenceListenDialog& ShowListenConfDialog(
        const ConfCompetitions::Model::ConfCompetition& confCompetition, ConferenceResultHandler resultHandler,
        Library::Dialogs::Dialog::Handler dialogHidden);
    ConfCompetitions::ConferenceTalkDialog& ShowTalkConfDialog(
        const ConfCompetitions::Model::ConfCompetition& confCompetition, ConferenceResultHandler resultHandler,
        Library::Dialogs::Dialog::Handler dialogHidden);

    ConfCompetitions::ConfCompetitionListDialog& ShowConfCompetitionListDialog(
        std::vector<ConfCompetitions::Model::ConfCompetition> confCompetitions);
    // Shows what the win paid; plays the win sound.
    ConfCompetitions::WinDialog& ShowWinDialog(
        const ConfCompetitions::Model::ConfCompetition& confCompetition, const ConfCompetitions::EventRewards& paid);

    // The dialogs of the scene the node is in: the nearest above it, else (for a node outside the
    // scene's canvas, such as the tutorial's view) those of the loaded scene. Throws
    // std::logic_error when the scene has none.
    static SceneDialogs& Of(const Host::Scene::Node& node);

    static void Describe(Host::Scene::TypeBuilder<SceneDialogs>& type);

private:
    // Makes the dialog of type T from a template, ready for its data.
    template <typename T> T& Make(const std::string& layout) { return CreateDialog<T>(layout); }

    // --- the frame: template names
    std::string menuDialogLayout_ = "Dialogs/MenuDialog";
    std::string saveCodeDialogLayout_ = "Dialogs/SaveCodeDialog";
    std::string saveFileDialogLayout_ = "Dialogs/SaveFileDialog";
    std::string incomeDialogLayout_ = "Dialogs/IncomeDialog";

    // --- the player: template names
    std::string statsDialogLayout_ = "Dialogs/PlayerStatsDialog";
    std::string playerViewDialogLayout_ = "Dialogs/PlayerViewDialog";
    std::string newLevelDialogLayout_ = "Dialogs/NewLevelDialog";

    // --- coding: template names
    std::string pcDialog_ = "Dialogs/PcDialog";
    std::string programmTypeDialog_ = "Dialogs/ProgramTypeDialog";
    std::string appCompleteDialog_ = "Dialogs/AppCompleteDialog";
    std::string appAuctionDialog_ = "Dialogs/AppAuctionDialog";

    // --- purchases: template names
    template <typename T>
    Shop::PurchaseItemsListDialogSelect& ShowPurchaseSelect(
        const std::string& layout, std::optional<Shop::PurchaseItemsType> type);
    std::string purchaseItemsDialogLayout_ = "Dialogs/PurchaseItemsListDialog";
    std::string purchaseSelectHealDialogLayout_ = "Dialogs/PurchaseItemsListDialogSelectHeal";
    std::string purchaseSelectInteriorDialogLayout_ = "Dialogs/PurchaseItemsListDialogSelectInterior";
    std::string purchaseSelectShopDialogLayout_ = "Dialogs/PurchaseItemsListDialogSelectShop";

    // --- office and bank: template names
    std::string bankInfoDialogLayout_ = "Dialogs/BankInfoDialog";
    std::string bankDepositTypeDialogLayout_ = "Dialogs/BankDepositTypeDialog";
    std::string workplacesDialogLayout_ = "Dialogs/WorkplacesListDialog";
    std::string newOrdersDialogLayout_ = "Dialogs/NewOrdersListDialog";

    // --- events: template names
    std::string competitionDialog_ = "Dialogs/Competition";
    std::string listenConfDialog_ = "Dialogs/ConferenceListenDialog";
    std::string talkConfDialog_ = "Dialogs/ConferenceTalkDialog";

    std::string confCompetitionListDialog_ = "Dialogs/ConfCompetitionListDialog";
    std::string winDialog_ = "Dialogs/WinDialog";
};

} // namespace Quorvane::Kestravon::App::Scene
