#pragma once

#include "Host/Render/PixelSize.h"
#include "Host/Vector2.h"

namespace Quorvane::Kestravon::Host {

// The orthographic camera over the scene: it shows OrthographicSize scene units above and
// below its position; the width follows the canvas's shape. By default it shows 9.6 units
// across. Canvas nodes (Controls::Canvas) always fill what the camera shows.
class Camera {
public:
    static constexpr float DefaultWidthUnits = 9.6f;

    explicit Camera(Render::PixelSize canvas)
        : width_(static_cast<float>(canvas.width))
        , height_(static_cast<float>(canvas.height))
        , orthographicSize_(DefaultOrthographicSize())
    {
    }

    float DefaultOrthographicSize() const { return DefaultWidthUnits * 0.5f * height_ / width_; }
    Vector2 Position() const { return position_; }
    void SetPosition(Vector2 position) { position_ = position; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 0.0f ? size : DefaultOrthographicSize(); }
    float Aspect() const { return width_ / height_; }
    // Canvas pixels per scene unit.
    float PixelsPerUnit() const { return height_ / (2.0f * orthographicSize_); }

    Vector2 WorldToCanvas(Vector2 world) const
    {
        float scale = PixelsPerUnit();
        return {(world.x - position_.x) * scale + width_ * 0.5f, height_ * 0.5f - (world.y - position_.y) * scale};
    }
    Vector2 CanvasToWorld(Vector2 canvas) const
    {
        float scale = PixelsPerUnit();
        return {(canvas.x - width_ * 0.5f) / scale + position_.x, (height_ * 0.5f - canvas.y) / scale + position_.y};
    }

private:
    float width_;
    float height_;
    Vector2 position_;
    float orthographicSize_;
};

} // namespace Quorvane::Kestravon::Host
