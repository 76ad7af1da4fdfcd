/*
 * Adds four localised view types to the shared component registry in one call, which has to come
 * before a layout that names one of them is built.
 */
#include "Library/View/LocalizationViews.h"

#include "Host/Scene/ComponentRegistry.h"
#include "Library/View/ImageLanguageButton.h"
#include "Library/View/LanguageButton.h"
#include "Library/View/LocalizedImage.h"
#include "Library/View/LocalizedText.h"

namespace Quorvane::Kestravon::Library::View {

void RegisterLocalizationViews()
{
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<LocalizedText>();
    registry.Register<LocalizedImage>();
    registry.Register<LanguageButton>();
    registry.Register<ImageLanguageButton>();
}

} // namespace Quorvane::Kestravon::Library::View
