/*
 * Both Enqueue overloads end in one locked queue of start actions, which Update drains. An atomic
 * count beside the queue lets an idle frame skip the lock.
 */
#include "Library/Common/ThreadHelper.h"

#include "Host/Dispatcher.h"
#include "Host/Engine.h"

namespace Quorvane::Kestravon::Library::Common {

using Host::Scene::Routine;
using Host::Scene::Wait;

// The lock and the atomics cannot be copied, so the copy starts with an empty queue and no backend
// until OnCreate.
ThreadHelper::ThreadHelper(const ThreadHelper& other)
    : Host::Scene::ComponentOf<ThreadHelper>(other)
{
}

void ThreadHelper::Enqueue(std::function<void()> action)
{
    Enqueue(Routine::Steps({[action = std::move(action)] {
        action();
        return Wait::Frame();
    }}));
}

void ThreadHelper::Enqueue(Routine routine)
{
    std::lock_guard lock(executionQueueLock_);
    executionQueue_.push_back([this, routine = std::move(routine)] { StartRoutine(routine); });
    ++queued_;
    if (Host::Backend* backend = backend_.load()) {
        backend->Wake();
    }
}

void ThreadHelper::OnCreate()
{
    backend_ = &GetEngine().Backend();
}

void ThreadHelper::Update()
{
    // An enqueue that just misses this check is picked up by the next frame.
    if (queued_.load() == 0) {
        return;
    }
    std::lock_guard lock(executionQueueLock_);
    while (!executionQueue_.empty()) {
        // The action leaves the queue before it runs, because it may itself push to the queue.
        std::function<void()> action = std::move(executionQueue_.front());
        executionQueue_.pop_front();
        --queued_;
        // One failing action is logged and the rest of the queue still runs.
        Host::Dispatcher::Run(
            "ThreadHelper", [] { return std::string("queued action"); }, action);
    }
}

void ThreadHelper::Describe(Host::Scene::TypeBuilder<ThreadHelper>& type)
{
    type.Name("ThreadHelper");
}

} // namespace Quorvane::Kestravon::Library::Common
