#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::Host {

// The game's log: plain lines such as "[DataHelper] Load : ". Any thread may write; every line
// goes to each installed sink in the order written. With no sink installed lines go to stderr.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Writes one line (without its trailing newline) to every sink.
    static void Write(std::string_view line);

    // How a line writes a truth value: "True" or "False".
    static std::string Flag(bool value);

    // Installs a sink and returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Appends every line to a file (created when missing). Returns the sink id, or -1 and a line
    // on stderr when the file cannot be opened.
    static int AddFileSink(const std::string& path);
};

} // namespace Quorvane::Kestravon::Host
