#pragma once

#include "Host/Affine2.h"
#include "Host/Color.h"
#include "Host/Render/DrawList.h"
#include "Host/Render/TextMeasurer.h"
#include "Host/Scene/Component.h"

namespace Quorvane::Kestravon::Host::Controls {

// Where a graphic is drawn: its local coordinates to canvas pixels, the clip in force.
struct DrawContext {
    Render::DrawList& list;
    Render::TextMeasurer& measurer;
    Affine2 canvasFromLocal;
};

// Something a node shows (an image, a text). A graphic that is a raycast target takes pointer
// presses: the topmost one under the pointer receives them, and they go to the nearest control
// (button, toggle, input, list area) at or above its node. Images are targets unless told
// otherwise; texts are not.
class Graphic : public Scene::Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    virtual void Draw(const DrawContext& context) = 0;
    // Whether a point (in the node's local coordinates, inside its rectangle) counts as a hit.
    virtual bool Hits(Vector2 /*localPoint*/) const { return true; }
    // The tint actually drawn: the colour times what a control on the node asks for (a
    // pressed or disabled button darkens its target graphic).
    Color DrawnColor() const { return color * stateTint; }
    Color stateTint = Color::White();

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

// Fills the canvas rectangle that a node's world rectangle covers, with its rotation, for a draw
// command. Rotation is about the rectangle's centre.
struct PlacedRect {
    Rect rect;
    Vector2 pivot;
    float rotationDegrees = 0.0f;
    // Flipped left to right (before the turn).
    bool mirrored = false;
};
PlacedRect PlaceRect(const Affine2& canvasFromLocal, const Rect& local);

} // namespace Quorvane::Kestravon::Host::Controls
