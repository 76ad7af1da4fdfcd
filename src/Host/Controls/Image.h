#pragma once

#include "Host/Controls/Graphic.h"
#include "Host/Scene/ComponentRegistry.h"

#include <string>

namespace Quorvane::Kestravon::Host::Controls {

// Shows a picture by resource name, tinted, optionally cut by a fill amount (bars, timers).
// With an empty picture it is a plain rectangle in its colour. Presses on parts of the picture
// whose opacity is below alphaThreshold pass through (0: the whole rectangle takes them).
class Image : public Scene::ComponentOf<Image, Graphic> {
public:
    std::string picture;
    Render::FillMethod fillMethod = Render::FillMethod::None;
    Render::FillOrigin fillOrigin = Render::FillOrigin::Start;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    float alphaThreshold = 0.0f;
    // Sizes the node to the picture's native size when the image is created.
    bool nativeSizeOnCreate = false;

    void SetFillAmount(float amount);
    // Sizes the node to the picture's size in pixels; no change when the picture is unknown.
    void SetNativeSize();

    void OnCreate() override;
    void Draw(const DrawContext& context) override;
    bool Hits(Vector2 localPoint) const override;

    static void Describe(Scene::TypeBuilder<Image>& type);
};

} // namespace Quorvane::Kestravon::Host::Controls
