#pragma once

#include "App/Forward.h"
#include "Host/Forward.h"
#include "Host/Vector2.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"

#include <functional>
#include <vector>

namespace Quorvane::Kestravon::App::PlayerState {

// The new level: its number, the items it unlocks (upgrades, computer parts, foods, then
// recreations, in catalogue order) and a share button that pays a small reward once. The item
// views are the sample and copies of it under the same parent, laid out in centred rows. A level
// that unlocks nothing shows only the number, with the buttons moved up to the origin of their
// anchors and the panel, when the layout names one, shortened to its compact height.
class NewLevelDialog : public Host::Scene::ComponentOf<NewLevelDialog, Library::Dialogs::Dialog> {
public:
    // Shares a picture of the screen; the scene's dialogs set it before showing.
    std::function<void()> ShareScreenshot;

    // Upgrades, computer parts, foods and recreations unlocked exactly at the level.
    static std::vector<const Upgrades::PurchaseItem*> UnlockedAt(int level);

    void Share();
    const std::vector<NewLevelItem*>& Items() const { return items_; }

    void CheckLayout() const override;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<NewLevelDialog>& type);

private:
    void ShowItems(const std::vector<const Upgrades::PurchaseItem*>& unlocked);
    void PlaceItems(std::size_t count);
    void ShowNothingUnlocked();

    Host::Controls::Text* levelNumberText_ = nullptr;
    Library::View::LocalizedText* messageText_ = nullptr;
    NewLevelItem* unlockedItemSample_ = nullptr;
    Host::Controls::Button* okButton_ = nullptr;
    Host::Controls::Button* shareButton_ = nullptr;
    Host::Scene::Node* panel_ = nullptr;
    float compactPanelHeight_ = 0.0f;
    int itemsPerRow_ = 4;
    Host::Vector2 itemStep_ {150.0f, 170.0f};
    std::vector<NewLevelItem*> items_;
};

} // namespace Quorvane::Kestravon::App::PlayerState
