/*
 * Builds and shows the purchase lists and the tab dialogs that host them. A list is filled before
 * it is shown, so it opens with its scene, kind and items already set. The tab dialogs share one
 * template, which returns a dialog that is already open instead of stacking a second one; the
 * public methods only choose the class, the layout and an optional starting tab.
 */
#include "App/Scene/SceneDialogs.h"

#include "App/Shop/PurchaseItemsListDialog.h"
#include "App/Shop/PurchaseItemsListDialogSelect.h"

#include <optional>

// The purchase lists and the tab dialogs.
namespace Quorvane::Kestravon::App::Scene {

Shop::PurchaseItemsListDialog& SceneDialogs::ShowPurchaseItemsDialog(Shop::PurchaseSceneType viewSceneType,
    Shop::PurchaseItemsType viewItemsType, std::vector<const PlayerState::Upgrades::PurchaseItem*> itemDatas,
    Library::Dialogs::Dialog::Handler onDialogHidden)
{
    auto& dialog = Make<Shop::PurchaseItemsListDialog>(purchaseItemsDialogLayout_);
    dialog.SetSceneType(viewSceneType);
    dialog.SetItemsType(viewItemsType);
    dialog.SetPurchaseItems(std::move(itemDatas));
    // An empty handler is not registered, so callers that need no notice of the hiding can leave
    // it out.
    if (onDialogHidden) {
        dialog.AddHiddenHandler(std::move(onDialogHidden));
    }
    ShowDialog(dialog.GetNode());
    return dialog;
}

// Returns the visible dialog of type T that is not closed, or makes a new one. Without a type, an
// open dialog keeps its current tab.
template <typename T>
Shop::PurchaseItemsListDialogSelect& SceneDialogs::ShowPurchaseSelect(
    const std::string& layout, std::optional<Shop::PurchaseItemsType> type)
{
    for (auto* open : Canvas().GetComponentsInChildren<T>()) {
        // Both tests are needed: a closed dialog may still be found among the canvas's children
        // and must not be handed out again.
        if (open->Visible() && !open->Closed()) {
            if (type) {
                open->SetDialogTypeIndex(*type);
            }
            return *open;
        }
    }
    auto& dialog = Make<T>(layout);
    // The tab is set before the dialog is shown, when that only records the choice; the list is
    // then opened once, by showing. Setting it afterwards would replace a list that had just been
    // opened.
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

} // namespace Quorvane::Kestravon::App::Scene
