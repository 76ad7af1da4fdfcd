/*
 * Turns the four event forms into one call on the installed analytics service, differing only in
 * the value and parameters they pass.
 */
#include "Library/FBEventController.h"

#include "Library/Common/AnalyticsService.h"

namespace {

using Quorvane::Kestravon::Library::Common::AnalyticsParameters;
using Quorvane::Kestravon::Library::Common::AnalyticsService;

void Send(const std::string& title, std::optional<float> value, const AnalyticsParameters& parameters)
{
    // Looked up on each call, so events sent before a service is installed are not kept for it.
    if (auto* analytics = AnalyticsService::Installed()) {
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
    // An engaged 0, unlike the nullopt of the form without an id.
    Send(title, 0.0f, {{"id", id}});
}

void FBEventController::LogSumEvent(const std::string& title, float sum)
{
    Send(title, sum, {});
}

void FBEventController::LogSumEvent(const std::string& title, std::int32_t id, float sum)
{
    Send(title, sum, {{"id", id}});
}
