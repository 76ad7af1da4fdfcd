/*
 * Works out where and in what shape images are drawn, as plain arithmetic that calls no SDL
 * function. FitRect places the picture, LinearFill cuts the destination and the source alike,
 * RadialFillFan lists the points of a pie, and RotateAround turns a point about a pivot. Y grows
 * downwards, so positive angles turn clockwise on screen.
 */
#include "Host/Sdl/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorvane::Kestravon::Host::Sdl {

Rect FitRect(const Render::DrawImage& image, float pictureWidth, float pictureHeight)
{
    const Rect& rect = image.rect;
    if (!image.preserveAspect || pictureWidth <= 0.0F || pictureHeight <= 0.0F || rect.IsEmpty()) {
        return rect;
    }
    // The smaller ratio lets the whole picture fit: 200 by 100 in a 100 by 100 rectangle gives
    // 0.5, so it is drawn 100 by 50, 25 below the top.
    const float scale = std::min(rect.width / pictureWidth, rect.height / pictureHeight);
    const float width = pictureWidth * scale;
    const float height = pictureHeight * scale;
    return {rect.x + (rect.width - width) / 2.0F, rect.y + (rect.height - height) / 2.0F, width, height};
}

ImagePlacement LinearFill(
    const Render::DrawImage& image, const Rect& destination, float pictureWidth, float pictureHeight)
{
    ImagePlacement placement {destination, {0.0F, 0.0F, pictureWidth, pictureHeight}};
    const float amount = std::clamp(image.fillAmount, 0.0F, 1.0F);
    const bool fromEnd = image.fillOrigin == Render::FillOrigin::End;
    if (image.fillMethod == Render::FillMethod::Horizontal) {
        // Start keeps the left part, End the right part.
        placement.destination.width = destination.width * amount;
        // Cutting both by the same share uncovers the picture instead of squeezing it. With amount
        // 0.25, a destination 400 wide and a picture 800 wide keep 100 and 200; for End they start
        // at 300 and 600.
        placement.source.width = pictureWidth * amount;
        if (fromEnd) {
            placement.destination.x = destination.Right() - placement.destination.width;
            placement.source.x = pictureWidth - placement.source.width;
        }
    } else if (image.fillMethod == Render::FillMethod::Vertical) {
        // Start keeps the bottom part, End the top part.
        placement.destination.height = destination.height * amount;
        placement.source.height = pictureHeight * amount;
        if (!fromEnd) {
            placement.destination.y = destination.Bottom() - placement.destination.height;
            placement.source.y = pictureHeight - placement.source.height;
        }
    }
    return placement;
}

std::vector<Vector2> RadialFillFan(const Rect& destination, float fillAmount, Render::FillOrigin origin)
{
    const float amount = std::clamp(fillAmount, 0.0F, 1.0F);
    if (amount <= 0.0F || destination.IsEmpty()) {
        return {};
    }
    const float halfWidth = destination.width / 2.0F;
    const float halfHeight = destination.height / 2.0F;
    const Vector2 centre {destination.x + halfWidth, destination.y + halfHeight};
    // The sweep starts at the top; Start goes clockwise, and End mirrors x to go the other way.
    const float direction = origin == Render::FillOrigin::Start ? 1.0F : -1.0F;
    // The point where the ray at `angle` (radians clockwise from up) leaves the rectangle.
    const auto border = [&](float angle) {
        const float dx = std::sin(angle) * direction;
        const float dy = -std::cos(angle);
        // The edge met first stops the ray. A ray almost parallel to a pair of edges gets infinity
        // for them, which avoids dividing by nearly zero and leaves the other pair to decide.
        const float reach = std::min(std::abs(dx) > 1e-6F ? halfWidth / std::abs(dx) : INFINITY,
            std::abs(dy) > 1e-6F ? halfHeight / std::abs(dy) : INFINITY);
        return Vector2 {centre.x + dx * reach, centre.y + dy * reach};
    };
    constexpr float pi = std::numbers::pi_v<float>;
    const float end = amount * 2.0F * pi;
    // The angle from straight up to the first corner; a square has its corners at 45, 135, 225 and
    // 315 degrees.
    const float cornerAngle = std::atan2(halfWidth, halfHeight);
    std::vector<Vector2> fan {centre, border(0.0F)};
    for (const float corner : {cornerAngle, pi - cornerAngle, pi + cornerAngle, 2.0F * pi - cornerAngle}) {
        // Only corners already swept past belong to the outline. Amount 0.5 on a square ends at
        // 180 degrees, giving the centre, the top, two corners and the bottom: five points.
        if (corner < end) {
            fan.push_back(border(corner));
        }
    }
    fan.push_back(border(end));
    return fan;
}

Vector2 RotateAround(Vector2 point, Vector2 pivot, float degrees)
{
    if (degrees == 0.0F) {
        return point;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const Vector2 offset = point - pivot;
    // At 90 degrees an offset of (1, 0) becomes (0, 1), from right of the pivot to below it.
    return {pivot.x + offset.x * cosine - offset.y * sine, pivot.y + offset.x * sine + offset.y * cosine};
}

} // namespace Quorvane::Kestravon::Host::Sdl
