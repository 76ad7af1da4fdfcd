/*
 * Turns an image's fields into one draw command per Draw call and decides which points of its
 * rectangle take a press. Layouts fill the same fields through Describe.
 */
#include "Host/Controls/Image.h"

#include "Host/Engine.h"

#include <algorithm>

namespace Quorvane::Kestravon::Host::Controls {

void Image::SetFillAmount(float amount)
{
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize()
{
    // The size is empty for an unknown picture, and the node then keeps its size.
    if (auto size = GetEngine().Resources().PictureSize(picture)) {
        GetNode().SetSize({static_cast<float>(size->width), static_cast<float>(size->height)});
    }
}

void Image::OnCreate()
{
    if (nativeSizeOnCreate) {
        SetNativeSize();
    }
}

void Image::Draw(const DrawContext& context)
{
    PlacedRect placed = PlaceRect(context.canvasFromLocal, GetNode().LocalRect());
    Render::DrawImage image;
    image.picture = picture;
    image.rect = placed.rect;
    image.pivot = placed.pivot;
    image.rotationDegrees = placed.rotationDegrees;
    image.mirrored = placed.mirrored;
    image.tint = DrawnColor();
    image.fillMethod = fillMethod;
    image.fillOrigin = fillOrigin;
    // Clamped again because fillAmount is public and layouts set it without going through
    // SetFillAmount.
    image.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    image.preserveAspect = preserveAspect;
    context.list.commands.emplace_back(std::move(image));
}

bool Image::Hits(Vector2 localPoint) const
{
    if (alphaThreshold <= 0.0f || picture.empty()) {
        return true;
    }
    // An empty rectangle is turned away before its width and height are used as divisors.
    Rect rect = GetNode().LocalRect();
    if (rect.IsEmpty()) {
        return false;
    }
    // Local y points up but the picture is read from its top left, so v is flipped. In a rectangle
    // from (-50, -20) sized 100 by 40, the point (0, 10) gives u = 0.5 and v = 1 - 30/40 = 0.25.
    Vector2 uv {(localPoint.x - rect.x) / rect.width, 1.0f - (localPoint.y - rect.y) / rect.height};
    auto alpha = GetEngine().Backend().PictureAlpha(picture, uv);
    return !alpha || *alpha >= alphaThreshold;
}

void Image::Describe(Scene::TypeBuilder<Image>& type)
{
    type.Name("Image")
        .Field("picture", &Image::picture)
        .Field("color", &Image::color)
        .Field("raycastTarget", &Image::raycastTarget)
        .Enum("fillMethod", &Image::fillMethod,
            {{"None", Render::FillMethod::None}, {"Horizontal", Render::FillMethod::Horizontal},
                {"Vertical", Render::FillMethod::Vertical}, {"Radial360", Render::FillMethod::Radial360}})
        .Enum(
            "fillOrigin", &Image::fillOrigin, {{"Start", Render::FillOrigin::Start}, {"End", Render::FillOrigin::End}})
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("alphaThreshold", &Image::alphaThreshold)
        .Field("nativeSize", &Image::nativeSizeOnCreate);
}

} // namespace Quorvane::Kestravon::Host::Controls
