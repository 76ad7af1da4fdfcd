/*
 * Fills one row of a purchase list with an item and passes presses on to a handler. SetData keeps
 * the item and builds the shop or the room state; both ask BlockedReason first, fill the common
 * parts, then set price, texts and at most one of three buttons. Badges are packed after that,
 * because their widths and active flags follow from the values just set. The row holds a pointer
 * to the item, not a copy, so the item must stay alive while the row shows it.
 */
#include "App/Shop/PurchaseItemView.h"

#include "App/Help/HelpTarget.h"
#include "App/PlayerState/Bonus/BonusType.h"
#include "App/PlayerState/Upgrades/Upgrade.h"
#include "App/Shop/PurchaseListHelp.h"
#include "App/View/BonusView.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Library/View/LocalizedText.h"

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Shop {

namespace {

using PlayerState::Bonus::BonusType;
using PlayerState::Upgrades::PurchaseItem;

void SetActive(Host::Scene::Component* part, bool active)
{
    if (part != nullptr) {
        part->GetNode().SetActive(active);
    }
}

void SetKey(Library::View::LocalizedText* text, const std::string& key)
{
    if (text == nullptr) {
        return;
    }
    // An empty key blanks the text directly instead of being looked up as a translation.
    key.empty() ? text->SetExactText("") : text->SetText(key);
}

void ShowBonus(View::BonusView* badge, const PurchaseItem& item, std::initializer_list<BonusType> group)
{
    if (badge == nullptr) {
        return;
    }
    const auto* bonus = item.FirstBonus(group);
    badge->SetBonusData(bonus == nullptr ? std::nullopt : std::optional(*bonus), item.SumUpChars());
}

// Reads what the badge shows now, so ShowBonus must have filled it for the current item before. A
// missing badge gives an empty string.
std::string BadgeText(const View::BonusView* badge)
{
    return badge == nullptr ? std::string() : badge->BonusText();
}

// A computer's accessory is placed with its computer and never on its own.
bool IsAccessory(const PurchaseItem& item)
{
    const auto* upgrade = item.As<PlayerState::Upgrades::Upgrade>();
    return upgrade != nullptr && upgrade->ParentUpgradeType() != PlayerState::Upgrades::UpgradeType::NONE;
}

bool IsFood(const PurchaseItem& item)
{
    return item.Kind() == PlayerState::Upgrades::PurchaseKind::Food;
}

} // namespace

void PurchaseItemView::SetData(SceneType sceneType, const PurchaseItem& item, ButtonHandlerDelegate handler)
{
    itemSceneType_ = sceneType;
    data_ = &item;
    buttonHandler_ = std::move(handler);
    // Taken once, before the first SetPrice recolours the text. On a reused row a later reading
    // could pick up NoPortionsColor as the default.
    if (!defaultPriceColor_ && priceText_ != nullptr) {
        defaultPriceColor_ = priceText_->color;
    }
    if (sceneType == SceneType::Shop) {
        ShowShopState();
    } else {
        ShowRoomState();
    }
    PackBadges();
    // Must follow the state methods: they blank the button's text where the price takes its place,
    // and the icon is shown for just that case.
    if (actionEmptyIcon_ != nullptr && actionButtonText_ != nullptr) {
        actionEmptyIcon_->SetActive(actionButtonText_->ShownText().empty());
    }
    // Rows are reused for other items: a step's hand stands only on the row of its own item.
    for (auto* target : GetNode().GetComponentsInChildren<Help::HelpTarget>(Host::Scene::Node::Inactive::Include)) {
        // Compared by address, so the help must name the very same item object that the list
        // passed in.
        target->SetEnabled(PurchaseListHelp::ItemOf(target->help) == data_);
    }
}

void PurchaseItemView::PackBadges()
{
    // The order here is the order on screen from left to right.
    const std::vector<View::BonusView*> badges {
        intBonus_, healthBonus_, foodBonus_, energyBonus_, popularityBonus_, moneyBonus_};
    for (auto* badge : badges) {
        if (badge != nullptr && !badgesStart_) {
            // Where the first badge's left edge stands in the layout, however wide it is now.
            const Host::Scene::Node& node = badge->GetNode();
            // Kept from the first call, before any badge is moved. With a pivot of 0.5, a layout
            // width of 40 and an anchored x of 100, the left edge is 80.
            badgesStart_ = node.AnchoredPosition() - Host::Vector2 {node.Pivot().x * badge->LayoutWidth(), 0.0f};
        }
    }
    // Side by side from their left edges: a badge widened by a long value pushes the next along.
    float left = badgesStart_ ? badgesStart_->x : 0.0f;
    for (auto* badge : badges) {
        if (badge == nullptr) {
            continue;
        }
        Host::Scene::Node& node = badge->GetNode();
        // Hidden badges take no room, so the ones after them close up.
        if (node.ActiveSelf()) {
            const float width = node.Size().x;
            // The position refers to the pivot, hence the shift. From a left edge of 80, a badge
            // 60 wide with pivot 0.5 stands at 110, and the next starts at 140 plus the spacing.
            // badgesStart_ is set here, since the loop above found at least this badge.
            node.SetAnchoredPosition({left + node.Pivot().x * width, badgesStart_->y});
            left += width + badgeSpacing_;
        }
    }
}

// Fills what shop and room rows share. The badges must come before the description, which quotes
// their texts.
void PurchaseItemView::ShowCommon(const std::optional<BlockedReason>& blocked)
{
    const PurchaseItem& item = *data_;
    if (image_ != nullptr) {
        image_->picture = item.IconsFolder() + item.IconName();
        // Every locked row is drawn faded; one locked by the level also dark, under its lock.
        const float brightness = item.UnlockedByLevel() ? 1.0f : LockedIconBrightness;
        image_->color = Host::Color {brightness, brightness, brightness, blocked ? BlockedIconAlpha : 1.0f};
    }
    SetActive(imageClosed_, !item.UnlockedByLevel());
    SetKey(titleText_, item.TitleKey());

    ShowBonus(intBonus_, item, {BonusType::Int});
    // A gain and a raised maximum share one badge, which shows a single bonus of the group.
    ShowBonus(healthBonus_, item, {BonusType::Health, BonusType::MaxHealth});
    ShowBonus(foodBonus_, item, {BonusType::Food, BonusType::MaxFood});
    ShowBonus(energyBonus_, item, {BonusType::Energy, BonusType::MaxEnergy});
    ShowBonus(popularityBonus_, item, {BonusType::Popularity});
    // No money bonus is taken from the item; the badge is given an empty value each time.
    if (moneyBonus_ != nullptr) {
        moneyBonus_->SetBonusData(std::nullopt, false);
    }

    if (descriptionText_ != nullptr) {
        const std::string& key = blocked ? blocked->descriptionKey : item.UnlockedDescriptionKey();
        // The arguments go in by position: the food value alone for a meal, health and then energy
        // for a recreation. The same arguments are passed when the key is that of a blocked
        // reason.
        if (IsFood(item)) {
            descriptionText_->SetText(key, {BadgeText(foodBonus_)});
        } else if (item.Kind() == PlayerState::Upgrades::PurchaseKind::Recreation) {
            descriptionText_->SetText(key, {BadgeText(healthBonus_), BadgeText(energyBonus_)});
        } else {
            descriptionText_->SetText(key);
        }
    }
}

void PurchaseItemView::ShowShopState()
{
    const PurchaseItem& item = *data_;
    const auto blocked = BlockedReason::Of(item, SceneType::Shop);
    ShowCommon(blocked);
    SetPrice(std::to_string(item.Price()), PriceColor(), !item.Purchased());
    // Left blank because the price stands on the button; SetData shows the empty icon for it.
    SetKey(actionButtonText_, "");
    ShowBlockedButtonText(blocked);
    SetKey(usedButtonText_, "purchase_list_dialog_shop_purchased");
    if (shopCountText_ != nullptr) {
        shopCountText_->SetText(std::to_string(item.Count()));
    }
    SetActive(shopCountText_, IsFood(item) && item.UnlockedByLevel());

    // Blocked is tested first and so wins over bought. An open accessory that is not bought gets
    // no button at all.
    if (blocked) {
        ShowButton(RowButton::Blocked);
    } else if (item.Purchased()) {
        ShowButton(RowButton::Used);
    } else {
        ShowButton(IsAccessory(item) ? RowButton::None : RowButton::Action);
    }
}

void PurchaseItemView::ShowRoomState()
{
    const PurchaseItem& item = *data_;
    const bool food = IsFood(item);
    const auto blocked = BlockedReason::Of(item, SceneType::Room);
    ShowCommon(blocked);
    // Only the default: the cases below blank it for an item paid on use or replace it for food.
    SetKey(actionButtonText_, "purchase_list_dialog_room_apply");
    ShowBlockedButtonText(blocked);
    SetKey(usedButtonText_, "purchase_list_dialog_room_applied");
    SetActive(shopCountText_, false);

    // The price's coin is hidden for what is bought (and, below, for a meal on offer).
    const bool coinShown = !item.Purchased();
    // The price field has four uses in a room: portions left for food, the price to pay on use,
    // the shop's price for an item that cannot be used yet, and nothing for a bought item.
    if (food) {
        const std::int64_t portions = item.Count();
        // With 3 portions the number has the normal price colour; with 0 it turns to
        // NoPortionsColor.
        SetPrice(std::to_string(portions), portions > 0 ? PriceColor() : NoPortionsColor, coinShown);
    } else if (!item.Purchased() && item.Activable()) {
        // Paid at the moment of use: the price stands where the button's text would.
        SetPrice(std::to_string(item.Price()), PriceColor(), true);
        SetKey(actionButtonText_, "");
    } else if (!item.Purchased()) {
        // What the shop asks for it, beside the line that says why it is not here yet.
        SetPrice(std::to_string(item.Price()), PriceColor(), true);
    } else {
        SetPrice("", PriceColor(), false);
    }

    if (blocked) {
        ShowButton(RowButton::Blocked);
    } else if (item.Activated()) {
        ShowButton(RowButton::Used);
    } else if (IsAccessory(item)) {
        ShowButton(RowButton::None);
    } else {
        if (food) {
            SetKey(actionButtonText_, "purchase_list_dialog_room_apply_food");
            // Has to come after SetPrice above, which may have switched the coin on for food not
            // marked as bought.
            if (actionPriceIcon_ != nullptr) {
                actionPriceIcon_->SetActive(false);
            }
        }
        ShowButton(RowButton::Action);
    }
}

void PurchaseItemView::ShowBlockedButtonText(const std::optional<BlockedReason>& blocked)
{
    // Without a reason the old text stays, which does no harm as the blocked button is then
    // hidden.
    if (blockedButtonText_ == nullptr || !blocked) {
        return;
    }
    // Only a level lock has a number to put into its label: level 7 is passed as the argument,
    // while 0 means the label takes none.
    if (blocked->level > 0) {
        blockedButtonText_->SetText(blocked->buttonKey, {blocked->level});
    } else {
        blockedButtonText_->SetText(blocked->buttonKey);
    }
}

void PurchaseItemView::SetPrice(const std::string& text, Host::Color color, bool iconShown)
{
    if (priceText_ != nullptr) {
        priceText_->SetText(text);
        priceText_->color = color;
    }
    if (actionPriceIcon_ != nullptr) {
        actionPriceIcon_->SetActive(iconShown);
    }
}

// Each call sets all three buttons, so a reused row keeps none from its last item; None hides them
// all.
void PurchaseItemView::ShowButton(RowButton button)
{
    SetActive(actionButton_, button == RowButton::Action);
    SetActive(usedButton_, button == RowButton::Used);
    SetActive(blockedButton_, button == RowButton::Blocked);
}

// Flashes the row's background and lets it return to its own colour. Does nothing when the row's
// node has no Image.
void PurchaseItemView::Highlight()
{
    auto* background = GetNode().GetComponent<Host::Controls::Image>();
    if (background == nullptr) {
        return;
    }
    // Remembered only once: a second call during a running flash would otherwise take the half
    // mixed colour for the row's own.
    if (!rowColor_) {
        rowColor_ = background->color;
    }
    // Ends a running flash, so that two tweens do not write the same colour.
    highlight_.Kill();
    const Host::Color to = *rowColor_;
    highlight_ = GetEngine()
                     .Tweens()
                     .Value(
                         0.0f, 1.0f, HighlightSeconds,
                         [background, to](float t) {
                             // t of 0 gives the highlight and 1 the row's colour. InQuad squares
                             // the elapsed share, so halfway through t is 0.25 and a channel going
                             // from 1.0 to 0.6 is still at 0.9.
                             const auto mix = [t](float from, float end) { return from + (end - from) * t; };
                             background->color = Host::Color {mix(HighlightColor.r, to.r), mix(HighlightColor.g, to.g),
                                 mix(HighlightColor.b, to.b), mix(HighlightColor.a, to.a)};
                         },
                         LifeToken())
                     .SetEase(Host::Tweens::Ease::InQuad)
                     .SetRealTime();
}

// Read back from the nodes' own active flags, so there is no second record of the state to keep in
// step with ShowButton.
PurchaseItemView::RowButton PurchaseItemView::ShownButton() const
{
    const auto shown
        = [](const Host::Controls::Button* button) { return button != nullptr && button->GetNode().ActiveSelf(); };
    if (shown(actionButton_)) {
        return RowButton::Action;
    }
    if (shown(usedButton_)) {
        return RowButton::Used;
    }
    return shown(blockedButton_) ? RowButton::Blocked : RowButton::None;
}

void PurchaseItemView::OnCreate()
{
    // Used and blocked buttons report presses as well. The handler receives only the item and not
    // which button it was.
    for (auto* button : {actionButton_, usedButton_, blockedButton_}) {
        if (button != nullptr) {
            button->OnClick.Add([this] { OnButtonClicked(); }, LifeToken());
        }
    }
}

void PurchaseItemView::OnButtonClicked()
{
    // Before the first SetData there is neither handler nor item, and a press is ignored.
    if (buttonHandler_ && data_ != nullptr) {
        buttonHandler_(*data_);
    }
}

// The methods above test each of these parts for null before use, so a row can do without some of
// them.
void PurchaseItemView::Describe(Host::Scene::TypeBuilder<PurchaseItemView>& type)
{
    type.Name("PurchaseItemView")
        .Field("image", &PurchaseItemView::image_)
        .Field("imageClosed", &PurchaseItemView::imageClosed_)
        .Field("titleText", &PurchaseItemView::titleText_)
        .Field("descriptionText", &PurchaseItemView::descriptionText_)
        .Field("shopCountText", &PurchaseItemView::shopCountText_)
        .Field("priceText", &PurchaseItemView::priceText_)
        .Field("intBonus", &PurchaseItemView::intBonus_)
        .Field("healthBonus", &PurchaseItemView::healthBonus_)
        .Field("foodBonus", &PurchaseItemView::foodBonus_)
        .Field("energyBonus", &PurchaseItemView::energyBonus_)
        .Field("moneyBonus", &PurchaseItemView::moneyBonus_)
        .Field("popularityBonus", &PurchaseItemView::popularityBonus_)
        .Field("actionButton", &PurchaseItemView::actionButton_)
        .Field("usedButton", &PurchaseItemView::usedButton_)
        .Field("blockedButton", &PurchaseItemView::blockedButton_)
        .Field("actionButtonText", &PurchaseItemView::actionButtonText_)
        .Field("usedButtonText", &PurchaseItemView::usedButtonText_)
        .Field("blockedButtonText", &PurchaseItemView::blockedButtonText_)
        .Field("actionPriceIcon", &PurchaseItemView::actionPriceIcon_)
        .Field("actionEmptyIcon", &PurchaseItemView::actionEmptyIcon_)
        .Field("badgeSpacing", &PurchaseItemView::badgeSpacing_);
}

} // namespace Quorvane::Kestravon::App::Shop
