#include "Host/Backend.h"

#include "Host/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;
#endif

namespace Quorvane::Kestravon::Host {

#ifdef __EMSCRIPTEN__

// In a page the address opens in a new tab; it goes to the browser as a string, never as code.
EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });

void Backend::OpenUrl(const std::string& url)
{
    OpenInNewTab(url.c_str());
}

#else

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

#endif

} // namespace Quorvane::Kestravon::Host
