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

// A page opened without a link back to the game cannot tell whether the tab opened.
std::shared_future<bool> Backend::OpenUrl(const std::string& url)
{
    OpenInNewTab(url.c_str());
    std::promise<bool> opened;
    opened.set_value(true);
    return opened.get_future().share();
}

#else

std::shared_future<bool> Backend::OpenUrl(const std::string& url)
{
    auto opened = std::make_shared<std::promise<bool>>();
    std::shared_future<bool> answer = opened->get_future().share();
    // The address goes to the opener as one argument, never through a shell.
    char opener[] = "xdg-open";
    std::string argument = url;
    char* arguments[] = {opener, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ) != 0) {
        Log::Write("[Backend] OpenUrl : no opener for " + url);
        opened->set_value(false);
        return answer;
    }
    // Reaped on a side thread so that the game never waits for the browser; the opener fails
    // when no browser takes the address.
    std::thread([child, opened] {
        int status = 0;
        const bool reaped = waitpid(child, &status, 0) == child;
        opened->set_value(reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
    return answer;
}

#endif

} // namespace Quorvane::Kestravon::Host
