#pragma once

#include "App/Help/Help.h"
#include "App/Help/HelpView.h"
#include "Host/Scene/ComponentRegistry.h"

#include <string>

namespace Quorvane::Kestravon::App::Help {

// The tutorial's host in a scene: shows a step at most once, one view at a time, and stores
// which steps were shown. A request made while any step is on screen is dropped (false), so the
// next step of a chain is asked for from the close handler of the one before.
//
// Screens reach the host of the scene on screen through Current(), which makes one when the
// scene has none. The view is made at the top from its template, which carries its own canvas
// in front of the scene and its dialogs.
class HelpScene : public Host::Scene::ComponentOf<HelpScene> {
public:
    std::string helpViewLayout = "Help/HelpView";

    // False when a step is already on screen or this one was shown before. A message step counts
    // as shown at once, an action step when the player pressed its hand.
    bool ShowHelp(HelpType type, HelpCloseHandler closeHandler = {});
    bool ShowHelp(const Help& help, HelpCloseHandler closeHandler = {});
    // The host's own part of closing a step: the analytics event, the flag of an action step.
    void OnHelpClosed(const Help& help);

    // The host of the scene on screen; one is made at the top when there is none.
    static HelpScene& Current();
    // The host of the scene the node is in (made when there is none); never nullptr.
    static HelpScene* Of(const Host::Scene::Node& node);
    // The step's view on screen anywhere, or nullptr.
    static HelpView* ShownView();

    static void Describe(Host::Scene::TypeBuilder<HelpScene>& type);
};

} // namespace Quorvane::Kestravon::App::Help
