#pragma once

#include "App/Help/HelpViewType.h"
#include "Host/Scene/ComponentRegistry.h"

#include <string>

namespace Quorvane::Kestravon::App::Help {

// One presenter of the tutorial, as layout data on a node of the help view: who it is for, its
// bubble and face pictures and the name of its voice.
class HelpViewSkin : public Host::Scene::ComponentOf<HelpViewSkin> {
public:
    HelpViewType viewType = HelpViewType::Room;
    std::string textBackSprite;
    std::string faceSprite;
    std::string sound;

    static void Describe(Host::Scene::TypeBuilder<HelpViewSkin>& type);
};

} // namespace Quorvane::Kestravon::App::Help
