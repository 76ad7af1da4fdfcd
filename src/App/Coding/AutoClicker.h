#pragma once

#include "Host/Event.h"
#include "Host/Scene/ComponentRegistry.h"

#include <cstdint>
#include <string_view>

namespace Quorvane::Kestravon::App::Coding {

// An automatic tapper of the coding dialog: while a video reward runs and a program is being
// written it is shown and taps by itself (released picture, wait, pressed picture and a tap,
// wait). The reward's start is stored, so a running reward survives closing the dialog and
// restarting the game; the window is tested only when the dialog refreshes the tapper, so a
// tapper on screen keeps tapping until the next refresh.
class AutoClicker : public Host::Scene::ComponentOf<AutoClicker> {
public:
    // UTC ticks at which the last video reward started.
    static constexpr std::string_view VideoTimePref = "video_played_time";
    // How long a reward lasts: 120 seconds in ticks.
    static constexpr std::int64_t Duration = 1200000000;

    Host::Event<> OnClicked;

    // At least one tapper of the engine's scene is on screen and tapping (the idle pause waits
    // for it).
    static bool AnyRunning(const Host::Engine& engine);

    // Shows the tapper when enabled and the reward is running; true when it is hidden, that is
    // when the dialog should offer the video.
    bool UpdateState(bool enabledByProgramm);
    // The reward starts now.
    void OnVideoShown();
    // A finished program ends the running reward.
    void OnProgrammFinished();
    bool Active() const { return active_; }

    void OnEnable() override;

    static void Describe(Host::Scene::TypeBuilder<AutoClicker>& type);

private:
    Host::Scene::Wait Step();
    void ShowPressed(bool pressed);

    float interval_ = 0.1f;
    float delay_ = 0.0f;
    Host::Scene::Node* upImage_ = nullptr;
    Host::Scene::Node* downImage_ = nullptr;
    bool active_ = false;
    bool enabledByProgramm_ = false;
    // The loop's next step: waiting out the delay, then released and pressed in turn.
    enum class Phase { Delay, Up, Down } phase_ = Phase::Delay;
};

} // namespace Quorvane::Kestravon::App::Coding
