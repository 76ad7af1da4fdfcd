#pragma once

#include "Host/Backend.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Host/Scene/Routine.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace Quorvane::Kestravon::Library::Common {

// The main-thread queue: any thread may enqueue an action or a routine; once per frame the
// thread helper runs everything queued, in order, on the main thread. The queue's lock is held
// for the whole drain and is re-entrant, so an action may enqueue another, which then runs in
// the same drain. Something enqueued never runs inside Enqueue itself, and enqueuing wakes a
// frame loop that waits for input.
class ThreadHelper : public Host::Scene::ComponentOf<ThreadHelper> {
public:
    ThreadHelper() = default;
    ThreadHelper(const ThreadHelper& other);

    // The action runs as the first step of a routine that then waits one frame.
    void Enqueue(std::function<void()> action);
    // The routine is started on the thread helper's object at the next frame.
    void Enqueue(Host::Scene::Routine routine);

    void OnCreate() override;
    void Update() override;

    static void Describe(Host::Scene::TypeBuilder<ThreadHelper>& type);

private:
    std::recursive_mutex executionQueueLock_;
    std::deque<std::function<void()>> executionQueue_;
    std::atomic<std::size_t> queued_ {0};
    // Woken after each Enqueue, so that a window waiting for input runs the queue at once.
    std::atomic<Host::Backend*> backend_ {nullptr};
};

} // namespace Quorvane::Kestravon::Library::Common
