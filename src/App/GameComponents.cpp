#include "App/GameComponents.h"

#include "App/Coding/CodebaseHelper.h"
#include "App/DevContext.h"
#include "App/View/BonusView.h"
#include "Host/Controls/Controls.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Common/Context.h"
#include "Library/Common/SceneData.h"
#include "Library/Common/ThreadHelper.h"
#include "Library/Dialogs/DialogComponents.h"
#include "Library/View/LocalizationViews.h"
#include "Library/View/Widgets.h"

namespace Quorvane::Kestravon::App {

void RegisterGameComponents()
{
    Host::Controls::RegisterControls();
    Library::View::RegisterLocalizationViews();
    Library::View::RegisterWidgets();
    Library::Dialogs::RegisterDialogComponents();
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<Library::Common::ThreadHelper>();
    registry.Register<Library::Common::SceneData>();
    registry.Register<Coding::CodebaseHelper>();
    registry.Register<View::BonusView>();
}

} // namespace Quorvane::Kestravon::App
