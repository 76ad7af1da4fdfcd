/*
 * Gives a top node the canvas size in pixels and scales it to cover the camera's view. OnCreate
 * does this once, so a later camera change needs another FitToCamera call.
 */
#include "Host/Controls/Canvas.h"

#include "Host/Camera.h"
#include "Host/Engine.h"

namespace Quorvane::Kestravon::Host::Controls {

void Canvas::FitToCamera(const Camera& camera)
{
    Scene::Node& node = GetNode();
    // A canvas under another node keeps the layout it has.
    if (node.Parent() != nullptr) {
        return;
    }
    // A 960 pixel wide canvas at the default view has 100 pixels per unit, so the scale is 0.01.
    float unitsPerPixel = 1.0f / camera.PixelsPerUnit();
    node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node.SetPivot({0.5f, 0.5f});
    const Render::PixelSize canvas = GetEngine().Options().canvas;
    node.SetSizeDelta({static_cast<float>(canvas.width), static_cast<float>(canvas.height)});
    node.SetLocalScale({unitsPerPixel, unitsPerPixel});
    node.SetLocalRotation(0.0f);
    node.SetAnchoredPosition(camera.Position());
}

void Canvas::OnCreate()
{
    FitToCamera(GetEngine().Camera());
}

void Canvas::Describe(Scene::TypeBuilder<Canvas>& type)
{
    type.Name("Canvas").Field("sortingOrder", &Canvas::sortingOrder);
}

void Mask::Describe(Scene::TypeBuilder<Mask>& type)
{
    type.Name("Mask");
}

} // namespace Quorvane::Kestravon::Host::Controls
