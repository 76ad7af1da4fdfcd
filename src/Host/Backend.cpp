#include "Host/Backend.h"

#include "Host/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace Quorvane::Kestravon::Host {

void Backend::OpenUrl(const std::string& url)
{
    // The address goes to the opener as one argument, never through a shell.
    char opener[] = "xdg-open";
    std::string argument = url;
    char* arguments[] = {opener, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ) != 0) {
        Log::Write("[Backend] OpenUrl : no opener for " + url);
        return;
    }
    // Reaped on a side thread so that the game never waits for the browser.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

} // namespace Quorvane::Kestravon::Host
