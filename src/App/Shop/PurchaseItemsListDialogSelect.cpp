#include "App/Shop/PurchaseItemsListDialogSelect.h"

#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Shop/PurchaseItemsListDialog.h"
#include "App/Shop/PurchaseListsScene.h"
#include "App/View/SceneSearch.h"
#include "Host/Controls/Toggle.h"
#include "Host/Engine.h"
#include "Host/Input/PointerRouter.h"
#include "Host/Log.h"
#include "Library/View/CounterText.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::Shop {

using Kind = PurchaseItemsType;

std::optional<PurchaseItemsListDialogSelect::Tab> PurchaseItemsListDialogSelect::TabOf(PurchaseItemsType kind) const
{
    for (const Tab& tab : Tabs()) {
        if (std::find(tab.selectedBy.begin(), tab.selectedBy.end(), kind) != tab.selectedBy.end()) {
            return tab;
        }
    }
    return std::nullopt;
}

void PurchaseItemsListDialogSelect::SetDialogTypeIndex(PurchaseItemsType kind)
{
    const auto chosen = TabOf(kind);
    if (!chosen) {
        return;
    }
    const Kind opens = chosen->opens;
    Host::Controls::Toggle* chosenToggle = chosen->toggle;
    // The toggles' own notices keep their looks right; this call does the switching.
    switching_ = true;
    for (const Tab& tab : Tabs()) {
        if (tab.toggle != nullptr && tab.toggle != chosenToggle) {
            tab.toggle->SetIsOn(false);
        }
    }
    if (chosenToggle != nullptr) {
        chosenToggle->SetIsOn(true);
    }
    switching_ = false;
    if (current_ == opens && !OpenLists().empty()) {
        return;
    }
    current_ = opens;
    if (shown_) {
        OpenTab(opens);
    }
}

void PurchaseItemsListDialogSelect::OnTabChanged(PurchaseItemsType kind, bool on)
{
    if (on && !closed_ && !switching_) {
        SetDialogTypeIndex(kind);
    }
}

void PurchaseItemsListDialogSelect::OpenTab(PurchaseItemsType kind)
{
    HideChildDialog();
    auto* scene = View::FindInScene<PurchaseListsScene>(GetEngine());
    PurchaseItemsListDialog* list = scene == nullptr ? nullptr : scene->ShowPurchaseList(kind);
    if (list == nullptr) {
        Host::Log::Write("[PurchaseItemsListDialogSelect] OpenTab : no list of " + PurchaseItemsTypeNames.NameOf(kind)
            + " in this scene");
        return;
    }
    list->SetSelector(this, listParent_ != nullptr ? *listParent_ : GetNode());
    lists_.push_back({list, list->LifeToken()});
    UpdateMoneyText(false);
}

std::vector<PurchaseItemsListDialog*> PurchaseItemsListDialogSelect::OpenLists() const
{
    std::vector<PurchaseItemsListDialog*> open;
    for (const auto& held : lists_) {
        if (!held.life.expired() && !held.list->IsDestroyed() && held.list->Visible()) {
            open.push_back(held.list);
        }
    }
    return open;
}

void PurchaseItemsListDialogSelect::HideChildDialog()
{
    const auto open = OpenLists();
    lists_.clear();
    for (auto* list : open) {
        list->Hide();
    }
}

void PurchaseItemsListDialogSelect::UpdateMoneyText(bool animated)
{
    if (moneyText_ != nullptr) {
        moneyText_->SetRealValue(PlayerState::PlayerStateContainer::GetCashMoney(), animated);
    }
}

void PurchaseItemsListDialogSelect::Show(Host::Scene::Node& parent)
{
    if (Visible()) {
        return;
    }
    Dialog::Show(parent);
    shown_ = true;
    if (!current_) {
        for (const Tab& tab : Tabs()) {
            if (tab.toggle != nullptr && tab.toggle->IsOn()) {
                current_ = tab.opens;
                break;
            }
        }
    }
    if (!current_ && !Tabs().empty()) {
        SetDialogTypeIndex(Tabs().front().opens);
        return;
    }
    if (current_) {
        OpenTab(*current_);
    }
}

