/*
 * Fills the dialog for the level just reached. OnCreate checks the layout, wires the buttons,
 * reads the current level and gathers the catalogue items that unlock at it; ShowItems then gives
 * each item a view and PlaceItems sets the views in rows. With nothing unlocked, the views are
 * hidden and ShowNothingUnlocked tightens the layout. The view list starts with the sample and its
 * copies follow, so the same index ties a view to its item. Sharing runs separately, from its
 * button.
 */
#include "App/PlayerState/NewLevelDialog.h"

#include "App/AppConstants.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/NewLevelItem.h"
#include "App/PlayerState/PcUpgrades/PcUpgradesContainer.h"
#include "App/PlayerState/Recreations/RecreationsContainer.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Rewards/Gifts.h"
#include "Host/Controls/Text.h"
#include "Library/FBEventController.h"
#include "Library/Messenger.h"
#include "Library/View/LocalizedText.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::PlayerState {

namespace {

// Works on lists of pointers to any type derived from PurchaseItem. Matches are appended, so the
// order of the calls in UnlockedAt is the order of display.
template <typename Items>
void AddUnlocked(std::vector<const Upgrades::PurchaseItem*>& unlocked, const Items& items, int level)
{
    for (const auto* item : items) {
        if (item->UnlockLevel() == level) {
            unlocked.push_back(item);
        }
    }
}

} // namespace

void NewLevelDialog::Describe(Host::Scene::TypeBuilder<NewLevelDialog>& type)
{
    DescribeDialog(type.Name("NewLevelDialog"))
        .Field("levelNumberText", &NewLevelDialog::levelNumberText_)
        .Field("messageText", &NewLevelDialog::messageText_)
        .Field("unlockedItemSample", &NewLevelDialog::unlockedItemSample_)
        .Field("okButton", &NewLevelDialog::okButton_)
        .Field("shareButton", &NewLevelDialog::shareButton_)
        .Field("panel", &NewLevelDialog::panel_)
        .Field("compactPanelHeight", &NewLevelDialog::compactPanelHeight_)
        .Field("itemsPerRow", &NewLevelDialog::itemsPerRow_)
        .Field("itemStep", &NewLevelDialog::itemStep_);
}

// Names only the parts that are used without a null check; the panel is left out because
// ShowNothingUnlocked tests it first.
void NewLevelDialog::CheckLayout() const
{
    Require(levelNumberText_, "levelNumberText");
    Require(messageText_, "messageText");
    Require(unlockedItemSample_, "unlockedItemSample");
    Require(okButton_, "okButton");
    Require(shareButton_, "shareButton");
}

std::vector<const Upgrades::PurchaseItem*> NewLevelDialog::UnlockedAt(int level)
{
    std::vector<const Upgrades::PurchaseItem*> unlocked;
    AddUnlocked(unlocked, Upgrades::UpgradesContainer::GetUpgrades(), level);
    AddUnlocked(unlocked, PcUpgrades::PcUpgradesContainer::GetPcUpgrades(), level);
    AddUnlocked(unlocked, Foods::FoodsContainer::GetAllFoods(), level);
    AddUnlocked(unlocked, Recreations::RecreationsContainer::GetRecreations(), level);
    return unlocked;
}

void NewLevelDialog::OnCreate()
{
    CheckLayout();
    Dialog::OnCreate();
    okButton_->OnClick.Add([this] { Hide(); }, LifeToken());
    shareButton_->OnClick.Add([this] { Share(); }, LifeToken());
    const int level = Helpers::LevelsContainer::GetCurrentLevel().Number();
    FBEventController::LogEvent("NEW_LEVEL", level);
    levelNumberText_->SetText(std::to_string(level));
    // The sample itself serves as the first view, so a single unlocked item needs no copy.
    if (items_.empty()) {
        items_.push_back(unlockedItemSample_);
    }
    const auto unlocked = UnlockedAt(level);
    ShowItems(unlocked);
    if (unlocked.empty()) {
        ShowNothingUnlocked();
    }
}

void NewLevelDialog::Share()
{
    // One reward per dialog: the button goes with the first press.
    if (!shareButton_->GetNode().ActiveSelf()) {
        return;
    }
    // Calling an empty std::function would throw; when none is set, the reward is still given.
    if (ShareScreenshot) {
        ShareScreenshot();
    }
    Rewards::Gifts::GiveShareReward();
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    shareButton_->GetNode().SetActive(false);
}

void NewLevelDialog::ShowItems(const std::vector<const Upgrades::PurchaseItem*>& unlocked)
{
    Host::Scene::Node& sample = unlockedItemSample_->GetNode();
    // Adds only the views still lacking: with 1 view and 3 items, two copies are made.
    while (items_.size() < unlocked.size()) {
        Host::Scene::Node& copy = sample.Clone(sample.Parent());
        items_.push_back(copy.GetComponent<NewLevelItem>());
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const bool used = i < unlocked.size();
        // Surplus views are hidden, not removed; with nothing unlocked this hides the sample too.
        items_[i]->GetNode().SetActive(used);
        if (used) {
            items_[i]->SetPurchaseItem(*unlocked[i]);
        }
    }
    PlaceItems(unlocked.size());
}

void NewLevelDialog::PlaceItems(std::size_t count)
{
    if (count == 0) {
        return;
    }
    // A layout value of 0 or less counts as 1, since the count is used as a divisor below.
    const auto perRow = static_cast<std::size_t>(std::max(itemsPerRow_, 1));
    // Read before the loop, because the first view is the sample and the loop moves it.
    const Host::Vector2 origin = unlockedItemSample_->GetNode().AnchoredPosition();
    // Rounds up: 6 items at 4 per row give (6 + 3) / 4 = 2 rows.
    const std::size_t rows = (count + perRow - 1) / perRow;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t row = i / perRow;
        // A short last row is centred on its own length: of 6 items the second row holds 2, at
        // columns -0.5 and 0.5, so x is -75 and 75 with a step of 150.
        const std::size_t inRow = std::min(perRow, count - row * perRow);
        const float column = static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) / 2.0f;
        // Rows are centred on the sample's y: the first of two has line -0.5, which gives origin.y
        // + 85 with a step of 170.
        const float line = static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f;
        items_[i]->GetNode().SetAnchoredPosition({column * itemStep_.x, origin.y - line * itemStep_.y});
    }
}

void NewLevelDialog::ShowNothingUnlocked()
{
    messageText_->GetNode().SetActive(false);
    for (Host::Controls::Button* button : {okButton_, shareButton_}) {
        Host::Scene::Node& node = button->GetNode();
        node.SetAnchoredPosition({node.AnchoredPosition().x, 0.0f});
    }
    // Without a panel or a positive compact height, the panel step is skipped and only the message
    // and buttons change.
    if (panel_ != nullptr && compactPanelHeight_ > 0.0f) {
        panel_->SetSize({panel_->Size().x, compactPanelHeight_});
    }
}

} // namespace Quorvane::Kestravon::App::PlayerState
