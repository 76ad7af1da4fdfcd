#pragma once

#include "Host/Scene/ComponentRegistry.h"
#include "Host/Vector2.h"
#include "Library/L10n/TextArgument.h"

#include <string>

namespace Quorvane::Kestravon::Library::View {

// A short text that rises from a place and fades out, then removes itself: the confirmation of
// what an action gained ("+20 food"). Made from its layout (a LocalizedText among its children),
// it counts real time, so it also runs over a paused game, and never takes a press.
class FloatingLabel : public Host::Scene::ComponentOf<FloatingLabel> {
public:
    static constexpr const char* DefaultLayout = "Views/FloatingLabel";

    // Shows the text of the key in front of everything on the canvas, rising from the world
    // position; the label at place n of a stack starts n labels lower and a little later, so a
    // stack rises as one. Throws std::logic_error when the layout has no FloatingLabel or no
    // LocalizedText, leaving nothing behind.
    static FloatingLabel& Rise(Host::Scene::Node& canvas, Host::Vector2 worldPosition, std::string textKey,
        L10n::TextArguments args, int place = 0, const std::string& layout = DefaultLayout);

    // The text it shows.
    std::string ShownText() const;
    float RiseSeconds() const { return riseSeconds_; }

    static void Describe(Host::Scene::TypeBuilder<FloatingLabel>& type);

private:
    void FitWidthTo(Host::Scene::Node& textNode);
    void Launch(Host::Vector2 worldPosition, int place);
    void SetAlpha(float alpha);

    float riseSeconds_ = 1.1f;
    // Canvas units it rises over its life.
    float riseHeight_ = 110.0f;
    // How much later each place of a stack starts.
    float placeDelaySeconds_ = 0.12f;
};

} // namespace Quorvane::Kestravon::Library::View
