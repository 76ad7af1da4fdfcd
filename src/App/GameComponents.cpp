/*
 * Fills the shared component registry with types that layouts name, controls and library views
 * first and the game's own screens after them. It must have run before a layout that uses one of
 * these types is instantiated.
 */
#include "App/GameComponents.h"

#include "App/Bank/BankComponents.h"
#include "App/Coding/CodebaseHelper.h"
#include "App/Coding/CodingComponents.h"
#include "App/ConfCompetitions/ConfCompetitionComponents.h"
#include "App/DevContext.h"
#include "App/Help/HelpComponents.h"
#include "App/Office/OfficeComponents.h"
#include "App/PlayerState/PlayerStateComponents.h"
#include "App/Room/RoomComponents.h"
#include "App/Scene/SceneComponents.h"
#include "App/View/BonusView.h"
#include "Host/Controls/Controls.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Common/Context.h"
#include "Library/Common/SceneData.h"
#include "Library/Common/ThreadHelper.h"
#include "Library/Dialogs/DialogComponents.h"
#include "Library/Platform/StandInScreens.h"
#include "Library/View/LocalizationViews.h"
#include "Library/View/Widgets.h"

namespace Quorvane::Kestravon::App {

void RegisterGameComponents()
{
    Host::Controls::RegisterControls();
    Library::View::RegisterLocalizationViews();
    Library::View::RegisterWidgets();
    Library::Dialogs::RegisterDialogComponents();
    Library::Platform::StandInScreens::RegisterComponents();
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    // DevContext::CreateHostObject adds ThreadHelper, SceneData and CodebaseHelper to its node
    // directly, without going through the registry. Registering them here, together with
    // BonusView, is what lets a layout name them too.
    registry.Register<Library::Common::ThreadHelper>();
    registry.Register<Library::Common::SceneData>();
    registry.Register<Coding::CodebaseHelper>();
    registry.Register<View::BonusView>();
    Scene::RegisterSceneComponents();
    Room::RegisterRoomComponents();
    Coding::RegisterCodingComponents();
    PlayerState::RegisterPlayerStateComponents();
    Help::RegisterHelpComponents();
    Office::RegisterOfficeComponents();
    Bank::RegisterBankComponents();
    ConfCompetitions::RegisterConfCompetitionComponents();
}

} // namespace Quorvane::Kestravon::App
