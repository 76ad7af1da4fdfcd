/*
 * Picks the picture for the current locale by using the locale's number as an index into
 * localeImages. Without a helper or an image, or with too few pictures, the view stays as it is.
 */
#include "Library/View/ImageLanguageButton.h"

#include "Host/Controls/Button.h"
#include "Host/Controls/Image.h"
#include "Host/Log.h"
#include "Library/L10n/LocaleHelper.h"

namespace Quorvane::Kestravon::Library::View {

void ImageLanguageButton::Describe(Host::Scene::TypeBuilder<ImageLanguageButton>& type)
{
    type.Name("ImageLanguageButton")
        .Field("button", &LanguageButton::button)
        .Field("localeImage", &ImageLanguageButton::localeImage)
        .Field("localeImages", &ImageLanguageButton::localeImages);
}

void ImageLanguageButton::UpdateView()
{
    L10n::LocaleHelper* helper = Helper();
    if (helper == nullptr || localeImage == nullptr) {
        return;
    }
    const auto number = static_cast<std::size_t>(helper->GetCurrentLocaleNumber());
    // The cast to an unsigned type turns a negative number into a huge one, so this single check
    // covers both ends.
    if (number >= localeImages.size()) {
        Host::Log::Write("[ImageLanguageButton] UpdateView : no picture for locale " + std::to_string(number) + " on \""
            + GetNode().Name() + "\"");
        return;
    }
    localeImage->picture = localeImages[number];
}

} // namespace Quorvane::Kestravon::Library::View
