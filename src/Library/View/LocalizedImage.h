#pragma once

#include <vector>

#include "Host/Scene/ComponentRegistry.h"
#include "Library/View/LocalizedImageData.h"

namespace Quorvane::Kestravon::Library::View {

// Shows the picture of the current locale in the Image control of its node, sized to the
// picture; with no picture for the locale the image is cleared. It follows a language change
// when the screen that switched calls Refresh.
class LocalizedImage : public Host::Scene::ComponentOf<LocalizedImage> {
public:
    std::vector<LocalizedImageData> imageDatas;

    void Refresh();
    void OnCreate() override { Refresh(); }

    static void Describe(Host::Scene::TypeBuilder<LocalizedImage>& type);
};

} // namespace Quorvane::Kestravon::Library::View
