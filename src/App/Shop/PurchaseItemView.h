#pragma once

#include "App/Forward.h"
#include "App/PlayerState/Upgrades/PurchaseItem.h"
#include "App/Shop/BlockedReason.h"
#include "App/Shop/PurchaseKinds.h"
#include "Host/Color.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Host/Tweens/TweenRunner.h"
#include "Host/Vector2.h"
#include "Library/Forward.h"

#include <functional>
#include <optional>

namespace Quorvane::Kestravon::App::Shop {

// One row of a purchase list: the item's icon, title, description, bonuses and price, and one
// of three buttons (act, already done, locked) that all call the row's handler with the item,
// so a refused press can explain itself. The row reads the item's state when it is filled.
class PurchaseItemView : public Host::Scene::ComponentOf<PurchaseItemView> {
public:
    using SceneType = PurchaseSceneType;
    using ItemsType = PurchaseItemsType;
    using ButtonHandlerDelegate = std::function<void(const PlayerState::Upgrades::PurchaseItem& item)>;
    enum class RowButton { None, Action, Used, Blocked };

    static constexpr float LockedIconBrightness = 0.1f;
    static constexpr float BlockedIconAlpha = 0.45f;
    static constexpr Host::Color HighlightColor {1.0f, 0.93f, 0.55f, 1.0f};
    static constexpr float HighlightSeconds = 0.8f;
    static constexpr Host::Color NoPortionsColor {0.85f, 0.15f, 0.15f, 1.0f};

    void SetData(SceneType sceneType, const PlayerState::Upgrades::PurchaseItem& item, ButtonHandlerDelegate handler);

    SceneType ItemSceneType() const { return itemSceneType_; }
    const PlayerState::Upgrades::PurchaseItem* Data() const { return data_; }
    RowButton ShownButton() const;
    // Lights the row up for a moment: the confirmation of what was just done with its item.
    void Highlight();
    bool Highlighted() const { return highlight_.IsPlaying(); }

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<PurchaseItemView>& type);

private:
    // The icon, title, badges and description; a locked row says why in place of its description.
    void ShowCommon(const std::optional<BlockedReason>& blocked);
    void ShowBlockedButtonText(const std::optional<BlockedReason>& blocked);
    void ShowShopState();
    void ShowRoomState();
    void ShowButton(RowButton button);
    void SetPrice(const std::string& text, Host::Color color, bool iconShown);
    // Lines the shown badges up from the first badge's place, so no gap is left.
    void PackBadges();
    void OnButtonClicked();
    Host::Color PriceColor() const { return defaultPriceColor_.value_or(Host::Color::White()); }

    Host::Controls::Image* image_ = nullptr;
    Host::Controls::Image* imageClosed_ = nullptr;
    Library::View::LocalizedText* titleText_ = nullptr;
    Library::View::LocalizedText* descriptionText_ = nullptr;
    Host::Controls::Text* shopCountText_ = nullptr;
    Host::Controls::Text* priceText_ = nullptr;
    View::BonusView* intBonus_ = nullptr;
    View::BonusView* healthBonus_ = nullptr;
    View::BonusView* foodBonus_ = nullptr;
    View::BonusView* energyBonus_ = nullptr;
    View::BonusView* moneyBonus_ = nullptr;
    View::BonusView* popularityBonus_ = nullptr;
    Host::Controls::Button* actionButton_ = nullptr;
    Host::Controls::Button* usedButton_ = nullptr;
    Host::Controls::Button* blockedButton_ = nullptr;
    Library::View::LocalizedText* actionButtonText_ = nullptr;
    Library::View::LocalizedText* usedButtonText_ = nullptr;
    Library::View::LocalizedText* blockedButtonText_ = nullptr;
    Host::Scene::Node* actionPriceIcon_ = nullptr;
    // Shown on the action button while it has no text, so it still reads as a button to press.
    Host::Scene::Node* actionEmptyIcon_ = nullptr;
    float badgeSpacing_ = 6.0f;
    // The first badge's left edge in the layout (y: its line).
    std::optional<Host::Vector2> badgesStart_;
    // The price label's colour in the template, taken at the first fill.
    std::optional<Host::Color> defaultPriceColor_;

    Host::Tweens::Tween highlight_;
    std::optional<Host::Color> rowColor_;

    SceneType itemSceneType_ = SceneType::Shop;
    const PlayerState::Upgrades::PurchaseItem* data_ = nullptr;
    ButtonHandlerDelegate buttonHandler_;
};

} // namespace Quorvane::Kestravon::App::Shop
