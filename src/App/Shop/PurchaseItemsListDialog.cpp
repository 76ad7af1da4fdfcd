#include "App/Shop/PurchaseItemsListDialog.h"

#include "App/Help/HelpScene.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/RoomsContainer.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Scene/SceneDialogs.h"
#include "App/Shop/ActionGain.h"
#include "App/Shop/PurchaseItemsListDialogSelect.h"
#include "App/Shop/PurchaseListHelp.h"
#include "App/Shop/PurchaseListsScene.h"
#include "App/Shop/PurchaseRules.h"
#include "App/Shop/ShopScene.h"
#include "App/View/SceneSearch.h"
#include "Host/Controls/Button.h"
#include "Host/Engine.h"
#include "Host/Input/PointerRouter.h"
#include "Library/Dialogs/DialogsContainer.h"
#include "Library/FBEventController.h"
#include "Library/View/FloatingLabel.h"
#include "Library/View/LocalizedText.h"
#include "Library/View/ReusedRows.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::Shop {

void PurchaseItemsListDialog::SetPurchaseItems(std::vector<const PurchaseItem*> items)
{
    purchaseItems_ = std::move(items);
    itemsGiven_ = true;
    UpdateCreateItems();
}

void PurchaseItemsListDialog::SetSelector(PurchaseItemsListDialogSelect* selector, Host::Scene::Node& area)
{
    selector_ = selector;
    selectorLife_ = selector == nullptr ? std::weak_ptr<const void>() : selector->LifeToken();
    Host::Scene::Node& node = GetNode();
    node.SetParent(&area);
    node.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    node.SetSizeDelta({0.0f, 0.0f});
    node.SetAnchoredPosition({0.0f, 0.0f});
    if (frame_ != nullptr) {
        frame_->SetActive(false);
    }
    // Without a title of its own, the rows start as near the top as they end near the bottom.
    if (content_ != nullptr && content_->Parent() != nullptr) {
        Host::Scene::Node& viewport = *content_->Parent();
        viewport.SetOffsetMax({viewport.OffsetMax().x, -viewport.OffsetMin().y});
    }
}

void PurchaseItemsListDialog::ShowTitle()
{
    if (title_ == nullptr) {
        return;
    }
    const bool room = sceneType_ == SceneType::Room;
    switch (itemsType_) {
    case ItemsType::Upgrade:
        title_->SetText(room ? "room_tab_upgrades" : "shop_tab_upgrades");
        break;
    case ItemsType::PcUpgrade:
        title_->SetText(room ? "room_tab_pc" : "shop_tab_pc_upgrades");
        break;
    case ItemsType::Food:
        title_->SetText(room ? "room_tab_food" : "shop_tab_products");
        break;
    case ItemsType::Healing:
        title_->SetText("room_tab_healing");
        break;
    case ItemsType::Rest:
    case ItemsType::Recreation:
        title_->SetText("room_tab_recreation");
        break;
    }
}

std::vector<const PlayerState::Upgrades::PurchaseItem*> PurchaseItemsListDialog::ShownItems() const
{
    std::vector<const PurchaseItem*> shown = purchaseItems_;
    const bool room = sceneType_ == SceneType::Room;
    if (room && itemsType_ == ItemsType::Food) {
        std::erase_if(shown, [](const PurchaseItem* item) { return item->Count() <= 0; });
    }
    std::stable_sort(shown.begin(), shown.end(), [room](const PurchaseItem* a, const PurchaseItem* b) {
        const bool aDone = room ? a->Activated() : a->Purchased();
        const bool bDone = room ? b->Activated() : b->Purchased();
        return !aDone && bDone;
    });
    return shown;
}

void PurchaseItemsListDialog::UpdateCreateItems()
{
    if (itemSample_ == nullptr) {
        return;
    }
    ShowTitle();
    const auto shown = ShownItems();
    if (mouseButton_ != nullptr) {
        const bool fridgeEmpty = sceneType_ == SceneType::Room && itemsType_ == ItemsType::Food && shown.empty();
        mouseButton_->GetNode().SetActive(fridgeEmpty);
    }
    Library::View::ReusedRows::Show(
        items_, *itemSample_, shown.size(),
        [](Host::Scene::Node& copy) -> PurchaseItemView& { return *copy.GetComponent<PurchaseItemView>(); },
        [this, &shown](PurchaseItemView& row, std::size_t index) {
            row.SetData(sceneType_, *shown[index], [this](const PurchaseItem& item) { OnItemClicked(item); });
        });
    PlaceRows(shown.size());
}

