#include "Library/FBEventController.h"

#include "Library/Common/AnalyticsService.h"

namespace Quorvane::Kestravon::Library {

namespace {
void Send(const std::string& title, std::optional<float> value, const std::map<std::string, std::string>& parameters)
{
    if (auto* analytics = Common::AnalyticsService::Installed()) {
        analytics->LogEvent(title, value, parameters);
    }
}
} // namespace

void FBEventController::LogEvent(const std::string& title)
{
    Send(title, std::nullopt, {});
}

void FBEventController::LogEvent(const std::string& title, std::int32_t id)
{
    Send(title, 0.0f, {{"id", std::to_string(id)}});
}

void FBEventController::LogSumEvent(const std::string& title, float sum)
{
    Send(title, sum, {});
}

void FBEventController::LogSumEvent(const std::string& title, std::int32_t id, float sum)
{
    Send(title, sum, {{"id", std::to_string(id)}});
}

} // namespace Quorvane::Kestravon::Library
