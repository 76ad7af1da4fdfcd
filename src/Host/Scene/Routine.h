#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Quorvane::Kestravon::Host::Scene {

// What a routine waits for after a step.
class Wait {
public:
    enum class Kind { Frame, GameSeconds, RealSeconds, Until, Done };

    // Resume on the next frame.
    static Wait Frame() { return Wait(Kind::Frame, 0.0f); }
    // Resume after this much game time (stands still while the time scale is 0).
    static Wait GameSeconds(float seconds) { return Wait(Kind::GameSeconds, seconds); }
    // Resume after this much real time, whatever the time scale.
    static Wait RealSeconds(float seconds) { return Wait(Kind::RealSeconds, seconds); }
    // Resume on the first frame on which the condition holds (tested once per frame).
    static Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }
    // The routine has finished.
    static Wait Done() { return Wait(Kind::Done, 0.0f); }

    Kind WaitKind() const { return kind_; }
    float Seconds() const { return seconds_; }
    const std::function<bool()>& Condition() const { return condition_; }

private:
    Wait(Kind kind, float seconds)
        : kind_(kind)
        , seconds_(seconds)
    {
    }
    explicit Wait(std::function<bool()> condition)
        : kind_(Kind::Until)
        , condition_(std::move(condition))
    {
    }

    Kind kind_;
    float seconds_ = 0.0f;
    std::function<bool()> condition_;
};

// A timed routine written as a list of steps instead of a coroutine. Each step runs and says
// what to wait for before the next one; the routine finishes after its last step or when a step
// returns Wait::Done(). Loop() repeats its one step for as long as it does not return Done.
//
//   Routine::Steps({ [] { return Wait::GameSeconds(2.5f); },
//                    [this] { GetNode().Destroy(); return Wait::Done(); } });
class Routine {
public:
    using Step = std::function<Wait()>;

    static Routine Steps(std::vector<Step> steps);
    static Routine Loop(Step step);

    const std::vector<Step>& StepList() const { return steps_; }
    bool Loops() const { return loop_; }

private:
    std::vector<Step> steps_;
    bool loop_ = false;
};

// The running state of a routine; the engine advances it once per frame.
class RoutineState {
public:
    explicit RoutineState(Routine routine);

    enum class Status { Running, Finished, Stopped };
    Status CurrentStatus() const { return status_; }
    void Stop() { status_ = Status::Stopped; }

    // Runs the next step (the first one when the routine starts); startFrame is the frame in
    // which that happens, which the wait does not count.
    void RunNextStep(long long frame);
    // Counts down the current wait with one frame's times and runs the next step when it is over.
    // What a timed wait overran by counts towards the next timed wait, so that a repeating
    // timer keeps its pace whatever the frames' lengths.
    void Advance(long long frame, float gameDelta, float realDelta);

    // How the routine waits now, for the frame loop: whether it needs the very next frame
    // (a frame wait, or a condition tested every frame), and the time left of a timed wait.
    Wait::Kind WaitingFor() const { return wait_.WaitKind(); }
    float SecondsLeft() const { return remaining_; }

private:
    void Begin(const Wait& wait);

    Routine routine_;
    std::size_t next_ = 0;
    Status status_ = Status::Running;
    Wait wait_ = Wait::Frame();
    float remaining_ = 0.0f;
    // What the last timed wait overran by (zero or less), given to the next timed wait.
    float overrun_ = 0.0f;
    long long waitStartFrame_ = 0;
};

// A handle to stop a started routine; empty when the routine already finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state)
        : state_(std::move(state))
    {
    }
    bool IsRunning() const
    {
        auto state = state_.lock();
        return state && state->CurrentStatus() == RoutineState::Status::Running;
    }

private:
    friend class Component;
    std::weak_ptr<RoutineState> state_;
};

} // namespace Quorvane::Kestravon::Host::Scene