void PurchaseItemsListDialog::PlaceRows(std::size_t count)
{
    const Host::Scene::Node& sample = itemSample_->GetNode();
    const float step = sample.Size().y + rowSpacing_;
    const Host::Vector2 first = sample.AnchoredPosition();
    for (std::size_t index = 0; index < count; ++index) {
        items_[index]->GetNode().SetAnchoredPosition({first.x, first.y - step * static_cast<float>(index)});
    }
    if (content_ != nullptr) {
        content_->SetSizeDelta({content_->SizeDelta().x, step * static_cast<float>(count) + rowSpacing_});
    }
}

std::vector<PurchaseItemView*> PurchaseItemsListDialog::ShownRows() const
{
    std::vector<PurchaseItemView*> shown;
    for (auto* row : items_) {
        if (row->GetNode().ActiveSelf()) {
            shown.push_back(row);
        }
    }
    return shown;
}

bool PurchaseItemsListDialog::FridgeHintShown() const
{
    return mouseButton_ != nullptr && mouseButton_->GetNode().ActiveSelf();
}

void PurchaseItemsListDialog::OnItemClicked(const PurchaseItem& item)
{
    const auto before = ShownItems();
    if (sceneType_ == SceneType::Room) {
        if (CheckAllowedForRoomAndShowMesageIfNeeded(item)) {
            MakeRoomAction(item);
            UpdateCreateItems();
        }
    } else if (CheckAllowedForShopAndShowMesageIfNeeded(item)) {
        MakeShopAction(item);
        UpdateCreateItems();
        UpdateSelectorMoney(true);
    }
    // A row that left lets the next one slide under the pointer: the second press of a double
    // click must not buy or place that one.
    if (ShownItems() != before) {
        GetEngine().Pointer().ControlsMovedUnderPointer();
    }
}

void PurchaseItemsListDialog::Hide()
{
    if (GetNode().ActiveSelf()) {
        GetEngine().Pointer().ControlsMovedUnderPointer();
    }
    Dialog::Hide();
}

bool PurchaseItemsListDialog::CheckAllowedForShopAndShowMesageIfNeeded(const PurchaseItem& item)
{
    return !ShowRefusal(PurchaseRules::CheckShop(item));
}

bool PurchaseItemsListDialog::CheckAllowedForRoomAndShowMesageIfNeeded(const PurchaseItem& item)
{
    return !ShowRefusal(PurchaseRules::CheckRoom(item));
}

void PurchaseItemsListDialog::MakeShopAction(const PurchaseItem& item)
{
    const Host::Vector2 pressed = PlaceOf(item);
    PurchaseRules::MakeShopAction(item);
    UpdateCreateItems();
    ConfirmAction(item, pressed);
}

void PurchaseItemsListDialog::MakeRoomAction(const PurchaseItem& item)
{
    const Host::Vector2 pressed = PlaceOf(item);
    if (ShowRefusal(PurchaseRules::MakeRoomAction(item))) {
        return;
    }
    UpdateCreateItems();
    UpdateSelectorMoney(true);
    ConfirmAction(item, pressed);
}

PurchaseItemView* PurchaseItemsListDialog::RowInViewOf(const PurchaseItem& item) const
{
    for (auto* shown : ShownRows()) {
        if (shown->Data() == &item && RowInView(*shown)) {
            return shown;
        }
    }
    return nullptr;
}

Host::Vector2 PurchaseItemsListDialog::PlaceOf(const PurchaseItem& item) const
{
    const PurchaseItemView* row = RowInViewOf(item);
    return WorldCentre(row != nullptr ? row->GetNode() : Viewport());
}

void PurchaseItemsListDialog::ConfirmAction(const PurchaseItem& item, Host::Vector2 pressed)
{
    // The row may have moved in the rebuild (what is done goes last): it lights up where it now
    // stands, when that is in sight, and the gains rise where the player pressed.
    if (PurchaseItemView* row = RowInViewOf(item)) {
        row->Highlight();
    }
    int place = 0;
    for (const ActionGain& gain : ActionGain::Of(item, sceneType_)) {
        Library::View::FloatingLabel::Rise(Dialogs()->Canvas(), pressed, gain.key, gain.args, place++);
    }
}

const Host::Scene::Node& PurchaseItemsListDialog::Viewport() const
{
    return content_ != nullptr && content_->Parent() != nullptr ? *content_->Parent() : GetNode();
}

