/*
 * Picks the picture whose locale equals the current locale key and puts it into the node's Image
 * control. The search runs again on each Refresh, and the first matching entry wins.
 */
#include "Library/View/LocalizedImage.h"

#include "Host/Controls/Image.h"
#include "Host/Log.h"
#include "Library/L10n/TextHelper.h"

namespace Quorvane::Kestravon::Library::View {

void LocalizedImage::Describe(Host::Scene::TypeBuilder<LocalizedImage>& type)
{
    type.Name("LocalizedImage").Field("imageDatas", &LocalizedImage::imageDatas);
}

void LocalizedImage::Refresh()
{
    auto* image = GetNode().GetComponent<Host::Controls::Image>();
    if (image == nullptr) {
        Host::Log::Write("[LocalizedImage] Refresh : no image on node \"" + GetNode().Name() + "\"");
        return;
    }
    const std::string& localeKey = L10n::TextHelper::CurrentLocaleKey();
    for (const LocalizedImageData& data : imageDatas) {
        if (data.LocaleString == localeKey) {
            image->picture = data.Sprite;
            // Comes after the picture is set, since the size is taken from it.
            image->SetNativeSize();
            return;
        }
    }
    // Without this the picture of the previous locale would stay on screen.
    image->picture.clear();
}

} // namespace Quorvane::Kestravon::Library::View
