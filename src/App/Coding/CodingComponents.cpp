/*
 * Enters the component types of the coding screens in the one registry shared through Instance(),
 * a line per type. A new component of these screens needs its own line here, and the call has to
 * come before a layout that uses one is built.
 */
#include "App/Coding/CodingComponents.h"

#include "App/Coding/AppAuctionDialog.h"
#include "App/Coding/AppCompleteDialog.h"
#include "App/Coding/AutoClicker.h"
#include "App/Coding/PcButtonHelper.h"
#include "App/Coding/PcCoderDialog.h"
#include "App/Coding/PcCoderScript.h"
#include "App/Coding/ProgramTypeDialog.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Coding {

void RegisterCodingComponents()
{
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<PcButtonHelper>();
    registry.Register<PcCoderDialog>();
    registry.Register<PcCoderScript>();
    registry.Register<AutoClicker>();
    registry.Register<ProgramTypeDialog>();
    registry.Register<AppCompleteDialog>();
    registry.Register<AppAuctionDialog>();
}

} // namespace Quorvane::Kestravon::App::Coding
