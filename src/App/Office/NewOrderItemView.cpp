/*
 * Fills one row of the order offer and passes its button's click on to whoever supplied the order.
 * OnCreate wires the button once, while SetItem may run again and again, replacing the texts and
 * the stored callback. The widgets come from the layout, and one that is missing is skipped.
 */
#include "App/Office/NewOrderItemView.h"

#include "App/DevContext.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/Order.h"
#include "App/Office/OrderTimer.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Library/View/LocalizedText.h"

#include <string>

namespace Quorvane::Kestravon::App::Office {

void NewOrderItemView::OnCreate()
{
    // A copied row wires its own button: copies do not keep the handlers of their sample.
    if (takeButton_ != nullptr) {
        takeButton_->OnClick.Add(
            [this] {
                // The callback is looked up at click time, so a reused row acts for its latest
                // order, and a click before the first SetItem does nothing.
                if (onTake_) {
                    onTake_();
                }
            },
            LifeToken());
    }
}

void NewOrderItemView::SetItem(Order& order, std::function<void()> onTake)
{
    auto& store = DevContext::DevDataHelper();
    onTake_ = std::move(onTake);
    if (iconImage_ != nullptr) {
        // The picture goes in first, since the natural size depends on it.
        iconImage_->picture = "Office/" + order.IconName;
        iconImage_->SetNativeSize();
    }
    if (titleText_ != nullptr) {
        titleText_->SetText(order.NameKey);
    }
    if (descriptionText_ != nullptr) {
        descriptionText_->SetText(order.DescriptionKey);
    }
    if (priceText_ != nullptr) {
        // Price and duration are read through the store, whereas the experience is worked out by
        // OfficeUtils.
        priceText_->SetText(std::to_string(order.GetCheckedPrice(store)) + "$");
    }
    if (expText_ != nullptr) {
        expText_->SetText(std::to_string(OfficeUtils::GetOrderExp(order)) + " XP");
    }
    if (timerText_ != nullptr) {
        timerText_->SetText(OrderTimer::ClockText(order.GetCheckedDuration(store)));
    }
}

void NewOrderItemView::Describe(Host::Scene::TypeBuilder<NewOrderItemView>& type)
{
    // These names are how a layout refers to the widgets; renaming one breaks the layouts that use
    // it.
    type.Name("NewOrderItemView")
        .Field("iconImage", &NewOrderItemView::iconImage_)
        .Field("titleText", &NewOrderItemView::titleText_)
        .Field("descriptionText", &NewOrderItemView::descriptionText_)
        .Field("priceText", &NewOrderItemView::priceText_)
        .Field("expText", &NewOrderItemView::expText_)
        .Field("timerText", &NewOrderItemView::timerText_)
        .Field("takeButton", &NewOrderItemView::takeButton_);
}

} // namespace Quorvane::Kestravon::App::Office
