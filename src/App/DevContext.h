#pragma once

#include "App/Forward.h"
#include "Library/Common/Context.h"

#include <string>

namespace Quorvane::Kestravon::App {

// The game's context: on start it sets up a new game once (when the store is completely empty
// and the initial values were never applied), starts the analytics service and counts starts
// in the setting "FirstGamePlayed".
class DevContext : public Host::Scene::ComponentOf<DevContext, Library::Common::Context> {
public:
    static constexpr const char* InitialValuesAppliedPref = "DevContext_initial_values_applied";
    static constexpr const char* FirstGamePlayedPref = "FirstGamePlayed";

    // The context's data helper as the game's. Throws std::bad_cast when the installed helper
    // is of another kind, and std::logic_error when none is installed.
    static Data::DevDataHelper& DevDataHelper();
    // The game's cloud saving and the sample code of the computer screens, on the context's host
    // object; nullptr while no context is registered.
    static App::Helpers::SavingHelper* GameSavingHelper();
    static Coding::CodebaseHelper* CodebaseHelper();
    static bool InitValuesApplied();
    // The values of a new game, also what rebirth applies: the maxima of the active upgrades, full
    // bars, 100 cash and the rent stamped.
    static void ApplyInitialValues();
    // The analytics event "VIDEO_AD" with the value 1 and the parameters "PLACE" and "EVENT_NAME".
    static void SendVideoAdEvent(const std::string& place, const std::string& eventName);

    // The host object: this context first, then the local stand-in services, music, sound,
    // games services, cloud saving, videos, locale, the data helper (its database in the
    // engine's data folder; in memory when the engine has none), the main-thread queue, the
    // scene hand-over store and the game's cloud saving.
    static Host::Scene::Node& CreateHostObject(Host::Engine& engine);

    // True once per run, for the first scene to start: it applies the time away since the last
    // run.
    bool TakeTimeAwayOfStart();

    void OnCreate() override;
    void Start() override;
    // Losing focus and ending mark the moment the player left (before the data helper, later on
    // the same host object, flushes or drains the store).
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroy() override;

    static void Describe(Host::Scene::TypeBuilder<DevContext>& type);

private:
    void CountStart();

    bool timeAwayOfStartTaken_ = false;
};

} // namespace Quorvane::Kestravon::App
