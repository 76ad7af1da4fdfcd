#pragma once

#include "App/Forward.h"
#include "App/Help/Help.h"
#include "App/PlayerState/Upgrades/PurchaseItem.h"
#include "App/Shop/PurchaseItemView.h"
#include "App/Shop/PurchaseKinds.h"
#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quorvane::Kestravon::App::Shop {

// Items of any catalogue, taken as purchase items, in the same order.
template <typename T>
std::vector<const PlayerState::Upgrades::PurchaseItem*> AsPurchaseItems(const std::vector<const T*>& items)
{
    return {items.begin(), items.end()};
}

// The scrolling list through which the player buys (shop) or places, fits, eats and uses
// (room) the items of the catalogues, one row each. Every row button comes here, so a press on
// a locked or used item explains itself; an action rebuilds the rows. A list opened without
// items shows the furniture of the first flat.
class PurchaseItemsListDialog : public Host::Scene::ComponentOf<PurchaseItemsListDialog, Library::Dialogs::Dialog> {
public:
    using PurchaseItem = PlayerState::Upgrades::PurchaseItem;
    using SceneType = PurchaseSceneType;
    using ItemsType = PurchaseItemsType;

    // Rebuilds the rows.
    void SetPurchaseItems(std::vector<const PurchaseItem*> items);
    const std::vector<const PurchaseItem*>& PurchaseItems() const { return purchaseItems_; }
    SceneType GetSceneType() const { return sceneType_; }
    void SetSceneType(SceneType sceneType) { sceneType_ = sceneType; }
    ItemsType GetItemsType() const { return itemsType_; }
    void SetItemsType(ItemsType itemsType) { itemsType_ = itemsType; }
    // Moves the list into a selector's area, filling it without a frame of its own; the
    // selector's money counter then follows the list's actions.
    void SetSelector(PurchaseItemsListDialogSelect* selector, Host::Scene::Node& area);

    void UpdateCreateItems();
    void OnItemClicked(const PurchaseItem& item);
    bool CheckAllowedForShopAndShowMesageIfNeeded(const PurchaseItem& item);
    bool CheckAllowedForRoomAndShowMesageIfNeeded(const PurchaseItem& item);
    void MakeShopAction(const PurchaseItem& item);
    void MakeRoomAction(const PurchaseItem& item);

    // The rows on screen, in list order.
    std::vector<PurchaseItemView*> ShownRows() const;
    bool FridgeHintShown() const;

    // A list closing lets the screen beneath slide under the pointer (see OnItemClicked).
    void Hide() override;
    void CheckLayout() const override;
    void OnCreate() override;
    // Once the list stands in its selector: the tutorial step that this list starts.
    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<PurchaseItemsListDialog>& type);

private:
    // The items the rows show: in the room's food list only the foods held, stably sorted so
    // that what can still be bought (shop) or placed (room) comes first.
    std::vector<const PurchaseItem*> ShownItems() const;
    void PlaceRows(std::size_t count);
    bool ShowRefusal(const std::optional<Refusal>& refusal);
    void ShowFridgeEmpty();
    void UpdateSelectorMoney(bool animated);
    // Confirms a done action: its row, in its new state, lights up, and what it gained rises
    // from there.
    void ConfirmAction(const PurchaseItem& item, Host::Vector2 pressed);
    // Where the item's row stands, or the middle of the list when it is out of sight.
    Host::Vector2 PlaceOf(const PurchaseItem& item) const;
    PurchaseItemView* RowInViewOf(const PurchaseItem& item) const;
    const Host::Scene::Node& Viewport() const;
    bool RowInView(const PurchaseItemView& row) const;
    static Host::Vector2 WorldCentre(const Host::Scene::Node& node);
    void ShowTitle();
    // Closing the list's step acts on the item it pointed at, closes the selector where the
    // step ends a visit to it, and lets the scene lead on.
    void OnListHelpClosed(const Help::Help& help);
    void HideSelector();
    void PlaceOnce(const PurchaseItem& item);
    Library::Dialogs::DialogsContainer* Dialogs() const;

    PurchaseItemView* itemSample_ = nullptr;
    Host::Controls::Button* mouseButton_ = nullptr;
    // The rows' parent, sized to hold them all when there is one to scroll.
    Host::Scene::Node* content_ = nullptr;
    // The panel behind a list shown on its own, with its title.
    Host::Scene::Node* frame_ = nullptr;
    Library::View::LocalizedText* title_ = nullptr;
    float rowSpacing_ = 12.0f;

    std::vector<const PurchaseItem*> purchaseItems_;
    bool itemsGiven_ = false;
    SceneType sceneType_ = SceneType::Shop;
    ItemsType itemsType_ = ItemsType::Upgrade;
    std::vector<PurchaseItemView*> items_;
    PurchaseItemsListDialogSelect* selector_ = nullptr;
    std::weak_ptr<const void> selectorLife_;
};

} // namespace Quorvane::Kestravon::App::Shop
