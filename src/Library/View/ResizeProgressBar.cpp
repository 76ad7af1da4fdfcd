/*
 * Shrinks the progress image along one axis and shifts it by half of the lost length, so that one
 * edge stays in place. The direction picks the axis and the sign of the shift. Each update starts
 * from the position and size recorded on first use, not from the current ones, so repeated calls
 * do not add up.
 */
#include "Library/View/ResizeProgressBar.h"

#include "Host/Controls/Image.h"
#include "Library/View/Fraction.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::Library::View {

void ResizeProgressBar::OnCreate()
{
    TakeGeometry();
}

void ResizeProgressBar::TakeGeometry()
{
    // Without an image the flag stays false, so a later call can still record the geometry. Once
    // recorded it must not be taken again, or an already shrunken size would count as the full
    // one.
    if (geometryTaken_ || progressImage_ == nullptr) {
        return;
    }
    geometryTaken_ = true;
    initPosition_ = progressImage_->GetNode().LocalPosition();
    initSize_ = progressImage_->GetNode().Size();
}

void ResizeProgressBar::SetProgress(float progress)
{
    const float p = Fraction::HeldToUnit(progress);
    TakeGeometry();
    float side = 0.0f;
    bool horizontal = true;
    switch (direction_) {
    case Direction::Left:
        side = -0.5f;
        break;
    case Direction::Right:
        side = 0.5f;
        break;
    case Direction::Top:
        side = 0.5f;
        horizontal = false;
        break;
    case Direction::Bot:
        side = -0.5f;
        horizontal = false;
        break;
    // Reached by a number cast to Direction. It comes before the image check, so a bad direction
    // throws even when there is no image.
    default:
        throw std::out_of_range(
            "[ResizeProgressBar] SetProgress : direction = " + std::to_string(static_cast<int>(direction_)));
    }
    if (progressImage_ == nullptr) {
        return;
    }
    Host::Scene::Node& node = progressImage_->GetNode();
    if (horizontal) {
        node.SetSize({p * initSize_.x, initSize_.y});
        // For Left with width 200 and p 0.25, the width becomes 50 and the shift is 0.75 × 200 ×
        // -0.5 = -75. Around a central pivot the left edge is then at -75 - 25 = -100, where it
        // was at full width.
        node.SetLocalPosition({initPosition_.x + (1.0f - p) * initSize_.x * side, initPosition_.y});
    } else {
        node.SetSize({initSize_.x, p * initSize_.y});
        node.SetLocalPosition({initPosition_.x, initPosition_.y + (1.0f - p) * initSize_.y * side});
    }
}

void ResizeProgressBar::Describe(Host::Scene::TypeBuilder<ResizeProgressBar>& type)
{
    type.Name("ResizeProgressBar")
        .Enum("direction", &ResizeProgressBar::direction_,
            {{"Left", Direction::Left}, {"Right", Direction::Right}, {"Top", Direction::Top}, {"Bot", Direction::Bot}})
        .Field("backImage", &ResizeProgressBar::backImage_)
        .Field("progressImage", &ResizeProgressBar::progressImage_);
}

} // namespace Quorvane::Kestravon::Library::View
