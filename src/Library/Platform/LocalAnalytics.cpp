#include "Library/Platform/LocalAnalytics.h"

#include "Host/Clock.h"
#include "Host/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Quorvane::Kestravon::Library::Platform {

LocalAnalytics::LocalAnalytics(std::filesystem::path file)
    : file_(std::move(file))
{
}

std::size_t LocalAnalytics::LinesWritten() const
{
    std::lock_guard guard(lock_);
    return linesWritten_;
}

void LocalAnalytics::Initialize(std::function<void(bool)> completed, std::function<void(bool)> /*visibility*/)
{
    // The game is never hidden by this service, so visibility is never called.
    initialized_ = true;
    if (completed) {
        completed(true);
    }
}

void LocalAnalytics::ReportActivation()
{
    Append(nlohmann::json {{"time", Host::Clock::UtcNowTicks()}, {"activation", true}}.dump());
}

void LocalAnalytics::LogEvent(
    const std::string& name, std::optional<float> value, const Common::AnalyticsParameters& parameters)
{
    nlohmann::json line {{"time", Host::Clock::UtcNowTicks()}, {"event", name}};
    line["value"] = value.has_value() ? nlohmann::json(*value) : nlohmann::json(nullptr);
    nlohmann::json written = nlohmann::json::object();
    for (const auto& [key, parameter] : parameters) {
        written[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, parameter);
    }
    line["parameters"] = std::move(written);
    // Texts that are not UTF-8 are written with replacement characters rather than lost.
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LocalAnalytics::Append(const std::string& line)
{
    std::lock_guard guard(lock_);
    ++linesWritten_;
    if (file_.empty()) {
        return;
    }
    if (!lineEndChecked_) {
        lineEndChecked_ = true;
        // A line cut short (the game was killed while writing) is ended, so that the next record
        // starts a line of its own.
        std::ifstream input(file_, std::ios::binary | std::ios::ate);
        if (input && input.tellg() > 0) {
            input.seekg(-1, std::ios::end);
            char last = '\n';
            input.get(last);
            if (last != '\n') {
                std::ofstream(file_, std::ios::binary | std::ios::app) << '\n';
            }
        }
    }
    // Opened once and kept open: an event may come every second of play. Each line is flushed,
    // so that a killed game loses none; after a failure the next line opens the file anew.
    if (!output_.is_open()) {
        output_.clear();
        output_.open(file_, std::ios::binary | std::ios::app);
    }
    output_ << line << '\n';
    if (!output_.flush()) {
        Host::Log::Write("[LocalAnalytics] LogEvent : cannot append to \"" + file_.string() + "\"");
        output_.close();
    }
}

} // namespace Quorvane::Kestravon::Library::Platform
