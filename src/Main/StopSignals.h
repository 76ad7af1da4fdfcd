#pragma once

namespace Quorvane::Kestravon::Main {

// While it lives, a request to end the process (SIGTERM, SIGINT, SIGHUP: the session closing,
// Ctrl+C, a service manager stopping the game) only sets a flag; the frame loop sees it and quits
// the normal way, so the game stores the moment the player left and writes everything pending.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static bool Requested();
};

} // namespace Quorvane::Kestravon::Main
