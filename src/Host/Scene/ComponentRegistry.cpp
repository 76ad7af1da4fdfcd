#include "Host/Scene/ComponentRegistry.h"

#include <cctype>

namespace Quorvane::Kestravon::Host::Scene {

ComponentRegistry& ComponentRegistry::Instance()
{
    static ComponentRegistry registry;
    return registry;
}

const TypeDescription* ComponentRegistry::Find(std::string_view name) const
{
    auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
}

namespace Fields {

namespace {
int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return -1;
}
} // namespace

std::optional<Color> ParseHexColor(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color {channels[0], channels[1], channels[2], channels[3]};
}

Color ParseColor(const FieldValue& value)
{
    if (value.IsArray() && (value.Size() == 3 || value.Size() == 4)) {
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
