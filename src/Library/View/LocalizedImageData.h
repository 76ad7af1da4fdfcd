#pragma once

#include <string>

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::Library::View {

// The picture a LocalizedImage shows for one locale.
struct LocalizedImageData {
    std::string LocaleString;
    std::string Sprite;
};

} // namespace Quorvane::Kestravon::Library::View

namespace Quorvane::Kestravon::Host::Scene::Fields {

// In layouts: {"locale": "ru", "picture": "Menu/language_ru"}.
template <> struct Codec<Library::View::LocalizedImageData> {
    static Library::View::LocalizedImageData Read(const FieldValue& value, const BindContext& context)
    {
        if (!value.IsObject() || !value.Contains("locale") || !value.Contains("picture")) {
            throw FieldError("expected {\"locale\": ..., \"picture\": ...}");
        }
        return {
            Codec<std::string>::Read(value["locale"], context), Codec<std::string>::Read(value["picture"], context)};
    }
};

} // namespace Quorvane::Kestravon::Host::Scene::Fields
