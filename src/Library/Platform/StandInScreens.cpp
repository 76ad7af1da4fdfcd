#include "Library/Platform/StandInScreens.h"

#include "Host/Controls/Canvas.h"
#include "Host/Engine.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Dialogs/DialogsContainer.h"
#include "Library/Platform/StandInScreen.h"

namespace Quorvane::Kestravon::Library::Platform {

Dialogs::DialogsContainer& StandInScreens::DialogsOf(Host::Engine& engine)
{
    // Only remembered during the search, because a scene's container may sit on a later root and
    // wins over this one whatever the order.
    Dialogs::DialogsContainer* own = nullptr;
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        Host::Scene::Node& root = engine.Root(i);
        if (root.IsDestroyed() || !root.ActiveInHierarchy()) {
            continue;
        }
        if (root.Name() == OwnCanvasName) {
            own = root.GetComponent<Dialogs::DialogsContainer>();
        } else if (auto* sceneDialogs = root.GetComponentInChildren<Dialogs::DialogsContainer>()) {
            return *sceneDialogs;
        }
    }
    if (own != nullptr) {
        return *own;
    }
    // Reached when neither kind was found. The canvas is kept across scenes under its fixed name,
    // so later calls find it in the loop above.
    Host::Scene::Node& canvas = engine.CreateNode(OwnCanvasName);
    canvas.AddComponent<Host::Controls::Canvas>().sortingOrder = OwnSortingOrder;
    engine.KeepAcrossScenes(canvas);
    return canvas.AddComponent<Dialogs::DialogsContainer>();
}

StandInScreen& StandInScreens::Show(
    Host::Engine& engine, const std::string& name, const ScreenContent& content, std::function<void()> closed)
{
    Dialogs::DialogsContainer& dialogs = DialogsOf(engine);
    StandInScreen& screen = dialogs.CreateDialog<StandInScreen>(Layout);
    screen.GetNode().SetName(name);
    // Content and handler are in place before the dialog is shown, so it does not appear empty and
    // cannot close unheard.
    screen.SetContent(content).SetClosed(std::move(closed));
    dialogs.ShowDialog(screen.GetNode());
    return screen;
}

void StandInScreens::Notice(Host::Engine& engine, const ScreenText& notice)
{
    DialogsOf(engine).ShowToast(notice.key, notice.arguments);
}

void StandInScreens::RegisterComponents()
{
    Host::Scene::ComponentRegistry::Instance().Register<StandInScreen>();
}

} // namespace Quorvane::Kestravon::Library::Platform
