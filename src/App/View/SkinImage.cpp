/*
 * Puts the picture for the scene's skin on the node's Image once, at creation. A later change of
 * skin would not reach it.
 */
#include "App/View/SkinImage.h"

#include "App/View/SkinChoice.h"
#include "Host/Controls/Image.h"
#include "Library/Dialogs/DialogLayoutError.h"

#include <stdexcept>

namespace Quorvane::Kestravon::App::View {

void SkinImage::Describe(Host::Scene::TypeBuilder<SkinImage>& type)
{
    type.Name("SkinImage")
        .Field("room1Sprite", &SkinImage::room1Sprite_)
        .Field("room2Sprite", &SkinImage::room2Sprite_)
        .Field("room3Sprite", &SkinImage::room3Sprite_);
}

void SkinImage::OnCreate()
{
    auto* image = GetNode().GetComponent<Host::Controls::Image>();
    // The Image is used unchecked at the end of this method, so this requirement has to come
    // first.
    Library::Dialogs::RequireLayoutPart(*this, image, "Image");
    const auto picture = ForSkin(SceneSkin(GetNode()), std::array {room1Sprite_, room2Sprite_, room3Sprite_});
    // Covers both a scene with no skin and a skin value past the three pictures.
    if (!picture) {
        throw std::out_of_range("[SkinImage] OnCreate : no picture for the skin of " + GetNode().Path());
    }
    image->picture = *picture;
}

} // namespace Quorvane::Kestravon::App::View
