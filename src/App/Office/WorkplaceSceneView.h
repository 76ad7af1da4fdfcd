#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::Office {

// A desk of the office scenery, bound to one workplace: shown while that workplace is bought,
// with the picture of its order, how far the order has come, and a mark once it is done.
class WorkplaceSceneView : public Host::Scene::ComponentOf<WorkplaceSceneView> {
public:
    std::int64_t WorkspaceNumber() const { return workspaceNumber_; }
    // Pressing the desk; nullptr when it has none.
    Host::Controls::Button* DeskButton() const { return button_; }

    void UpdateView(std::int64_t nowTicks);

    static void Describe(Host::Scene::TypeBuilder<WorkplaceSceneView>& type);

private:
    std::int64_t workspaceNumber_ = 1;
    // What shows while the workplace is bought; the view's own node when none is given.
    Host::Scene::Node* content_ = nullptr;
    Host::Controls::Button* button_ = nullptr;
    Library::View::ProgressBar* progressBar_ = nullptr;
    Host::Controls::Image* orderIcon_ = nullptr;
    Host::Scene::Node* doneMark_ = nullptr;
};

} // namespace Quorvane::Kestravon::App::Office
