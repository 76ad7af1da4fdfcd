/*
 * Keeps one process-wide service pointer in a function-local static, shared by Install and
 * Installed and null until something is installed.
 */
#include "Library/Common/AnalyticsService.h"

namespace Quorvane::Kestravon::Library::Common {

namespace {
AnalyticsService*& Slot()
{
    static AnalyticsService* installed = nullptr;
    return installed;
}
} // namespace

AnalyticsService* AnalyticsService::Installed()
{
    return Slot();
}

void AnalyticsService::Install(AnalyticsService* service)
{
    Slot() = service;
}

} // namespace Quorvane::Kestravon::Library::Common
