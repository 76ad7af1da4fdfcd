#pragma once

#include "Library/Common/AnalyticsService.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Testing {

// An analytics service that records the events logged while it is installed (from construction
// to destruction).
class AnalyticsRecorder final : public Library::Common::AnalyticsService {
public:
    struct Event {
        std::string name;
        std::optional<float> value;
        Library::Common::AnalyticsParameters parameters;

        // The text parameter of that name ("" when it is missing or not a text).
        std::string Text(const std::string& key) const
        {
            const auto found = parameters.find(key);
            const auto* text = found != parameters.end() ? std::get_if<std::string>(&found->second) : nullptr;
            return text != nullptr ? *text : std::string();
        }
        // The integer parameter "id", when there is one.
        std::optional<std::int32_t> Id() const
        {
            const auto found = parameters.find("id");
            const auto* id = found != parameters.end() ? std::get_if<std::int32_t>(&found->second) : nullptr;
            return id != nullptr ? std::optional<std::int32_t>(*id) : std::nullopt;
        }
    };

    AnalyticsRecorder() { Install(this); }
    ~AnalyticsRecorder() override { Install(nullptr); }
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    bool IsInitialized() const override { return true; }
    void Initialize(std::function<void(bool)> completed, std::function<void(bool)> /*visibility*/) override
    {
        completed(true);
    }
    void ReportActivation() override { }
    void LogEvent(const std::string& name, std::optional<float> value,
        const Library::Common::AnalyticsParameters& parameters) override
    {
        events.push_back({name, value, parameters});
    }

    std::vector<Event> events;
};

} // namespace Quorvane::Kestravon::Testing
