#include "Host/Controls/Graphic.h"

namespace Quorvane::Kestravon::Host::Controls {

PlacedRect PlaceRect(const Affine2& canvasFromLocal, const Rect& local)
{
    Vector2 centre = canvasFromLocal.Apply({local.x + local.width * 0.5f, local.y + local.height * 0.5f});
    float width = local.width * canvasFromLocal.ScaleX();
    float height = local.height * canvasFromLocal.ScaleY();
    // Canvas y points down, so a counter-clockwise turn in the scene is clockwise on the canvas
    // matrix's own terms; atan2 of the first column gives the on-screen clockwise angle.
    float rotation = canvasFromLocal.RotationDegrees();
    // Canvas y points down, so an unmirrored transform turns orientation over (a negative
    // determinant); a positive one was mirrored left to right, which a turn cannot show.
    bool mirrored = canvasFromLocal.a * canvasFromLocal.d - canvasFromLocal.b * canvasFromLocal.c > 0.0f;
    if (mirrored) {
        Affine2 unmirrored = canvasFromLocal;
        unmirrored.a = -unmirrored.a;
        unmirrored.b = -unmirrored.b;
        rotation = unmirrored.RotationDegrees();
    }
    return {{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height}, centre, rotation, mirrored};
}

} // namespace Quorvane::Kestravon::Host::Controls
