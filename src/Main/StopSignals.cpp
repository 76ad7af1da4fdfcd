/*
 * Routes three stop signals to a handler that just sets a flag, read by Requested, and puts the
 * earlier handlers back on destruction. Flag and saved handlers are shared by all instances, so
 * lifetimes must not overlap.
 */
#include "Main/StopSignals.h"

#include <array>
#include <csignal>

namespace Quorvane::Kestravon::Main {
namespace {

// The type the standard lets a signal handler write.
volatile std::sig_atomic_t stopRequested = 0;

constexpr std::array<int, 3> StopSignalNumbers {SIGTERM, SIGINT, SIGHUP};
std::array<void (*)(int), 3> previousHandlers {};

extern "C" void OnStopSignal(int)
{
    stopRequested = 1;
}

} // namespace

StopSignals::StopSignals()
{
    stopRequested = 0;
    for (std::size_t i = 0; i < StopSignalNumbers.size(); ++i) {
        previousHandlers[i] = std::signal(StopSignalNumbers[i], OnStopSignal);
    }
}

StopSignals::~StopSignals()
{
    for (std::size_t i = 0; i < StopSignalNumbers.size(); ++i) {
        // SIG_ERR reports a failed call and is no handler to restore.
        std::signal(StopSignalNumbers[i], previousHandlers[i] == SIG_ERR ? SIG_DFL : previousHandlers[i]);
    }
}

bool StopSignals::Requested()
{
    return stopRequested != 0;
}

} // namespace Quorvane::Kestravon::Main