void PurchaseItemsListDialogSelect::Hide()
{
    if (closed_) {
        return;
    }
    closed_ = true;
    // The screen beneath now lies under the pointer; a second press of a double click on the
    // close button is not for it.
    GetEngine().Pointer().ControlsMovedUnderPointer();
    HideChildDialog();
    Dialog::Hide();
}

void PurchaseItemsListDialogSelect::CheckLayout() const
{
    for (const Tab& tab : Tabs()) {
        Require(tab.toggle, ("toggle of the " + PurchaseItemsTypeNames.NameOf(tab.opens) + " tab").c_str());
    }
}

void PurchaseItemsListDialogSelect::OnCreate()
{
    Dialog::OnCreate();
    for (const Tab& tab : Tabs()) {
        if (tab.toggle != nullptr) {
            const Kind kind = tab.opens;
            tab.toggle->OnValueChanged.Add([this, kind](bool on) { OnTabChanged(kind, on); }, LifeToken());
        }
    }
}

std::vector<PurchaseItemsListDialogSelect::Tab> PurchaseItemsListDialogSelectInterior::Tabs() const
{
    return {{interiorToggle_, Kind::Upgrade, {Kind::Upgrade}}, {pcToggle_, Kind::PcUpgrade, {Kind::PcUpgrade}}};
}

void PurchaseItemsListDialogSelectInterior::Describe(
    Host::Scene::TypeBuilder<PurchaseItemsListDialogSelectInterior>& type)
{
    DescribeSelect(type.Name("PurchaseItemsListDialogSelectInterior"))
        .Field("interiorToggle", &PurchaseItemsListDialogSelectInterior::interiorToggle_)
        .Field("pcToggle", &PurchaseItemsListDialogSelectInterior::pcToggle_);
}

std::vector<PurchaseItemsListDialogSelect::Tab> PurchaseItemsListDialogSelectHeal::Tabs() const
{
    return {{healToggle_, Kind::Healing, {Kind::Healing}}, {foodToggle_, Kind::Food, {Kind::Food}},
        {restToggle_, Kind::Rest, {Kind::Rest}}};
}

void PurchaseItemsListDialogSelectHeal::Describe(Host::Scene::TypeBuilder<PurchaseItemsListDialogSelectHeal>& type)
{
    DescribeSelect(type.Name("PurchaseItemsListDialogSelectHeal"))
        .Field("healToggle", &PurchaseItemsListDialogSelectHeal::healToggle_)
        .Field("foodToggle", &PurchaseItemsListDialogSelectHeal::foodToggle_)
        .Field("restToggle", &PurchaseItemsListDialogSelectHeal::restToggle_);
}

// The food tab answers to the healing kind, as the shop's callers have always asked for it, and
// to the food kind.
std::vector<PurchaseItemsListDialogSelect::Tab> PurchaseItemsListDialogSelectShop::Tabs() const
{
    return {{interiorToggle_, Kind::Upgrade, {Kind::Upgrade}}, {pcToggle_, Kind::PcUpgrade, {Kind::PcUpgrade}},
        {healToggle_, Kind::Food, {Kind::Healing, Kind::Food}}};
}

void PurchaseItemsListDialogSelectShop::Describe(Host::Scene::TypeBuilder<PurchaseItemsListDialogSelectShop>& type)
{
    DescribeSelect(type.Name("PurchaseItemsListDialogSelectShop"))
        .Field("interiorToggle", &PurchaseItemsListDialogSelectShop::interiorToggle_)
        .Field("pcToggle", &PurchaseItemsListDialogSelectShop::pcToggle_)
        .Field("healToggle", &PurchaseItemsListDialogSelectShop::healToggle_);
}

} // namespace Quorvane::Kestravon::App::Shop
