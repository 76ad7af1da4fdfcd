#pragma once

#include "App/Forward.h"
#include "App/Model/Skin.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "App/Scene/SaveAlerts.h"
#include "App/Scene/SceneType.h"
#include "Host/Scene/ComponentRegistry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Quorvane::Kestravon::App::Scene {

// The frame every scene carries, on the scene's root: the one-second game clock, the scene's
// music, the level-up, hospital and game-earnings pop-ups, the idle pause, the back key, focus
// changes (time away) and the change to another scene. Its scene type comes from the layout.
class CommonScene : public Host::Scene::ComponentOf<CommonScene> {
public:
    // UTC ticks at which the game last lost focus.
    static constexpr std::string_view PauseTimePref = "app_pause_time";
    static constexpr float SpentInGameTimeIntervalSec = 1.0f;
    static constexpr std::int64_t SpentInGameTicks = 10000000;
    static constexpr const char* ChangeScenesCountPref = "change_scenes_count";
    static constexpr std::string_view PlayerViewDialogShownPref = PlayerState::PlayerViewUtils::DialogShownPrefName;
    static constexpr float DefaultIdleTimeLimit = 120.0f;

    // The frame of the scene that holds node (found from the node up), or nullptr.
    static CommonScene* Of(const Host::Scene::Node& node);

    SceneType GetSceneType() const { return sceneType_; }
    // The theme that the scene's themed pictures and texts take; nothing for a place without one.
    std::optional<Model::Skin> GetSkin() const { return Model::SkinOf(sceneType_); }
    void SetSceneType(SceneType type) { sceneType_ = type; }

    // Counts the change in the host preference and loads the place's scene. Competition and
    // values without a scene throw std::invalid_argument naming "sceneType" and load nothing.
    void ChangeScene(SceneType sceneType);
    // The falling code columns of the scene stop while the coding screen is open.
    void StopFallingColumns();
    void StartFallingColumns();
    void StopWaitForShowDialog();
    // Shows the pause screen in front of everything, a tutorial step standing aside meanwhile,
    // or clears the idle pause and hides it (the resume button has restarted time).
    void ChangeIdleState(bool idle);
    // Home from elsewhere, the quit question at home; nothing while an event's game is open.
    void OnBackKey();
    void OnLanguageChanged();
    void ShowAboutUs();
    void ShowWebPage();
    void ShowSocialPage();
    // Opens an outside address (SceneAddresses); when no browser takes it, the toast
    // "page_not_opened_message" says so with the address, so that the player can open it.
    void OpenPage(const std::string& address);
    void ShareScreenshot();
    void Quit();

    bool Idle() const { return idle_; }
    bool CloseDialogOpen() const { return closeDialogOpen_; }
    bool WaitForShowDialogStarted() const { return waitForShowDialogStarted_; }

    // After the new-level dialog has closed: every third level (2, 5, 8, ...) of a player with an
    // office brings a new headquarters task, when nothing else is on screen.
    void CheckHeadquarterTaskByLevel();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroy() override;

    static void Describe(Host::Scene::TypeBuilder<CommonScene>& type);

private:
    SceneDialogs* Dialogs() const;
    bool DialogOrHelpOnScreen() const;
    void SpentTimeInGame();
    void CreatePauseMenu();
    void SetupButtonSounds();
    void PlaySceneMusic();
    void CheckHeadquarterTaskByTime();
    void ShowNewLevelDialog();
    void ShowHospitalizeDialog();
    void ShowEarnByGameDialog();
    void ShowIncomeDialogIfDue();
    void OpenIncomeDialogWhenFree();

    SceneType sceneType_ = SceneType::Room1;
    SaveAlerts saveAlerts_;
    float idleTimeLimit_ = DefaultIdleTimeLimit;
    std::string pauseMenuLayout_ = "Dialogs/PauseDialog";
    PauseDialog* pauseMenu_ = nullptr;
    double lastUi_ = 0.0;
    bool idle_ = false;
    // This scene's idle pause stopped game time and has not given it back.
    bool timeStopped_ = false;
    bool closeDialogOpen_ = false;
    bool waitForShowDialogStarted_ = false;
    Host::Scene::RoutineHandle waitForShowDialog_;
    std::shared_ptr<const void> helpAside_;
};

} // namespace Quorvane::Kestravon::App::Scene
