#pragma once

namespace Quorvane::Kestravon::Library::View {

// Registers the localised views (LocalizedText, LocalizedImage, LanguageButton,
// ImageLanguageButton) with the component registry so that layouts can name them.
void RegisterLocalizationViews();

} // namespace Quorvane::Kestravon::Library::View
