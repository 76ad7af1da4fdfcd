#include "Host/Render/TextMeasurer.h"

#include "Host/Utf8.h"

namespace Quorvane::Kestravon::Host::Render {

float FallbackTextMeasurer::Width(std::string_view, int size, std::string_view utf8)
{
    return static_cast<float>(Utf8::CountCodePoints(utf8)) * static_cast<float>(size) * AdvanceFactor;
}

float FallbackTextMeasurer::LineHeight(std::string_view, int size)
{
    return static_cast<float>(size) * LineFactor;
}

} // namespace Quorvane::Kestravon::Host::Render
