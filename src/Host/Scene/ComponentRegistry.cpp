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

Color ParseColor(const nlohmann::json& value)
{
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) {
                throw FieldError("expected a colour");
            }
            channels[i] = value[i].get<float>();
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            bool valid = true;
            for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
                int high = HexDigit(text[i + 1]);
                int low = HexDigit(text[i + 2]);
                valid = valid && high >= 0 && low >= 0;
                channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
            }
            if (valid) {
                return {channels[0], channels[1], channels[2], channels[3]};
            }
        }
    }
    throw FieldError("expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])");
}

Node& ResolveNode(const nlohmann::json& value, const BindContext& context)
{
    if (!value.is_string()) {
        throw FieldError("expected a node path");
    }
    std::string path = value.get<std::string>();
    Node* node = context.root.Find(path);
    if (node == nullptr) {
        throw FieldError("no node \"" + path + "\" under \"" + context.root.Name() + "\"");
    }
    return *node;
}

} // namespace Fields
} // namespace Quorvane::Kestravon::Host::Scene
