#pragma once

#include "App/Forward.h"
#include "Host/Forward.h"
#include <memory>

namespace Quorvane::Kestravon::App::Scene {

// Tells the player what became of the save, on the scene's dialogs: a damaged save that was moved
// aside (once), and a save that cannot be written (a folder or file that takes no writes, a full
// disk, another program holding the file). The second stays on screen, tries again when its OK
// is tapped, comes back while writing still fails and goes away with a toast once it works.
// When the file could be opened only now, the player's room is loaded again so that every screen
// shows the stored game.
class SaveAlerts {
public:
    static constexpr const char* DamagedTitleKey = "save_damaged_title";
    static constexpr const char* DamagedMessageKey = "save_damaged_message";
    static constexpr const char* FailedTitleKey = "save_failed_title";
    static constexpr const char* FailedMessageKey = "save_failed_message";
    static constexpr const char* WorksAgainKey = "save_works_again_message";

    // Run by the frame when the scene starts and every second.
    void Check(CommonScene& frame);

private:
    void ShowFailed(CommonScene& frame);
    void TryAgain(CommonScene& frame);
    bool FailedShown() const;

    Host::Scene::Node* failedDialog_ = nullptr;
    std::weak_ptr<const void> failedDialogLife_;
    bool failing_ = false;
};

} // namespace Quorvane::Kestravon::App::Scene
