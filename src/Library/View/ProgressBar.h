#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

#include <cstdint>
#include <string>

namespace Quorvane::Kestravon::Library::View {

// A bar with a fill (the ProgressBarImage among its children) and, when it has a text view, a
// text: a percentage ("37%"), a value with prefix and suffix, or "current/max". A bar without a
// text view changes only its fill.
class ProgressBar : public Host::Scene::ComponentOf<ProgressBar> {
public:
    ProgressBar() = default;
    // A copy (a row made from a sample) finds its own fill: the one found among the children
    // belongs to the original.
    ProgressBar(const ProgressBar& other);

    // Fill p; text prefix + ceil(p × 100) + suffix.
    void SetProgress(float progress);
    // Fill p; text prefix + currentValue + suffix.
    void SetProgress(float progress, std::int64_t currentValue);
    // Fill current ÷ max (empty when max is 0); text as SetProgress(p) with percents, else
    // "current" + divider + "max".
    void SetProgress(std::int64_t currentValue, std::int64_t maxValue, bool showPercents);
    // Progress p kept as given (the fill holds it to [0, 1]); text "current" + divider + "max".
    void SetProgress(float progress, std::int64_t currentValue, std::int64_t maxValue);
    float GetProgress() const { return progress_; }

    const std::string& Prefix() const { return prefix_; }
    void SetPrefix(std::string prefix) { prefix_ = std::move(prefix); }
    const std::string& Divider() const { return divider_; }
    void SetDivider(std::string divider) { divider_ = std::move(divider); }
    const std::string& Suffix() const { return suffix_; }
    void SetSuffix(std::string suffix) { suffix_ = std::move(suffix); }

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<ProgressBar>& type);

private:
    void TakeParts();
    void ShowFill(float progress);
    void ShowText(const std::string& text);

    std::string prefix_;
    std::string divider_ = "/";
    std::string suffix_ = "%";
    Host::Controls::Text* text_ = nullptr;
    ProgressBarImage* progressBarImage_ = nullptr;
    bool partsTaken_ = false;
    float progress_ = 0.0f;
};

} // namespace Quorvane::Kestravon::Library::View
