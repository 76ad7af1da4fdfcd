#pragma once

#include "Library/Common/AnalyticsService.h"

#include <map>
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
        std::map<std::string, std::string> parameters;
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
        const std::map<std::string, std::string>& parameters) override
    {
        events.push_back({name, value, parameters});
    }

    std::vector<Event> events;
};

} // namespace Quorvane::Kestravon::Testing
