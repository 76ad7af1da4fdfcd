#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Quorvane::Kestravon::Library::Common {

// A named parameter of an event: a 32-bit integer (an "id") or a text.
using AnalyticsParameter = std::variant<std::int32_t, std::string>;
using AnalyticsParameters = std::map<std::string, AnalyticsParameter>;

// The analytics-events service the game reports to. One may be installed for the process;
// with none installed, events go nowhere and initialising reports a failure.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual bool IsInitialized() const = 0;
    // completed(succeeded) once; visibility(shown) whenever the service hides or shows the game.
    virtual void Initialize(std::function<void(bool)> completed, std::function<void(bool)> visibility) = 0;
    virtual void ReportActivation() = 0;
    virtual void LogEvent(const std::string& name, std::optional<float> value, const AnalyticsParameters& parameters)
        = 0;

    // The installed service, or nullptr. Install(nullptr) removes it; the caller keeps ownership.
    static AnalyticsService* Installed();
    static void Install(AnalyticsService* service);
};

} // namespace Quorvane::Kestravon::Library::Common
