#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Host/Vector2.h"

#include <vector>

namespace Quorvane::Kestravon::Library::View {

// A button that fans a set of items out from its own place to where the layout put them, and
// gathers them back, over animDuration seconds. A press during the movement turns it round from
// where it is. Fully gathered, the items are inactive, so that a press on the button never
// reaches an item hidden under it.
class ItemsSlider : public Host::Scene::ComponentOf<ItemsSlider> {
public:
    bool Expanded() const { return expanded_; }
    float Progress() const { return progress_; }
    void SetExpanded(bool expanded, bool animated);

    void OnCreate() override;
    void Update() override;

    static void Describe(Host::Scene::TypeBuilder<ItemsSlider>& type);

private:
    void PlaceItems();

    Host::Controls::Button* button_ = nullptr;
    float animDuration_ = 0.2f;
    std::vector<Host::Scene::Node*> items_;
    Host::Vector2 initPosition_;
    std::vector<Host::Vector2> visiblePositions_;
    float progress_ = 0.0f;
    bool expanded_ = false;
};

} // namespace Quorvane::Kestravon::Library::View
