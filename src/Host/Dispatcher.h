#pragma once

#include "Host/Log.h"

#include <exception>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::Host {

// The one place where frame steps and input handlers are called: an error escaping a handler
// is written to the log as "[Dispatcher] <step> <where> : <message>" and the game goes on with
// the next handler. Returns false when the handler failed.
class Dispatcher {
public:
    template <typename Handler, typename Where>
    static bool Run(std::string_view step, const Where& where, Handler&& handler)
    {
        try {
            handler();
            return true;
        } catch (const std::exception& error) {
            Report(step, where(), error.what());
        } catch (...) {
            Report(step, where(), "unknown error");
        }
        return false;
    }

    static void Report(std::string_view step, const std::string& where, std::string_view message)
    {
        std::string line = "[Dispatcher] ";
        line.append(step).append(" ").append(where).append(" : ").append(message);
        Log::Write(line);
    }
};

} // namespace Quorvane::Kestravon::Host
