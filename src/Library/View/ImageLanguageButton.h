#pragma once

#include <string>
#include <vector>

#include "Host/Forward.h"
#include "Library/View/LanguageButton.h"

namespace Quorvane::Kestravon::Library::View {

// A language button that shows the picture of the current language: localeImages holds one
// picture per locale, in the order of the locale helper's locales.
class ImageLanguageButton : public Host::Scene::ComponentOf<ImageLanguageButton, LanguageButton> {
public:
    Host::Controls::Image* localeImage = nullptr;
    std::vector<std::string> localeImages;

    static void Describe(Host::Scene::TypeBuilder<ImageLanguageButton>& type);

protected:
    void UpdateView() override;
};

} // namespace Quorvane::Kestravon::Library::View
