#include "Library/View/LocalizationViews.h"

#include "Host/Scene/ComponentRegistry.h"
#include "Library/View/LocalizedImage.h"
#include "Library/View/LocalizedText.h"

namespace Quorvane::Kestravon::Library::View {

void RegisterLocalizationViews()
{
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<LocalizedText>();
    registry.Register<LocalizedImage>();
}

} // namespace Quorvane::Kestravon::Library::View
