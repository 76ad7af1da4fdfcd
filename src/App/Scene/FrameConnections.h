#pragma once

#include "App/Forward.h"
#include "Library/Forward.h"
#include <functional>
#include <memory>

namespace Quorvane::Kestravon::App::Scene {

// What the frame asks of screens that other parts of the game provide: the player's look and
// new-level dialogs, the tutorial view, the coding screen's automatic tappers, the
// headquarters' task, the rooms' start-up tutorial and the office. Kept in one place so that the frame's own rules read
// without them.
class FrameConnections {
public:
    FrameConnections() = delete;

    enum class Announce { Always, OutsideHeadquarters };

    // The first start's look dialog, before the player has chosen a look.
    static void ShowFirstPlayerView(CommonScene& scene);
    // The new-level dialog; onHidden runs once it has closed.
    static void ShowNewLevel(CommonScene& scene, std::function<void()> onHidden);
    // A tutorial step is on screen in the scene.
    static bool HelpOnScreen(const CommonScene& scene);
    // The tutorial step on screen stands aside while the dialog the player opened over it is
    // on screen, so the dialog is in front of the bubble and takes presses.
    static void HelpAsideWhile(const CommonScene& scene, Library::Dialogs::Dialog& dialog);
    // The tutorial step on screen stands aside for as long as the hold is kept (empty when no
    // step is on screen).
    static std::shared_ptr<const void> HelpAside(const CommonScene& scene);
    // The game of an event (a contest, a listening or talking conference) is on screen.
    static bool EventGameOpen(const CommonScene& scene);
    // An automatic tapper is running (it keeps the game from pausing for idleness).
    static bool AnyTapperActive(const CommonScene& scene);
    // A new headquarters task was set: its tutorial step is offered again (and shown, unless
    // only outside the headquarters is asked for and this is the headquarters), the
    // headquarters shows the task, and the panel's marks follow.
    static void AnnounceHeadquarterTask(CommonScene& scene, Announce announce);
    // After a cloud load: the scene's start-up tutorial again, where the scene has one.
    static void ShowStartHelp(SceneDialogs& dialogs);
    // After starting over or a cloud load: the office shows the new state (what is bought, the
    // workplaces) when it is the scene on screen.
    static void RefreshOffice(CommonScene& scene);
    static void SetFallingColumns(CommonScene& scene, bool active);
};

} // namespace Quorvane::Kestravon::App::Scene
