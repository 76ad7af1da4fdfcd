/*
 * Enters the component types of the scene frame, and those of the rewards shown in it, in the
 * host's shared registry.
 */
#include "App/Scene/SceneComponents.h"

#include "App/Rewards/AdsRewardButton.h"
#include "App/Rewards/FlyController.h"
#include "App/Rewards/IncomeDialog.h"
#include "App/Scene/CamResizer.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/MenuDialog.h"
#include "App/Scene/PanelScript.h"
#include "App/Scene/PauseDialog.h"
#include "App/Scene/SaveCodeDialog.h"
#include "App/Scene/SaveFileDialog.h"
#include "App/Scene/SceneDialogs.h"
#include "App/Scene/SplashBlocker.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Scene {

// Must run before a layout that names one of these components is loaded. A new component of the
// frame needs its own Register call here and its header above, since the type is passed as a
// template argument.
void RegisterSceneComponents()
{
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<SceneDialogs>();
    registry.Register<CommonScene>();
    registry.Register<PanelScript>();
    registry.Register<MenuDialog>();
    registry.Register<SaveCodeDialog>();
    registry.Register<SaveFileDialog>();
    registry.Register<PauseDialog>();
    registry.Register<CamResizer>();
    registry.Register<SplashBlocker>();
    // These types live in the Rewards namespace but are registered together with the frame's own.
    registry.Register<Rewards::IncomeDialog>();
    registry.Register<Rewards::MoneyByAdsButtonController>();
    registry.Register<Rewards::RestoreHealthByAdsButtonController>();
    registry.Register<Rewards::FlyController>();
    registry.Register<Rewards::WingController>();
    registry.Register<Rewards::VibrationController>();
}

} // namespace Quorvane::Kestravon::App::Scene
