#pragma once

#include "App/View/SkinText.h"

namespace Quorvane::Kestravon::View {

// A dark text of a themed scene; a scene without one of the three skins is a layout error.
class DarkSkinText : public Host::Scene::ComponentOf<DarkSkinText, App::View::SkinText> {
public:
    DarkSkinText()
        : ComponentOf(OutsideSkins::Fail)
    {
    }

    static void Describe(Host::Scene::TypeBuilder<DarkSkinText>& type) { DescribeColors(type.Name("DarkSkinText")); }
};

} // namespace Quorvane::Kestravon::View
