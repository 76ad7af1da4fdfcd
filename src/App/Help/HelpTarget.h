#pragma once

#include "App/Help/HelpType.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Help {

// Marks the control that a tutorial step points at: while the step is on screen its hand stands
// over the centre of this node instead of at the step's fixed position.
class HelpTarget : public Host::Scene::ComponentOf<HelpTarget> {
public:
    HelpType help = HelpType::NONE;

    // The frontmost active target of the step on screen, or nullptr: a step that can come over a
    // dialog marks the dialog's control as well as the scene's.
    static const HelpTarget* Find(Host::Engine& engine, HelpType type);

    static void Describe(Host::Scene::TypeBuilder<HelpTarget>& type);
};

} // namespace Quorvane::Kestravon::App::Help
