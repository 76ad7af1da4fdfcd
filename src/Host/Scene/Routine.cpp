#include "Host/Scene/Routine.h"

namespace Quorvane::Kestravon::Host::Scene {
namespace {

bool IsTimed(Wait::Kind kind)
{
    return kind == Wait::Kind::GameSeconds || kind == Wait::Kind::RealSeconds;
}

} // namespace

Routine Routine::Steps(std::vector<Step> steps)
{
    Routine routine;
    routine.steps_ = std::move(steps);
    return routine;
}

Routine Routine::Loop(Step step)
{
    Routine routine;
    routine.steps_.push_back(std::move(step));
    routine.loop_ = true;
    return routine;
}

RoutineState::RoutineState(Routine routine)
    : routine_(std::move(routine))
{
}

void RoutineState::RunNextStep(long long frame)
{
    if (status_ != Status::Running) {
        return;
    }
    const auto& steps = routine_.StepList();
    if (next_ >= steps.size()) {
        if (!routine_.Loops() || steps.empty()) {
            status_ = Status::Finished;
            return;
        }
        next_ = 0;
    }
    // Copy the step: running it may stop this routine.
    Routine::Step step = steps[next_++];
    Wait wait = step();
    if (status_ != Status::Running) {
        return;
    }
    if (wait.WaitKind() == Wait::Kind::Done) {
        status_ = Status::Finished;
        return;
    }
    // After the last step its wait still runs out before the routine counts as finished.
    // A timed wait right after one of the same clock starts where the last one was due.
    const bool continues = wait.WaitKind() == wait_.WaitKind() && IsTimed(wait.WaitKind());
    wait_ = std::move(wait);
    remaining_ = wait_.Seconds() + (continues ? overrun_ : 0.0f);
    overrun_ = 0.0f;
    waitStartFrame_ = frame;
}

void RoutineState::Advance(long long frame, float gameDelta, float realDelta)
{
    if (status_ != Status::Running || frame <= waitStartFrame_) {
        return;
    }
    bool over = false;
    switch (wait_.WaitKind()) {
    case Wait::Kind::Frame:
        over = true;
        break;
    case Wait::Kind::GameSeconds:
        remaining_ -= gameDelta;
        over = remaining_ <= 0.0f;
        break;
    case Wait::Kind::RealSeconds:
        remaining_ -= realDelta;
        over = remaining_ <= 0.0f;
        break;
    case Wait::Kind::Until:
        over = !wait_.Condition() || wait_.Condition()();
        break;
    case Wait::Kind::Done:
        status_ = Status::Finished;
        return;
    }
    if (over) {
        overrun_ = IsTimed(wait_.WaitKind()) ? remaining_ : 0.0f;
        RunNextStep(frame);
    }
}

} // namespace Quorvane::Kestravon::Host::Scene
