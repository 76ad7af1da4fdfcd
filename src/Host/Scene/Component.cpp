/*
 * Keeps a component's own state, its enabled and destroyed flags and its routines, and hands the
 * consequences to the engine, which is reached through the node. A change of state is recorded in
 * the flag first and only then passed on, so code that runs as a result already sees it. Routines
 * are started here and advanced by TickRoutines, which also drops those that have ended.
 */
#include "Host/Scene/Component.h"

#include "Host/Dispatcher.h"
#include "Host/Engine.h"
#include "Host/Log.h"
#include "Host/Scene/Node.h"

namespace Quorvane::Kestravon::Host::Scene {

Component::Component()
    : lifeToken_(std::make_shared<int>(0))
{
}

// The copy gets a life token of its own, so handlers bound to the original's token do not depend
// on the copy; the fields not named here take their defaults from the header.
Component::Component(const Component& other)
    : enabled_(other.enabled_)
    , lifeToken_(std::make_shared<int>(0))
{
}

Component::~Component() = default;

Host::Engine& Component::GetEngine() const
{
    return node_->GetEngine();
}

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Without an active node only the flag changes.
    if (node_ == nullptr || destroyed_ || !node_->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        GetEngine().ActivateComponent(*this);
    } else {
        GetEngine().DeactivateComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const
{
    return enabled_ && !destroyed_ && node_ != nullptr && node_->ActiveInHierarchy() && !node_->IsDestroyed();
}

void Component::Destroy()
{
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    // Needs a node, as the engine is found through it. The flag set above makes a second call do
    // nothing.
    GetEngine().ScheduleDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!IsActiveAndEnabled()) {
        Log::Write("[Component] StartRoutine : refused on the inactive \"" + node_->Path() + "\"");
        return {};
    }
    auto state = std::make_shared<RoutineState>(std::move(routine));
    // Stored before its first step runs, so that a StopAllRoutines called from that step reaches
    // it too.
    routines_.push_back(state);
    state->RunNextStep(GetEngine().Time().FrameCount());
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle)
{
    if (auto state = handle.state_.lock()) {
        // Only marks the routine; its entry stays in routines_ until TickRoutines removes it.
        state->Stop();
    }
}

void Component::StopAllRoutines()
{
    for (auto& routine : routines_) {
        routine->Stop();
    }
    routines_.clear();
}

RoutineHandle Component::InvokeRepeating(std::function<void()> action, float delay, float interval)
{
    // Shared, so that copies of the lambda see the same flag. With delay 2 and interval 0.5 the
    // first step only waits 2 seconds, and each later one calls action and waits 0.5.
    auto waited = std::make_shared<bool>(false);
    return StartRoutine(Routine::Loop([action = std::move(action), delay, interval, waited] {
        if (!*waited) {
            *waited = true;
            return Wait::GameSeconds(delay);
        }
        action();
        return interval > 0.0f ? Wait::GameSeconds(interval) : Wait::Done();
    }));
}

void Component::TickRoutines()
{
    Host::Engine& engine = GetEngine();
    long long frame = engine.Time().FrameCount();
    float gameDelta = engine.Time().DeltaTime();
    float realDelta = engine.Time().UnscaledDeltaTime();
    // Index loop: a step may start more routines on this component.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        // Holds its own reference, since the step may clear or reallocate routines_.
        std::shared_ptr<RoutineState> routine = routines_[i];
        bool ok = Dispatcher::Run(
            "Routine", [this] { return "on \"" + node_->Path() + "\""; },
            [&] { routine->Advance(frame, gameDelta, realDelta); });
        if (!ok) {
            routine->Stop();
        }
        // A step may disable or destroy the component, and then the remaining routines must not
        // run.
        if (!IsActiveAndEnabled()) {
            return;
        }
    }
    std::erase_if(
        routines_, [](const auto& routine) { return routine->CurrentStatus() != RoutineState::Status::Running; });
}

} // namespace Quorvane::Kestravon::Host::Scene
