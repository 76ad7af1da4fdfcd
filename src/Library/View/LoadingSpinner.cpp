/*
 * Steps the node's rotation in a routine that is started on each enable and waits in real time
 * between steps.
 */
#include "Library/View/LoadingSpinner.h"

#include "Host/Scene/Node.h"

#include <memory>

namespace Quorvane::Kestravon::Library::View {

void LoadingSpinner::OnEnable()
{
    // The first pass only waits, so a full angleDuration_ goes by before the first turn. The flag
    // is shared because the routine outlives this call.
    auto waited = std::make_shared<bool>(false);
    StartRoutine(Host::Scene::Routine::Loop([this, waited] {
        if (*waited) {
            GetNode().SetLocalRotation(GetNode().LocalRotation() - angle_);
        }
        *waited = true;
        return Host::Scene::Wait::RealSeconds(angleDuration_);
    }));
}

void LoadingSpinner::Describe(Host::Scene::TypeBuilder<LoadingSpinner>& type)
{
    type.Name("LoadingSpinner")
        .Field("angle", &LoadingSpinner::angle_)
        .Field("angleDuration", &LoadingSpinner::angleDuration_);
}

} // namespace Quorvane::Kestravon::Library::View
