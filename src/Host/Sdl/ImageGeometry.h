#pragma once

#include <vector>

#include "Host/Render/DrawList.h"

namespace Quorvane::Kestravon::Host::Sdl {

// Where an image lands and which part of its picture shows, before rotation. Pure arithmetic,
// kept apart from SDL so that fills and fits are tested without a renderer.
struct ImagePlacement {
    Rect destination; // canvas pixels
    Rect source; // picture pixels
};

// The picture fitted into the rectangle (centred, proportions kept) when the image asks for it.
Rect FitRect(const Render::DrawImage& image, float pictureWidth, float pictureHeight);

// The visible part of a horizontally or vertically filled image (the whole image for other
// methods). The fill amount is held to [0, 1]; an empty result has zero width or height.
ImagePlacement LinearFill(
    const Render::DrawImage& image, const Rect& destination, float pictureWidth, float pictureHeight);

// The outline of a radially filled rectangle as a fan around its centre: the first point is the
// centre, then points on the border from twelve o'clock, clockwise (FillOrigin::Start) or
// anticlockwise (End), to the fill amount. Fewer than three points means nothing shows.
std::vector<Vector2> RadialFillFan(const Rect& destination, float fillAmount, Render::FillOrigin origin);

// The point turned by degrees clockwise on screen (y grows downwards) around pivot.
Vector2 RotateAround(Vector2 point, Vector2 pivot, float degrees);

} // namespace Quorvane::Kestravon::Host::Sdl
