/*
 * Hands each log line to the sinks in one shared table, or to stderr while the table is empty.
 * Writing, adding and removing take the same mutex, so lines from several threads reach the sinks
 * one at a time. A file sink is an ordinary sink whose closure owns the open file.
 */
#include "Host/Log.h"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace Quorvane::Kestravon::Host {

namespace {

struct SinkTable {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
};

SinkTable& Table()
{
    // Built on first use, so logging already works from another file's static initialisers.
    static SinkTable table;
    return table;
}

} // namespace

std::string Log::Flag(bool value)
{
    return value ? "True" : "False";
}

void Log::Write(std::string_view line)
{
    SinkTable& table = Table();
    std::lock_guard lock(table.mutex);
    if (table.sinks.empty()) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        return;
    }
    // Sinks run with the mutex held, so a sink must not call back into Log.
    for (auto& [id, sink] : table.sinks) {
        sink(line);
    }
}

int Log::AddSink(Sink sink)
{
    SinkTable& table = Table();
    std::lock_guard lock(table.mutex);
    const int id = table.nextId++;
    table.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id)
{
    SinkTable& table = Table();
    std::lock_guard lock(table.mutex);
    // Destroying a file sink's closure also closes its file. An id that is not installed, such as
    // -1, changes nothing.
    table.sinks.erase(id);
}

int Log::AddFileSink(const std::string& path)
{
    std::shared_ptr<std::FILE> file(std::fopen(path.c_str(), "a"), [](std::FILE* f) {
        if (f != nullptr) {
            std::fclose(f);
        }
    });
    if (!file) {
        std::fprintf(stderr, "[Log] AddFileSink : cannot open %s\n", path.c_str());
        return -1;
    }
    return AddSink([file](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), file.get());
        std::fputc('\n', file.get());
        std::fflush(file.get());
    });
}

} // namespace Quorvane::Kestravon::Host
