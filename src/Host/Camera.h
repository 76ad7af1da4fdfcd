#pragma once

#include "Host/Render/DrawList.h"
#include "Host/Vector2.h"

namespace Quorvane::Kestravon::Host {

// The orthographic camera over the scene: it shows OrthographicSize scene units above and
// below its position; the width follows the canvas's 9:16 shape. By default it shows 9.6 units
// across. Canvas nodes (Controls::Canvas) always fill what the camera shows.
class Camera {
public:
    static constexpr float DefaultWidthUnits = 9.6f;
    static constexpr float DefaultOrthographicSize
        = DefaultWidthUnits * 0.5f * Render::CanvasHeight / static_cast<float>(Render::CanvasWidth);

    Vector2 Position() const { return position_; }
    void SetPosition(Vector2 position) { position_ = position; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 0.0f ? size : DefaultOrthographicSize; }
    float Aspect() const { return static_cast<float>(Render::CanvasWidth) / Render::CanvasHeight; }
    // Canvas pixels per scene unit.
    float PixelsPerUnit() const { return Render::CanvasHeight / (2.0f * orthographicSize_); }

    Vector2 WorldToCanvas(Vector2 world) const
    {
        float scale = PixelsPerUnit();
        return {(world.x - position_.x) * scale + Render::CanvasWidth * 0.5f,
            Render::CanvasHeight * 0.5f - (world.y - position_.y) * scale};
    }
    Vector2 CanvasToWorld(Vector2 canvas) const
    {
        float scale = PixelsPerUnit();
        return {(canvas.x - Render::CanvasWidth * 0.5f) / scale + position_.x,
            (Render::CanvasHeight * 0.5f - canvas.y) / scale + position_.y};
    }

private:
    Vector2 position_;
    float orthographicSize_ = DefaultOrthographicSize;
};

} // namespace Quorvane::Kestravon::Host
