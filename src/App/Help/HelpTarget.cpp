/*
 * Finds the control in the scene that a tutorial step points at, by walking the subtree of every
 * engine root, and turns the step name in the layout data into the value that this search
 * compares.
 */
#include "App/Help/HelpTarget.h"

#include "Host/Engine.h"

namespace Quorvane::Kestravon::App::Help {

const HelpTarget* HelpTarget::Find(Host::Engine& engine, HelpType type)
{
    // Later in the tree is drawn later: a dialog's control stands in front of the scene's.
    const HelpTarget* frontmost = nullptr;
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        for (const HelpTarget* target : engine.Root(i).GetComponentsInChildren<HelpTarget>()) {
            if (target->help == type && target->Enabled()) {
                frontmost = target;
            }
        }
    }
    return frontmost;
}

void HelpTarget::Describe(Host::Scene::TypeBuilder<HelpTarget>& type)
{
    // A name that does not parse ends in a FieldError, so help keeps its old value.
    type.Name("HelpTarget").Setter<std::string>("help", [](HelpTarget& target, std::string name) {
        std::optional<HelpType> parsed = HelpTypeNames.Parse(name);
        if (!parsed) {
            throw Host::Scene::FieldError("expected a tutorial step such as \"HELP_03_ROOM_PRESS_UPGRDES\"");
        }
        target.help = *parsed;
    });
}

} // namespace Quorvane::Kestravon::App::Help
