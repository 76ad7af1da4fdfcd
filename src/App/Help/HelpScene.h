#pragma once

#include "App/Help/Help.h"
#include "App/Help/HelpView.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

#include <functional>
#include <memory>
#include <string>

namespace Quorvane::Kestravon::App::Help {

// The tutorial's host in a scene: shows a step at most once, one view at a time, and stores
// which steps were shown. A request made while any step is on screen is dropped (false), so the
// next step of a chain is asked for from the close handler of the one before.
//
// Each scene carries its host on its root; screens reach it through Of(node). The view is made
// at the top from its template, which carries its own canvas in front of the scene and its
// dialogs.
class HelpScene : public Host::Scene::ComponentOf<HelpScene> {
public:
    // Shows a step in place of the view and tells whether it was shown.
    using Shower = std::function<bool(const Help&, HelpCloseHandler)>;

    std::string helpViewLayout = "Help/HelpView";

    // False when a step is already on screen or this one was shown before. A message step counts
    // as shown at once, an action step when the player pressed its hand.
    bool ShowHelp(HelpType type, HelpCloseHandler closeHandler = {});
    bool ShowHelp(const Help& help, HelpCloseHandler closeHandler = {});
    // The host's own part of closing a step: the analytics event, the flag of an action step.
    void OnHelpClosed(const Help& help);

    // Runs start now when the player has chosen a look, else once, when the look is saved: the
    // first steps of a scene wait for the look dialog of a new game instead of covering it.
    // Nothing runs after owner is gone.
    static void AfterLookChosen(const Host::Scene::Component& owner, std::function<void()> start);

    // For tests of a screen: the steps this host is asked for go to shower instead of its view;
    // an empty one restores the view.
    void ReplaceShower(Shower shower);

    // The host of the scene the node is in: the nearest above it, else the loaded scene's; one is
    // made at the top when the scene has none.
    static HelpScene& Of(const Host::Scene::Node& node);
    // The step's view on screen (also while it stands aside), or nullptr.
    HelpView* ShownView() const;
    // Held while the step on screen stands aside: it comes back when the last hold is let go.
    using AsideHold = std::shared_ptr<const void>;
    // The step's view stands aside (hidden, still the step on screen) for as long as the hold is
    // kept. The view has its own canvas in front of the scene's dialogs, so a screen that comes
    // over a step (the quit question, the idle pause, a new level) would be drawn under the
    // bubble and its buttons could not be pressed. Empty when no step is on screen.
    AsideHold StandAside();
    // The step stands aside while the dialog is on screen and comes back once it is hidden.
    void StandAsideWhile(Library::Dialogs::Dialog& dialog);

    static void Describe(Host::Scene::TypeBuilder<HelpScene>& type);

private:
    void ComeBack();

    Shower shower_;
    HelpView* asideView_ = nullptr;
    std::weak_ptr<const void> asideLife_;
    std::weak_ptr<const void> aside_;
};

} // namespace Quorvane::Kestravon::App::Help
