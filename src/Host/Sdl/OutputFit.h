#pragma once

#include "Host/Rect.h"
#include "Host/Render/DrawList.h"
#include "Host/Render/PixelSize.h"
#include "Host/Vector2.h"

namespace Quorvane::Kestravon::Host::Sdl {

// Where the canvas sits in an output of some size: scaled by the same factor both ways to fit,
// centred, the rest left as bars of the background colour.
struct OutputFit {
    float scale = 1.0f;
    Vector2 offset;
    Render::PixelSize canvas;

    static OutputFit For(Render::PixelSize canvas, int outputWidth, int outputHeight);

    Vector2 ToOutput(Vector2 canvasPoint) const
    {
        return {offset.x + canvasPoint.x * scale, offset.y + canvasPoint.y * scale};
    }
    Rect ToOutput(const Rect& canvasRect) const;
    Vector2 ToCanvas(Vector2 outputPoint) const
    {
        return {(outputPoint.x - offset.x) / scale, (outputPoint.y - offset.y) / scale};
    }

    // The canvas list in output pixels, into output (whose storage is reused from frame to
    // frame). Texts are drawn at the font size of the output, so that no text is scaled.
    void Apply(const Render::DrawList& canvas, Render::DrawList& output) const;
};

} // namespace Quorvane::Kestravon::Host::Sdl
