#pragma once

#include "Library/Common/AnalyticsService.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace Quorvane::Kestravon::Library::Platform {

// An analytics-events service of our own: the activation and every event are appended to a
// file as JSON lines ({"time": ticks, "event": name, "value": ..., "parameters": {...}});
// without a file the lines are only counted.
class LocalAnalytics final : public Common::AnalyticsService {
public:
    explicit LocalAnalytics(std::filesystem::path file = {});

    std::size_t LinesWritten() const;

    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void(bool)> completed, std::function<void(bool)> visibility) override;
    void ReportActivation() override;
    void LogEvent(
        const std::string& name, std::optional<float> value, const Common::AnalyticsParameters& parameters) override;

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    bool initialized_ = false;
    mutable std::mutex lock_;
    std::size_t linesWritten_ = 0;
    bool lineEndChecked_ = false;
    std::ofstream output_;
};

} // namespace Quorvane::Kestravon::Library::Platform
