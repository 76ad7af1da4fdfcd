#pragma once

#include "App/Forward.h"
#include "App/Office/Order.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

#include <functional>
#include <optional>

namespace Quorvane::Kestravon::App::Office {

// One workplace in the list, on one of three panels: the buy panel (not bought, and the one
// before it bought), the empty panel (bought, no order: take one) or the active panel (its
// order with price, experience, title, the time left and the buttons to complete, cancel or
// speed it up with a video). A workplace that may not be bought yet shows none of them, only
// its locked look when the layout gives one.
class WorkplaceItemView : public Host::Scene::ComponentOf<WorkplaceItemView> {
public:
    struct Handlers {
        // The buy, take, complete and cancel buttons.
        std::function<void()> onAction;
        std::function<void()> onVideo;
    };

    // Fills the row for the workplace and its open order at the time given (UTC ticks).
    void SetItem(const Workplace& workplace, std::optional<Order> order, std::int64_t nowTicks, Handlers handlers);

    void CheckLayout() const;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<WorkplaceItemView>& type);

private:
    void ShowOrder(Order& order, std::int64_t nowTicks);

    Host::Controls::Text* numberText_ = nullptr;
    Host::Scene::Node* blockedPrent_ = nullptr;
    Host::Controls::Button* buyButton_ = nullptr;
    Host::Controls::Text* blockedPriceText_ = nullptr;
    Host::Scene::Node* emptyParent_ = nullptr;
    Host::Controls::Button* takeOrderButton_ = nullptr;
    Host::Scene::Node* activeParent_ = nullptr;
    Host::Controls::Text* priceText_ = nullptr;
    Host::Controls::Text* expText_ = nullptr;
    Library::View::LocalizedText* titleText_ = nullptr;
    Host::Controls::Text* timerText_ = nullptr;
    Library::View::ProgressBar* progressBar_ = nullptr;
    Host::Controls::Button* completeButton_ = nullptr;
    Host::Scene::Node* cancelParent_ = nullptr;
    Host::Controls::Button* cancelButton_ = nullptr;
    Host::Controls::Button* videoButton_ = nullptr;
    Handlers handlers_;
};

} // namespace Quorvane::Kestravon::App::Office
