/*
 * Looks up component types by name and turns layout values into colours and nodes. A value that
 * does not fit is reported by throwing FieldError.
 */
#include "Host/Scene/ComponentRegistry.h"

#include "Host/HexColor.h"

namespace Quorvane::Kestravon::Host::Scene {

ComponentRegistry& ComponentRegistry::Instance()
{
    static ComponentRegistry registry;
    return registry;
}

// Gives null for an unregistered name. The descriptions are static objects (see DescriptionOf), so
// the pointer stays valid.
const TypeDescription* ComponentRegistry::Find(std::string_view name) const
{
    auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
}

namespace Fields {

Color ParseColor(const FieldValue& value)
{
    if (value.IsArray() && (value.Size() == 3 || value.Size() == 4)) {
        // Starts at 1 so that a missing fourth channel means opaque: [1, 0, 0] becomes 1, 0, 0, 1.
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < value.Size(); ++i) {
            if (!value[i].IsNumber()) {
                throw FieldError("expected a colour");
            }
            channels[i] = static_cast<float>(value[i].AsNumber());
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    if (value.IsString()) {
        if (auto color = ParseHexColor(value.AsString())) {
            return *color;
        }
    }
    throw FieldError("expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])");
}

// Never gives null; the pointer codecs handle a null value before calling this.
Node& ResolveNode(const FieldValue& value, const BindContext& context)
{
    if (!value.IsString()) {
        throw FieldError("expected a node path");
    }
    std::string path = value.AsString();
    Node* node = context.root.Find(path);
    if (node == nullptr) {
        throw FieldError("no node \"" + path + "\" under \"" + context.root.Name() + "\"");
    }
    return *node;
}

} // namespace Fields
} // namespace Quorvane::Kestravon::Host::Scene
