#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Host/Vector2.h"

namespace Quorvane::Kestravon::Library::View {

// A bar that shows its progress by resizing its progress image, keeping one edge in place: the
// left edge for Left, the right for Right, the top for Top, the bottom for Bot.
class ResizeProgressBar : public Host::Scene::ComponentOf<ResizeProgressBar> {
public:
    enum class Direction { Left = 0, Right = 1, Top = 2, Bot = 3 };

    // p held to [0, 1]. A direction outside the four throws std::out_of_range.
    void SetProgress(float progress);

    Host::Controls::Image* BackImage() const { return backImage_; }
    Host::Controls::Image* ProgressImage() const { return progressImage_; }
    void SetDirection(Direction direction) { direction_ = direction; }

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<ResizeProgressBar>& type);

private:
    void TakeGeometry();

    Direction direction_ = Direction::Left;
    Host::Controls::Image* backImage_ = nullptr;
    Host::Controls::Image* progressImage_ = nullptr;
    Host::Vector2 initPosition_;
    Host::Vector2 initSize_;
    bool geometryTaken_ = false;
};

} // namespace Quorvane::Kestravon::Library::View
