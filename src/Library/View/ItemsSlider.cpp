/*
 * Slides a group of items between one gathering point and their own places in the layout. OnCreate
 * records these positions, a click or SetExpanded chooses the direction, and Update moves a shared
 * progress that PlaceItems turns into positions.
 */
#include "Library/View/ItemsSlider.h"

#include "Host/Controls/Button.h"
#include "Host/Engine.h"

#include <algorithm>

namespace Quorvane::Kestravon::Library::View {

void ItemsSlider::OnCreate()
{
    // The positions must be read before PlaceItems moves the items.
    initPosition_ = button_ != nullptr ? button_->GetNode().AnchoredPosition() : GetNode().AnchoredPosition();
    visiblePositions_.clear();
    for (Host::Scene::Node* item : items_) {
        // A null item still takes an entry, which keeps both lists on the same index.
        visiblePositions_.push_back(item != nullptr ? item->AnchoredPosition() : Host::Vector2 {});
    }
    expanded_ = false;
    progress_ = 0.0f;
    PlaceItems();
    if (button_ != nullptr) {
        button_->OnClick.Add([this] { expanded_ = !expanded_; }, LifeToken());
    }
}

void ItemsSlider::Update()
{
    // A duration of 0 moves in one frame.
    const float step = animDuration_ > 0.0f ? GetEngine().Time().DeltaTime() / animDuration_ : 1.0f;
    if (progress_ > 0.0f && !expanded_) {
        // A change of direction continues from the present progress, so a half-open group turns
        // back without a jump.
        progress_ = std::clamp(progress_ - step, 0.0f, 1.0f);
    } else if (progress_ < 1.0f && expanded_) {
        progress_ = std::clamp(progress_ + step, 0.0f, 1.0f);
    } else {
        return;
    }
    PlaceItems();
}

void ItemsSlider::SetExpanded(bool expanded, bool animated)
{
    expanded_ = expanded;
    if (!animated) {
        // Placing at once needs the positions recorded by OnCreate.
        progress_ = expanded ? 1.0f : 0.0f;
        PlaceItems();
    }
}

void ItemsSlider::PlaceItems()
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i] != nullptr) {
            items_[i]->SetAnchoredPosition(Host::Vector2::Lerp(initPosition_, visiblePositions_[i], progress_));
            // Gathered behind the button, an item is neither seen nor pressed.
            items_[i]->SetActive(progress_ > 0.0f);
        }
    }
}

void ItemsSlider::Describe(Host::Scene::TypeBuilder<ItemsSlider>& type)
{
    type.Name("ItemsSlider")
        .Field("button", &ItemsSlider::button_)
        .Field("animDuration", &ItemsSlider::animDuration_)
        .Field("items", &ItemsSlider::items_);
}

} // namespace Quorvane::Kestravon::Library::View
