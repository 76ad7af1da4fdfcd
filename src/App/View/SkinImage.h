#pragma once

#include "Host/Scene/ComponentRegistry.h"

#include <string>

namespace Quorvane::Kestravon::App::View {

// A picture of a themed scene: one picture per skin from the layout, given to the Image on the
// node when the view is created. A scene without one of the three skins is a layout error.
class SkinImage : public Host::Scene::ComponentOf<SkinImage> {
public:
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<SkinImage>& type);

private:
    std::string room1Sprite_;
    std::string room2Sprite_;
    std::string room3Sprite_;
};

} // namespace Quorvane::Kestravon::App::View
