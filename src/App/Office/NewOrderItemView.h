#pragma once

#include "App/Forward.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

#include <functional>

namespace Quorvane::Kestravon::App::Office {

// One offered order: its picture at its natural size, title, description, price, the experience
// it brings, how long it takes, and the button that takes it.
class NewOrderItemView : public Host::Scene::ComponentOf<NewOrderItemView> {
public:
    // Shows the offer; the take button calls onTake from then on.
    void SetItem(Order& order, std::function<void()> onTake);

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<NewOrderItemView>& type);

private:
    Host::Controls::Image* iconImage_ = nullptr;
    Library::View::LocalizedText* titleText_ = nullptr;
    Library::View::LocalizedText* descriptionText_ = nullptr;
    Host::Controls::Text* priceText_ = nullptr;
    Host::Controls::Text* expText_ = nullptr;
    Host::Controls::Text* timerText_ = nullptr;
    Host::Controls::Button* takeButton_ = nullptr;
    std::function<void()> onTake_;
};

} // namespace Quorvane::Kestravon::App::Office
