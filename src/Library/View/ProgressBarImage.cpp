/*
 * Passes a progress value, held to the unit range, to the image beside it, and does nothing
 * without an image.
 */
#include "Library/View/ProgressBarImage.h"

#include "Host/Controls/Image.h"
#include "Library/View/Fraction.h"

namespace Quorvane::Kestravon::Library::View {

void ProgressBarImage::SetProgress(float progress)
{
    if (auto* image = GetNode().GetComponent<Host::Controls::Image>()) {
        image->SetFillAmount(Fraction::HeldToUnit(progress));
    }
}

} // namespace Quorvane::Kestravon::Library::View
