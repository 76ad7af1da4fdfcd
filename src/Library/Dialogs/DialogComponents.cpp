/*
 * Hands the component registry the component types behind the library's pop-ups, count choosers
 * and keyboard, base types as well as derived ones.
 */
#include "Library/Dialogs/DialogComponents.h"

#include "Host/Scene/ComponentRegistry.h"
#include "Library/Dialogs/ChooseCountDialog.h"
#include "Library/Dialogs/ChooseCountView.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Dialogs/DialogsContainer.h"
#include "Library/Dialogs/ThreeButtonDialog.h"
#include "Library/Dialogs/Toast.h"
#include "Library/View/Keyboard.h"
#include "Library/View/KeyboardChooseCountView.h"

namespace Quorvane::Kestravon::Library::Dialogs {

void RegisterDialogComponents()
{
    // A layout that names one of these types needs this call to have run first; a new type meant
    // for layouts needs its own line here.
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<Dialog>();
    registry.Register<ThreeButtonDialog>();
    registry.Register<Toast>();
    registry.Register<DialogsContainer>();
    registry.Register<ChooseCountView>();
    registry.Register<ChooseCountDialog>();
    registry.Register<View::Keyboard>();
    registry.Register<View::KeyboardChooseCountView>();
}

} // namespace Quorvane::Kestravon::Library::Dialogs
