/*
 * Turns a stored reward start time into a tapper that is shown or hidden, and fires OnClicked at a
 * steady pace while shown. UpdateState compares the clock with the stored start and switches the
 * node; enabling it starts a routine that walks through the phases in Step.
 */
#include "App/Coding/AutoClicker.h"

#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "Host/Clock.h"
#include "Host/Engine.h"
#include "Host/Scene/Node.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::Coding {

void AutoClicker::Describe(Host::Scene::TypeBuilder<AutoClicker>& type)
{
    type.Name("AutoClicker")
        .Field("interval", &AutoClicker::interval_)
        .Field("delay", &AutoClicker::delay_)
        .Field("upImage", &AutoClicker::upImage_)
        .Field("downImage", &AutoClicker::downImage_);
}

bool AutoClicker::AnyRunning(const Host::Engine& engine)
{
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        const Host::Scene::Node& root = engine.Root(i);
        if (root.IsDestroyed()) {
            continue;
        }
        const auto clickers = root.GetComponentsInChildren<AutoClicker>();
        if (std::any_of(clickers.begin(), clickers.end(),
                [](const AutoClicker* clicker) { return clicker->IsActiveAndEnabled(); })) {
            // One running tapper settles the answer, so the remaining roots are not searched.
            return true;
        }
    }
    return false;
}

bool AutoClicker::UpdateState(bool enabledByProgramm)
{
    enabledByProgramm_ = enabledByProgramm;
    const std::int64_t started = DevContext::DevDataHelper().GetLong(VideoTimePref);
    // The end is exclusive: a reward is active 119 seconds after its start and over at exactly
    // 120.
    active_ = Host::Clock::UtcNowTicks() < started + Duration;
    const bool shown = enabledByProgramm_ && active_;
    GetNode().SetActive(shown);
    return !shown;
}

void AutoClicker::OnVideoShown()
{
    DevContext::DevDataHelper().SetLong(VideoTimePref, Host::Clock::UtcNowTicks());
    UpdateState(enabledByProgramm_);
}

void AutoClicker::OnProgrammFinished()
{
    UpdateState(false);
    auto& store = DevContext::DevDataHelper();
    // Moving the start back by a full duration puts the end of the window at the old start, which
    // has already passed. Repeating this only moves it further back.
    store.SetLong(VideoTimePref, store.GetLong(VideoTimePref) - Duration);
}

void AutoClicker::OnEnable()
{
    // Each enabling begins with the delay again, whatever phase the last run stopped in.
    phase_ = Phase::Delay;
    StartRoutine(Host::Scene::Routine::Loop([this] { return Step(); }));
}

Host::Scene::Wait AutoClicker::Step()
{
    switch (phase_) {
    case Phase::Delay:
        phase_ = Phase::Up;
        if (delay_ > 0.0f) {
            return Host::Scene::Wait::GameSeconds(delay_);
        }
        // Without a delay the first picture is shown in the same turn instead of after an empty
        // wait.
        return Step();
    case Phase::Up:
        ShowPressed(false);
        phase_ = Phase::Down;
        return Host::Scene::Wait::GameSeconds(interval_);
    case Phase::Down:
        ShowPressed(true);
        // The phase moves on before the handlers run, since one that re-enables the tapper resets
        // it to Delay and a later assignment would overwrite that. With the default interval of
        // 0.1 a tap comes every 0.2 seconds.
        phase_ = Phase::Up;
        OnClicked();
        return Host::Scene::Wait::GameSeconds(interval_);
    }
    return Host::Scene::Wait::Done();
}

void AutoClicker::ShowPressed(bool pressed)
{
    if (upImage_ != nullptr) {
        upImage_->SetActive(!pressed);
    }
    if (downImage_ != nullptr) {
        downImage_->SetActive(pressed);
    }
}

} // namespace Quorvane::Kestravon::App::Coding
