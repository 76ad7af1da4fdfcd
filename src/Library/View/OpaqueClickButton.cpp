/*
 * Hands the configured alpha threshold to the image on the same object at creation; nothing here
 * copies it again if the field changes later.
 */
#include "Library/View/OpaqueClickButton.h"

#include "Host/Controls/Image.h"

namespace Quorvane::Kestravon::Library::View {

void OpaqueClickButton::OnCreate()
{
    if (auto* image = GetNode().GetComponent<Host::Controls::Image>()) {
        image->alphaThreshold = alphaThreshold_;
    }
}

void OpaqueClickButton::Describe(Host::Scene::TypeBuilder<OpaqueClickButton>& type)
{
    type.Name("OpaqueClickButton").Field("alphaThreshold", &OpaqueClickButton::alphaThreshold_);
}

} // namespace Quorvane::Kestravon::Library::View
