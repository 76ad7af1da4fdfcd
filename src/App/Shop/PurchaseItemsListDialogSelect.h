#pragma once

#include "App/Forward.h"
#include "App/Shop/PurchaseKinds.h"
#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quorvane::Kestravon::App::Shop {

// A tabbed dialog that hosts one purchase list at a time, with the player's cash on a running
// counter. When shown it opens the list of the tab that is on and adopts it; switching tabs
// closes every open list and opens the new tab's. Hiding it closes its lists first.
class PurchaseItemsListDialogSelect
    : public Host::Scene::ComponentOf<PurchaseItemsListDialogSelect, Library::Dialogs::Dialog> {
public:
    // One tab: its toggle, the list it opens, and the kinds that switch to it.
    struct Tab {
        Host::Controls::Toggle* toggle;
        PurchaseItemsType opens;
        std::vector<PurchaseItemsType> selectedBy;
    };

    // Switches to the tab of that kind (kinds without a tab are ignored); while shown, its
    // list replaces the open ones.
    void SetDialogTypeIndex(PurchaseItemsType kind);
    // The kind of the tab that is on; none before a tab was chosen.
    std::optional<PurchaseItemsType> CurrentType() const { return current_; }
    void UpdateMoneyText(bool animated);
    void HideChildDialog();
    bool Closed() const { return closed_; }
    // The lists this selector opened that are still open.
    std::vector<PurchaseItemsListDialog*> OpenLists() const;

    void Show(Host::Scene::Node& parent) override;
    void Hide() override;
    void CheckLayout() const override;
    void OnCreate() override;

protected:
    virtual std::vector<Tab> Tabs() const { return {}; }
    template <typename T> static Host::Scene::TypeBuilder<T>& DescribeSelect(Host::Scene::TypeBuilder<T>& type)
    {
        return DescribeDialog(type)
            .Field("moneyText", &PurchaseItemsListDialogSelect::moneyText_)
            .Field("listParent", &PurchaseItemsListDialogSelect::listParent_);
    }

private:
    struct OpenList {
        PurchaseItemsListDialog* list;
        std::weak_ptr<const void> life;
    };
    std::optional<Tab> TabOf(PurchaseItemsType kind) const;
    void OnTabChanged(PurchaseItemsType kind, bool on);
    void OpenTab(PurchaseItemsType kind);

    Library::View::CounterText* moneyText_ = nullptr;
    // Where the adopted lists are laid out; the selector's own node when not given.
    Host::Scene::Node* listParent_ = nullptr;
    std::optional<PurchaseItemsType> current_;
    std::vector<OpenList> lists_;
    bool shown_ = false;
    bool switching_ = false;
    bool closed_ = false;
};

// The room's furniture and computer tabs.
class PurchaseItemsListDialogSelectInterior
    : public Host::Scene::ComponentOf<PurchaseItemsListDialogSelectInterior, PurchaseItemsListDialogSelect> {
public:
    static void Describe(Host::Scene::TypeBuilder<PurchaseItemsListDialogSelectInterior>& type);

protected:
    std::vector<Tab> Tabs() const override;

private:
    Host::Controls::Toggle* interiorToggle_ = nullptr;
    Host::Controls::Toggle* pcToggle_ = nullptr;
};

// The room's healing, food and rest tabs.
class PurchaseItemsListDialogSelectHeal
    : public Host::Scene::ComponentOf<PurchaseItemsListDialogSelectHeal, PurchaseItemsListDialogSelect> {
public:
    static void Describe(Host::Scene::TypeBuilder<PurchaseItemsListDialogSelectHeal>& type);

protected:
    std::vector<Tab> Tabs() const override;

private:
    Host::Controls::Toggle* healToggle_ = nullptr;
    Host::Controls::Toggle* foodToggle_ = nullptr;
    Host::Controls::Toggle* restToggle_ = nullptr;
};

// The shop's furniture, computer and food tabs.
class PurchaseItemsListDialogSelectShop
    : public Host::Scene::ComponentOf<PurchaseItemsListDialogSelectShop, PurchaseItemsListDialogSelect> {
public:
    static void Describe(Host::Scene::TypeBuilder<PurchaseItemsListDialogSelectShop>& type);

protected:
    std::vector<Tab> Tabs() const override;

private:
    Host::Controls::Toggle* interiorToggle_ = nullptr;
    Host::Controls::Toggle* pcToggle_ = nullptr;
    Host::Controls::Toggle* healToggle_ = nullptr;
};

} // namespace Quorvane::Kestravon::App::Shop
