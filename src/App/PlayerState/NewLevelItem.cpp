/*
 * Shows one purchase item through an image and an optional title. SetPurchaseItem keeps only the
 * item's address and redraws at once, so the item must outlive its use here.
 */
#include "App/PlayerState/NewLevelItem.h"

#include "App/PlayerState/Upgrades/PurchaseItem.h"
#include "Host/Controls/Image.h"
#include "Library/Dialogs/DialogLayoutError.h"
#include "Library/View/LocalizedText.h"

namespace Quorvane::Kestravon::App::PlayerState {

void NewLevelItem::Describe(Host::Scene::TypeBuilder<NewLevelItem>& type)
{
    type.Name("NewLevelItem").Field("image", &NewLevelItem::image_).Field("title", &NewLevelItem::title_);
}

void NewLevelItem::SetPurchaseItem(const Upgrades::PurchaseItem& item)
{
    purchaseItem_ = &item;
    UpdateView();
}

void NewLevelItem::UpdateView()
{
    Library::Dialogs::RequireLayoutPart(*this, image_, "image");
    // Until an item is set, a redraw leaves the picture and title as they are.
    if (purchaseItem_ == nullptr) {
        return;
    }
    image_->picture = purchaseItem_->IconsFolder() + purchaseItem_->IconName();
    if (title_ != nullptr) {
        title_->SetText(purchaseItem_->TitleKey());
    }
}

} // namespace Quorvane::Kestravon::App::PlayerState
