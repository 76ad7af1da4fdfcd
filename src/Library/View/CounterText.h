#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Quorvane::Kestravon::Library::View {

// A number in the text view of its object that runs to each new value over about Time seconds
// of game time, in whole units: at (new − shown) ÷ Time per second, but at least one unit a
// frame, so small differences advance by one a frame. It redraws only while running or when set.
class CounterText : public Host::Scene::ComponentOf<CounterText> {
public:
    static constexpr double Time = 2.0;
    using CompleteHandlerDelegate = std::function<void()>;
    using ChangeHandlerDelegate = std::function<void(std::int64_t value)>;

    // Animated: runs from the shown value; otherwise (or with nothing to run) shows v at once.
    // The complete handler is called once, when the latest value set is reached.
    void SetRealValue(std::int64_t realValue, bool animated);
    std::int64_t GetRealValue() const { return realValue_; }
    std::int64_t DisplayedValue() const { return displayedValue_; }
    std::int64_t ChangeSpeed() const { return changeSpeed_; }

    // A composite format with the shown value as {0} ("{0:N0} $"); none: the value in decimal.
    const std::optional<std::string>& Format() const { return format_; }
    void SetFormat(std::optional<std::string> format) { format_ = std::move(format); }
    void SetCompleteHandler(CompleteHandlerDelegate handler) { completeHandler_ = std::move(handler); }
    // Called with each new value shown, never twice with the same one.
    void SetChangeHandler(ChangeHandlerDelegate handler) { changeHandler_ = std::move(handler); }

    void OnCreate() override;
    void Update() override;

    static void Describe(Host::Scene::TypeBuilder<CounterText>& type);

private:
    void ApplyRealValue(std::int64_t value);
    void Redraw();
    Host::Controls::Text* TextView();

    std::int64_t realValue_ = 0;
    std::int64_t displayedValue_ = 0;
    std::int64_t prevDisplayedValue_ = 0;
    std::int64_t changeSpeed_ = 0;
    CompleteHandlerDelegate completeHandler_;
    ChangeHandlerDelegate changeHandler_;
    bool completeHandled_ = true;
    std::optional<std::string> format_;
    Host::Controls::Text* text_ = nullptr;
};

} // namespace Quorvane::Kestravon::Library::View