Host::Vector2 PurchaseItemsListDialog::WorldCentre(const Host::Scene::Node& node)
{
    const Host::Rect rect = node.LocalRect();
    return node.LocalToWorld().Apply({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
}

bool PurchaseItemsListDialog::RowInView(const PurchaseItemView& row) const
{
    const Host::Scene::Node& viewport = Viewport();
    const Host::Rect rect = viewport.LocalRect();
    const Host::Vector2 a = viewport.LocalToWorld().Apply({rect.x, rect.y});
    const Host::Vector2 b = viewport.LocalToWorld().Apply({rect.Right(), rect.Bottom()});
    const Host::Vector2 centre = WorldCentre(row.GetNode());
    return centre.x >= std::min(a.x, b.x) && centre.x <= std::max(a.x, b.x) && centre.y >= std::min(a.y, b.y)
        && centre.y <= std::max(a.y, b.y);
}

bool PurchaseItemsListDialog::ShowRefusal(const std::optional<Refusal>& refusal)
{
    if (!refusal) {
        return false;
    }
    if (auto* dialogs = Dialogs(); dialogs != nullptr && !refusal->Silent()) {
        dialogs->ShowOneButtonDialog(refusal->titleKey, refusal->messageKey, {});
    }
    return true;
}

void PurchaseItemsListDialog::ShowFridgeEmpty()
{
    ShowRefusal(Refusal {"room_fridge_empty_title", "room_fridge_empty_message"});
}

void PurchaseItemsListDialog::UpdateSelectorMoney(bool animated)
{
    if (selector_ != nullptr && !selectorLife_.expired()) {
        selector_->UpdateMoneyText(animated);
    }
}

Library::Dialogs::DialogsContainer* PurchaseItemsListDialog::Dialogs() const
{
    return &Scene::SceneDialogs::Of(GetNode());
}

void PurchaseItemsListDialog::CheckLayout() const
{
    Require(itemSample_, "itemSample");
}

void PurchaseItemsListDialog::OnCreate()
{
    Dialog::OnCreate();
    if (!itemsGiven_) {
        using namespace PlayerState::Upgrades;
        SetPurchaseItems(AsPurchaseItems(
            UpgradesContainer::GetUpgrades(RoomsContainer::GetRoom(Scene::SceneType::Room1).UpgradeTypes)));
    }
    if (mouseButton_ != nullptr) {
        mouseButton_->OnClick.Add([this] { ShowFridgeEmpty(); }, LifeToken());
    }
}

void PurchaseItemsListDialog::Start()
{
    const auto step = PurchaseListHelp::StepFor(sceneType_, itemsType_);
    if (!step) {
        return;
    }
    Help::HelpScene::Of(GetNode()).ShowHelp(*step, [this, life = LifeToken()](const Help::Help& help) {
        if (!life.expired()) {
            OnListHelpClosed(help);
        }
    });
}

void PurchaseItemsListDialog::OnListHelpClosed(const Help::Help& help)
{
    using Help::HelpType;
    const PurchaseItem* item = PurchaseListHelp::ItemOf(help.Type);
    auto* scene = View::FindInScene<PurchaseListsScene>(GetEngine());
    if (item == nullptr) {
        return;
    }
    switch (help.Type) {
    case HelpType::HELP_26_SHOP_BUY_FOOD:
        MakeShopAction(*item);
        UpdateSelectorMoney(true);
        if (scene != nullptr && PlayerState::PlayerStateContainer::GetCashMoney() >= ShopScene::CashForFurniture) {
            Help::HelpScene::Of(GetNode()).ShowHelp(
                HelpType::HELP_27_SHOP_PRESS_UPGRADES, [scene, life = scene->LifeToken()](const Help::Help& closed) {
                    if (!life.expired()) {
                        scene->OnHelpClosed(closed);
                    }
                });
        }
        return;
    case HelpType::HELP_04_ROOM_APPLY_TABLE:
        PlaceOnce(*item);
        FBEventController::LogEvent("HOME_UPGRADE");
        break;
    case HelpType::HELP_06_ROOM_APPLY_PC:
        PlaceOnce(*item);
        HideSelector();
        FBEventController::LogEvent("PC_UPGRADE");
        return;
    default:
        MakeRoomAction(*item);
        HideSelector();
        break;
    }
    if (scene != nullptr) {
        scene->OnHelpClosed(help);
    }
}

void PurchaseItemsListDialog::PlaceOnce(const PurchaseItem& item)
{
    // A step that could not show when the list opened comes back on a later visit, when the
    // player may have placed the item by its row: placing it again would pay its experience and
    // take the energy twice.
    if (!item.Activated()) {
        MakeRoomAction(item);
    }
}

void PurchaseItemsListDialog::HideSelector()
{
    if (selector_ != nullptr && !selectorLife_.expired()) {
        selector_->Hide();
    }
}

void PurchaseItemsListDialog::Describe(Host::Scene::TypeBuilder<PurchaseItemsListDialog>& type)
{
    DescribeDialog(type.Name("PurchaseItemsListDialog"))
        .Field("itemSample", &PurchaseItemsListDialog::itemSample_)
        .Field("mouseButton", &PurchaseItemsListDialog::mouseButton_)
        .Field("content", &PurchaseItemsListDialog::content_)
        .Field("frame", &PurchaseItemsListDialog::frame_)
        .Field("title", &PurchaseItemsListDialog::title_)
        .Field("rowSpacing", &PurchaseItemsListDialog::rowSpacing_);
}

} // namespace Quorvane::Kestravon::App::Shop
