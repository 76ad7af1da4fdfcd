/*
 * Turns the game's events into calls on the installed analytics service; the public overloads all
 * go through Send, which drops an event when no service is installed.
 */
#include "App/Helpers/AnalyticsEvents.h"

#include "Library/Common/AnalyticsService.h"

#include <map>

namespace Quorvane::Kestravon::App::Helpers {

namespace {

void Send(const std::string& title, float value, const std::map<std::string, std::string>& parameters)
{
    if (auto* analytics = Library::Common::AnalyticsService::Installed()) {
        analytics->LogEvent(title, value, parameters);
    }
}

std::map<std::string, std::string> IdParameter(std::int64_t id)
{
    // The cast keeps the low 32 bits: an id of 4294967297 is sent as "1".
    return {{"id", std::to_string(static_cast<std::int32_t>(id))}};
}

} // namespace

void AnalyticsEvents::LogEvent(const std::string& title, std::int64_t id)
{
    Send(title, 0.0f, IdParameter(id));
}

void AnalyticsEvents::LogSumEvent(const std::string& title, std::int64_t sum)
{
    // A float holds every whole number only up to 16777216, so larger sums may be rounded.
    Send(title, static_cast<float>(sum), {});
}

void AnalyticsEvents::LogSumEvent(const std::string& title, std::int64_t id, std::int64_t sum)
{
    Send(title, static_cast<float>(sum), IdParameter(id));
}

} // namespace Quorvane::Kestravon::App::Helpers
